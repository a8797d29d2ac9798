"""The twelve flags of the language buttons, drawn with cairo.

Flags are drawn top-down in a 3 : 2 box, simplified to what a child recognises at button size
(no coats of arms or fine lettering), with rounded corners, a soft edge and a gentle sheen like
every button of the game. They go into one sheet, `sprites/flags`, framed as "flag_<code>".
"""

import math
from pathlib import Path

import cairo

from . import raster

WIDTH, HEIGHT = 192, 128
CORNER = 16
EDGE = (0.2, 0.22, 0.28, 0.35)
SHEEN = 0.22  # white at the top edge, fading out by the middle

RED = (0.80, 0.12, 0.16)
WHITE = (1, 1, 1)
BLUE = (0.0, 0.22, 0.55)
YELLOW = (1.0, 0.80, 0.0)
GREEN = (0.0, 0.55, 0.27)
BLACK = (0.1, 0.1, 0.1)


def _stripes(context, colours: list, vertical: bool, weights: list = None) -> None:
    weights = weights or [1] * len(colours)
    total, start = sum(weights), 0.0
    for colour, weight in zip(colours, weights):
        context.set_source_rgb(*colour)
        share = weight / total
        if vertical:
            context.rectangle(start * WIDTH, 0, share * WIDTH + 0.5, HEIGHT)
        else:
            context.rectangle(0, start * HEIGHT, WIDTH, share * HEIGHT + 0.5)
        context.fill()
        start += share


def _star(context, cx: float, cy: float, radius: float, turn: float = 0.0) -> None:
    points = []
    for k in range(10):
        r = radius if k % 2 == 0 else radius * 0.382
        angle = math.radians(-90 + 36 * k) + turn
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    raster.polygon(context, points)
    context.fill()


def _disc(context, colour: tuple, cx: float, cy: float, radius: float) -> None:
    context.set_source_rgb(*colour)
    context.arc(cx, cy, radius, 0, 2 * math.pi)
    context.fill()


def spain(context):
    _stripes(context, [RED, YELLOW, RED], False, [1, 2, 1])


def united_states(context):
    # The game's English is American (its words and its voice), so its flag is too.
    red, navy = (0.70, 0.13, 0.20), (0.24, 0.23, 0.43)
    _stripes(context, [red if k % 2 == 0 else WHITE for k in range(13)], False)
    canton_w, canton_h = WIDTH * 0.4, HEIGHT * 7 / 13
    context.set_source_rgb(*navy)
    context.rectangle(0, 0, canton_w, canton_h)
    context.fill()
    # Nine rows of stars, six and five in turn, as the real canton has them.
    context.set_source_rgb(*WHITE)
    step_x, step_y = canton_w / 12, canton_h / 10
    for row in range(9):
        for column in range(row % 2, 11, 2):
            _star(context, (column + 1) * step_x, (row + 1) * step_y, step_y * 0.62)


def brazil(context):
    # The game's Portuguese is Brazilian (its words), so its flag is too: the green field, the
    # yellow diamond and the blue globe with its white band, without the stars and the motto.
    context.set_source_rgb(0.0, 0.61, 0.23)
    context.paint()
    unit = HEIGHT / 14
    cx, cy = WIDTH / 2, HEIGHT / 2
    margin_x, margin_y = WIDTH * 1.7 / 20, HEIGHT * 1.7 / 14
    context.set_source_rgb(1.0, 0.87, 0.0)
    raster.polygon(context, [(cx, margin_y), (WIDTH - margin_x, cy), (cx, HEIGHT - margin_y), (margin_x, cy)])
    context.fill()
    globe = 3.5 * unit
    _disc(context, (0.0, 0.15, 0.46), cx, cy, globe)
    context.save()
    context.arc(cx, cy, globe, 0, 2 * math.pi)
    context.clip()
    # The band bends round a centre below and left of the globe's.
    context.set_source_rgb(*WHITE)
    context.set_line_width(0.9 * unit)
    context.arc(cx - 2 * unit, cy + 8.5 * unit, 8.25 * unit, 0, 2 * math.pi)
    context.stroke()
    context.restore()


def china(context):
    context.set_source_rgb(0.93, 0.11, 0.14)
    context.paint()
    context.set_source_rgb(1.0, 0.87, 0.0)
    unit = HEIGHT / 20
    _star(context, 5 * unit, 5 * unit, 3 * unit)
    for x, y in ((10, 2), (12, 4), (12, 7), (10, 9)):
        turn = math.atan2(5 - y, 5 - x) + math.pi / 2
        _star(context, x * unit, y * unit, unit, turn)


def japan(context):
    context.set_source_rgb(*WHITE)
    context.paint()
    _disc(context, (0.74, 0.0, 0.18), WIDTH / 2, HEIGHT / 2, HEIGHT * 0.3)


def _trigram(context, cx: float, cy: float, angle: float, broken: tuple) -> None:
    context.save()
    context.translate(cx, cy)
    context.rotate(angle)
    context.set_source_rgb(*BLACK)
    bar, gap, length = 5, 4, 30
    for row, split in enumerate(broken):
        y = (row - 1) * (bar + gap) - bar / 2
        if split:
            context.rectangle(-length / 2, y, length / 2 - 2.5, bar)
            context.rectangle(2.5, y, length / 2 - 2.5, bar)
        else:
            context.rectangle(-length / 2, y, length, bar)
    context.fill()
    context.restore()


def korea(context):
    context.set_source_rgb(*WHITE)
    context.paint()
    cx, cy, r = WIDTH / 2, HEIGHT / 2, HEIGHT / 4
    tilt = math.atan2(2, 3)
    context.save()
    context.translate(cx, cy)
    context.rotate(tilt)
    red, blue = (0.80, 0.0, 0.18), (0.0, 0.20, 0.53)
    context.set_source_rgb(*red)
    context.arc(0, 0, r, math.pi, 2 * math.pi)
    context.fill()
    context.set_source_rgb(*blue)
    context.arc(0, 0, r, 0, math.pi)
    context.fill()
    _disc(context, red, -r / 2, 0, r / 2)
    _disc(context, blue, r / 2, 0, r / 2)
    context.restore()
    # Heaven, water, fire and earth at the corners, turned towards the centre.
    offset_x, offset_y = WIDTH * 0.3, HEIGHT * 0.3
    for sx, sy, broken in ((-1, -1, (0, 0, 0)), (1, -1, (1, 0, 1)), (-1, 1, (0, 1, 0)), (1, 1, (1, 1, 1))):
        _trigram(context, cx + sx * offset_x, cy + sy * offset_y, math.atan2(sy * offset_y, sx * offset_x) + math.pi / 2, broken)


def france(context):
    _stripes(context, [(0.0, 0.14, 0.58), WHITE, (0.93, 0.16, 0.22)], True)


def italy(context):
    _stripes(context, [GREEN, WHITE, (0.81, 0.17, 0.21)], True)


def germany(context):
    _stripes(context, [BLACK, (0.87, 0.0, 0.0), YELLOW], False)


def russia(context):
    _stripes(context, [WHITE, (0.0, 0.22, 0.65), (0.84, 0.17, 0.12)], False)


def turkey(context):
    context.set_source_rgb(0.89, 0.04, 0.09)
    context.paint()
    cy = HEIGHT / 2
    _disc(context, WHITE, WIDTH * 0.36, cy, HEIGHT * 0.25)
    _disc(context, (0.89, 0.04, 0.09), WIDTH * 0.40, cy, HEIGHT * 0.2)
    context.set_source_rgb(*WHITE)
    _star(context, WIDTH * 0.56, cy, HEIGHT * 0.125, -math.pi / 2 + math.radians(18) - math.pi / 2)


def india(context):
    _stripes(context, [(1.0, 0.6, 0.2), WHITE, (0.07, 0.53, 0.03)], False)
    cx, cy, r = WIDTH / 2, HEIGHT / 2, HEIGHT / 7
    navy = (0.0, 0.0, 0.5)
    context.set_source_rgb(*navy)
    context.set_line_width(2.5)
    context.arc(cx, cy, r, 0, 2 * math.pi)
    context.stroke()
    context.set_line_width(1.2)
    for k in range(24):
        angle = 2 * math.pi * k / 24
        context.move_to(cx, cy)
        context.line_to(cx + r * math.cos(angle), cy + r * math.sin(angle))
    context.stroke()
    _disc(context, navy, cx, cy, 2.5)


# By language code, in the order of the language numbers 1 to 12.
FLAGS = (
    ("es", spain),
    ("en", united_states),
    ("pt", brazil),
    ("zh", china),
    ("ja", japan),
    ("ko", korea),
    ("fr", france),
    ("it", italy),
    ("de", germany),
    ("ru", russia),
    ("tk", turkey),
    ("hi", india),
)


def _sheen(context, width: float, height: float) -> None:
    gradient = cairo.LinearGradient(0, 0, 0, height * 0.55)
    gradient.add_color_stop_rgba(0, 1, 1, 1, SHEEN)
    gradient.add_color_stop_rgba(1, 1, 1, 1, 0)
    context.set_source(gradient)
    context.paint()


def rounded_button(draw, width: int, height: int, corner: float):
    """A drawing clipped to a rounded box, with a sheen and a soft edge."""
    surface, context = raster.new_surface(width, height)
    context.save()
    raster.rounded_rectangle(context, 1, 1, width - 2, height - 2, corner)
    context.clip()
    draw(context)
    _sheen(context, width, height)
    context.restore()
    raster.rounded_rectangle(context, 1, 1, width - 2, height - 2, corner)
    context.set_source_rgba(*EDGE)
    context.set_line_width(2)
    context.stroke()
    return surface


def flag(draw):
    return rounded_button(draw, WIDTH, HEIGHT, CORNER)


def bake(out_dir: Path) -> None:
    sheet = raster.Sheet("sprites/flags")
    for code, draw in FLAGS:
        sheet.add(raster.Frame(f"flag_{code}", flag(draw)))
    sheet.write(out_dir)
