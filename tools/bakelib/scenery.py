"""The world's and the collection's own pictures, drawn from shapes in code: four landscapes of five
layers each (one per weather, in weather order 0 snow, 1 sun, 2 rain, 3 night), the weather strip,
the trash, rain drops and snow flakes, the bursts' sparkle, the sound buttons, the palette's
panel, the card and the page markers' rim.

Writes sprites/landscape_<weather>.{png,json} (frames "layer0" … "layer4", far to near) and
sprites/ui.{png,json}.
"""

import math
import random
from pathlib import Path

import cairo

from . import button_art, palette, raster

LANDSCAPE = (960, 600)  # pixels; shown stretched over the 1280 x 800 screen
STRIP_STEP = 114  # one weather picture of the selector, in units (drawn at twice that)
WEATHERS = ("snow", "sun", "rain", "night")
# Pixel sizes of the screens' own pictures, about twice their size on the reference screen.
SPEAKER = 220
CARD = (480, 580)
MARKER = 56
SPARKLE = 48

# Per weather: sky top and bottom, far hills, middle hills, near ground, foreground accents.
PALETTES = {
    "snow": ((0.78, 0.87, 0.95), (0.93, 0.96, 0.99), (0.80, 0.85, 0.92), (0.90, 0.93, 0.97), (0.97, 0.98, 1.0), (0.86, 0.91, 0.97)),
    "sun": ((0.34, 0.71, 0.91), (0.78, 0.91, 0.98), (0.55, 0.76, 0.55), (0.42, 0.70, 0.36), (0.50, 0.78, 0.33), (0.94, 0.89, 0.26)),
    "rain": ((0.52, 0.58, 0.66), (0.75, 0.79, 0.84), (0.45, 0.58, 0.52), (0.36, 0.53, 0.38), (0.40, 0.58, 0.35), (0.55, 0.70, 0.85)),
    "night": ((0.07, 0.10, 0.27), (0.20, 0.25, 0.48), (0.16, 0.22, 0.35), (0.13, 0.26, 0.27), (0.16, 0.32, 0.25), (0.94, 0.89, 0.55)),
}


def _hills(context, width: float, base: float, amplitude: float, waves: float, phase: float, color) -> None:
    context.move_to(0, 0)
    steps = 96
    for k in range(steps + 1):
        x = width * k / steps
        y = base + amplitude * (0.6 * math.sin(waves * 2 * math.pi * k / steps + phase) + 0.4 * math.sin(2.3 * waves * 2 * math.pi * k / steps + 2 * phase))
        context.line_to(x, y)
    context.line_to(width, 0)
    context.close_path()
    # Lit from above: the crest a touch lighter than the foot.
    light = cairo.LinearGradient(0, base + amplitude, 0, max(0.0, base - 2 * amplitude))
    light.add_color_stop_rgb(0, *raster.lighter(color, 0.14))
    light.add_color_stop_rgb(1, *color)
    context.set_source(light)
    context.fill()


def _cloud(context, x: float, y: float, size: float, color, alpha: float) -> None:
    """One cloud of overlapping puffs, filled as one shape so the overlaps show no seams, with a
    soft shade along its underside."""
    for dx, dy, r in ((0, 0, 1.0), (0.9, 0.15, 0.8), (-0.9, 0.1, 0.75), (0.35, 0.55, 0.7), (-0.4, 0.5, 0.6)):
        context.new_sub_path()
        context.arc(x + dx * size, y + dy * size, r * size, 0, 2 * math.pi)
    shade = cairo.LinearGradient(0, y - size, 0, y + 0.3 * size)
    shade.add_color_stop_rgba(0, *raster.darker(color, 0.88), alpha)
    shade.add_color_stop_rgba(1, *color, alpha)
    context.set_source(shade)
    context.fill()


def _sky(context, weather: str, colors: tuple, width: int, height: int) -> None:
    gradient = cairo.LinearGradient(0, height, 0, 0)
    gradient.add_color_stop_rgb(0, *colors[0])
    gradient.add_color_stop_rgb(1, *colors[1])
    context.rectangle(0, 0, width, height)
    context.set_source(gradient)
    context.fill()
    rng = random.Random(f"sky-{weather}")
    if weather == "sun":
        glow = cairo.RadialGradient(width * 0.8, height * 0.8, 50, width * 0.8, height * 0.8, 110)
        glow.add_color_stop_rgba(0, 1, 0.97, 0.8, 0.7)
        glow.add_color_stop_rgba(1, 1, 0.97, 0.8, 0)
        context.set_source(glow)
        context.paint()
        context.set_source_rgb(1.0, 0.85, 0.25)
        context.arc(width * 0.8, height * 0.8, 60, 0, 2 * math.pi)
        context.fill()
    if weather == "night":
        for _ in range(70):
            context.set_source_rgba(1, 1, 0.9, rng.uniform(0.5, 1))
            context.arc(rng.uniform(0, width), rng.uniform(height * 0.35, height), rng.uniform(1, 2.5), 0, 2 * math.pi)
            context.fill()
        # A crescent cut out of a full moon, so the sky's own gradient shows through the cut.
        context.push_group()
        context.set_source_rgb(0.98, 0.96, 0.82)
        context.arc(width * 0.2, height * 0.8, 45, 0, 2 * math.pi)
        context.fill()
        context.set_operator(cairo.OPERATOR_CLEAR)
        context.arc(width * 0.2 + 20, height * 0.8 + 12, 40, 0, 2 * math.pi)
        context.fill()
        context.pop_group_to_source()
        context.paint()
    clouds = {"snow": ((0.95, 0.96, 0.98), 4), "sun": ((1, 1, 1), 3), "rain": ((0.62, 0.66, 0.72), 7), "night": ((0.3, 0.35, 0.55), 2)}
    color, count = clouds[weather]
    # One cloud to each stretch of sky, so no two run into one blob.
    for k in range(count):
        x = (k + rng.uniform(0.25, 0.75)) * width / count
        _cloud(context, x, rng.uniform(height * 0.6, height * 0.92), rng.uniform(25, 45), color, 0.9)


def _trees(context, weather: str, rng, width: float, base: float, color, snow: bool) -> None:
    for _ in range(9):
        x = rng.uniform(20, width - 20)
        h = rng.uniform(40, 70)
        context.set_source_rgb(0.45, 0.32, 0.22)
        context.rectangle(x - 4, base - 5, 8, h * 0.35)
        context.fill()
        raster.polygon(context, [(x - h * 0.3, base + h * 0.25), (x + h * 0.3, base + h * 0.25), (x, base + h)])
        context.set_source_rgb(*color)
        context.fill()
        # The sunlit half of the crown.
        raster.polygon(context, [(x - h * 0.3, base + h * 0.25), (x, base + h * 0.25), (x, base + h)])
        context.set_source_rgb(*raster.lighter(color, 0.15))
        context.fill()
        if snow:
            raster.polygon(context, [(x - h * 0.12, base + h * 0.72), (x + h * 0.12, base + h * 0.72), (x, base + h)])
            context.set_source_rgb(1, 1, 1)
            context.fill()


def _foreground(context, weather: str, colors: tuple, width: int) -> None:
    rng = random.Random(f"front-{weather}")
    _hills(context, width, 40, 10, 3, 1.0, colors[4])
    for _ in range(40):
        x = rng.uniform(0, width)
        if weather == "snow":
            context.set_source_rgb(1, 1, 1)
            context.arc(x, rng.uniform(20, 45), rng.uniform(6, 14), 0, 2 * math.pi)
            context.fill()
        elif weather == "rain":
            context.set_source_rgba(*colors[5], 0.8)
            context.save()
            context.translate(x, rng.uniform(8, 30))
            context.scale(1, 0.3)
            context.arc(0, 0, rng.uniform(14, 26), 0, 2 * math.pi)
            context.restore()
            context.fill()
        else:
            y = rng.uniform(25, 48)
            context.set_source_rgb(*raster.darker(colors[4], 0.8))
            context.rectangle(x - 1.5, y - 14, 3, 14)
            context.fill()
            context.set_source_rgb(*colors[5])
            context.arc(x, y, 5, 0, 2 * math.pi)
            context.fill()


def _landscape(out_dir: Path, index: int, weather: str) -> str:
    colors = PALETTES[weather]
    width, height = LANDSCAPE
    sheet = raster.Sheet(f"sprites/landscape_{index}")
    rng = random.Random(f"hills-{weather}")
    layers = [
        lambda c: _sky(c, weather, colors, width, height),
        lambda c: _hills(c, width, 300, 60, 1.5, 0.3, colors[2]),
        lambda c: (_hills(c, width, 200, 35, 2.2, 1.7, colors[3]), _trees(c, weather, rng, width, 200, raster.darker(colors[3], 0.75), weather == "snow")),
        lambda c: _hills(c, width, 110, 18, 2.8, 0.9, raster.lighter(colors[4], 0.1) if weather != "night" else colors[4]),
        lambda c: _foreground(c, weather, colors, width),
    ]
    for number, draw in enumerate(layers):
        surface, context = raster.new_surface(width, height)
        raster.y_up(context, height)
        draw(context)
        sheet.add(raster.Frame(f"layer{number}", surface))
    return sheet.write(out_dir)


def _weather_icon(context, weather: str, size: float) -> None:
    """One weather's picture in a square of `size`, origin bottom-left, y up."""
    c = size / 2
    background = {"snow": (0.86, 0.93, 0.99), "sun": (0.55, 0.80, 0.95), "rain": (0.66, 0.71, 0.78), "night": (0.14, 0.18, 0.40)}
    raster.rounded_rectangle(context, 4, 4, size - 8, size - 8, size * 0.18)
    context.set_source_rgb(*background[weather])
    context.fill()
    if weather == "sun":
        context.set_source_rgb(1.0, 0.80, 0.15)
        for k in range(8):
            a = 2 * math.pi * k / 8
            context.move_to(c + math.cos(a) * size * 0.24, c + math.sin(a) * size * 0.24)
            context.line_to(c + math.cos(a) * size * 0.36, c + math.sin(a) * size * 0.36)
        context.set_line_width(size * 0.05)
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        context.stroke()
        context.arc(c, c, size * 0.18, 0, 2 * math.pi)
        context.fill()
    elif weather == "night":
        context.set_source_rgb(0.98, 0.95, 0.75)
        context.arc(c, c, size * 0.24, 0, 2 * math.pi)
        context.fill()
        context.set_source_rgb(*background["night"])
        context.arc(c + size * 0.11, c + size * 0.07, size * 0.21, 0, 2 * math.pi)
        context.fill()
    else:
        _cloud(context, c, c + size * 0.08, size * 0.13, (1, 1, 1) if weather == "snow" else (0.9, 0.92, 0.95), 1)
        for k in range(3):
            x = c + (k - 1) * size * 0.18
            y = c - size * 0.22
            if weather == "rain":
                context.set_source_rgb(0.16, 0.45, 0.85)
                raster.polygon(context, [(x, y + size * 0.07), (x + size * 0.04, y - size * 0.02), (x - size * 0.04, y - size * 0.02)])
                context.fill()
                context.arc(x, y - size * 0.02, size * 0.04, math.pi, 2 * math.pi)
                context.fill()
            else:
                _snowflake(context, x, y, size * 0.06, (0.35, 0.55, 0.85))
    _gloss(context, size, background[weather])


def _gloss(context, size: float, base: tuple) -> None:
    """The buttons' sheen over the upper half of a weather picture and a rim of its own hue; y up."""
    raster.rounded_rectangle(context, 4, 4, size - 8, size - 8, size * 0.18)
    sheen = cairo.LinearGradient(0, size, 0, size * 0.45)
    sheen.add_color_stop_rgba(0, 1, 1, 1, 0.38)
    sheen.add_color_stop_rgba(1, 1, 1, 1, 0)
    context.set_source(sheen)
    context.fill_preserve()
    context.set_source_rgb(*raster.darker(base, 0.78))
    context.set_line_width(size * 0.025)
    context.stroke()


def _snowflake(context, x: float, y: float, radius: float, color) -> None:
    context.set_source_rgb(*color)
    context.set_line_width(max(1.5, radius * 0.3))
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    for k in range(3):
        a = math.pi * k / 3
        context.move_to(x - math.cos(a) * radius, y - math.sin(a) * radius)
        context.line_to(x + math.cos(a) * radius, y + math.sin(a) * radius)
    context.stroke()


def _picture(size: tuple, draw, flip: bool = True) -> cairo.ImageSurface:
    surface, context = raster.new_surface(*size)
    if flip:
        raster.y_up(context, size[1])
    draw(context)
    return surface


def _strip(context) -> None:
    """Weather 3, then 0 to 3, then 0 again, top to bottom, one every step (at twice the size)."""
    step = 2 * STRIP_STEP
    order = (3, 0, 1, 2, 3, 0)
    for slot, weather in enumerate(order):
        context.save()
        context.translate(0, (len(order) - 1 - slot) * step)
        _weather_icon(context, WEATHERS[weather], step)
        context.restore()


def _trash(context) -> None:
    body = (0.33, 0.55, 0.75)
    # Round like a bin: lit from the left, shaded towards the right.
    raster.polygon(context, [(40, 20), (160, 20), (175, 150), (25, 150)])
    round_light = cairo.LinearGradient(25, 0, 175, 0)
    round_light.add_color_stop_rgb(0, body[0], body[1], body[2])
    round_light.add_color_stop_rgb(0.3, *raster.lighter(body, 0.3))
    round_light.add_color_stop_rgb(1, *raster.darker(body, 0.85))
    context.set_source(round_light)
    context.fill_preserve()
    context.set_source_rgb(*raster.darker(body))
    context.set_line_width(6)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.stroke()
    for x in (70, 100, 130):
        context.move_to(x, 40)
        context.line_to(x + (x - 100) * 0.1, 135)
    context.set_source_rgb(*raster.darker(body))
    context.set_line_width(6)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.stroke()
    raster.rounded_rectangle(context, 12, 152, 176, 22, 8)
    raster.fill_and_outline(context, raster.lighter(body), raster.darker(body), 6)
    raster.rounded_rectangle(context, 80, 172, 40, 16, 6)
    raster.fill_and_outline(context, raster.lighter(body), raster.darker(body), 6)


def _drop(context) -> None:
    context.set_source_rgba(0.55, 0.75, 0.98, 0.9)
    raster.polygon(context, [(8, 32), (14, 10), (2, 10)])
    context.fill()
    context.arc(8, 9, 6, 0, 2 * math.pi)
    context.fill()


def _speaker(context, on: bool) -> None:
    """A loudspeaker on a white face like every button's, so it reads over every sky, the night's
    included; sound on shows its waves, sound off a soft cross. Drawn y down, 100 units across."""
    x, y, w, _ = button_art.face(context, (SPEAKER, SPEAKER), (1, 1, 1))
    u = w / 100
    context.translate(x, y)
    context.scale(u, u)
    ink = button_art.INK
    raster.polygon(context, [(16, 38), (36, 38), (60, 18), (60, 82), (36, 62), (16, 62)])
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_width(5)
    context.set_source_rgb(*ink)
    context.fill_preserve()
    context.stroke()
    context.set_line_width(7)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    if on:
        for radius in (14, 27):
            context.new_sub_path()
            context.arc(62, 50, radius, -0.75, 0.75)
        context.stroke()
    else:
        for a, b in (((70, 38), (88, 62)), ((70, 62), (88, 38))):
            context.move_to(*a)
            context.line_to(*b)
        context.set_source_rgb(*raster.hex_color(palette.COLOURS["vermillion"]))
        context.stroke()


def _fill_lit(context, lit, shaded, rim, rim_width) -> None:
    """Fills the current path with a vertical gradient from the lit (y, colour) stop to the
    shaded one and strokes it with its rim."""
    light = cairo.LinearGradient(0, lit[0], 0, shaded[0])
    light.add_color_stop_rgb(0, *lit[1])
    light.add_color_stop_rgb(1, *shaded[1])
    context.set_source(light)
    context.fill_preserve()
    context.set_source_rgb(*rim)
    context.set_line_width(rim_width)
    context.stroke()


def _card(context) -> None:
    """A white card lit from above, with a soft shadow and a thin rim; drawn y down."""
    w, h = CARD
    box = (10, 6, w - 20, h - 22)
    button_art.soft_shadow(context, box, 44, blur=16, drop=8, alpha=0.28)
    raster.rounded_rectangle(context, *box, 44)
    _fill_lit(context, (box[1], (1, 1, 1)), (box[1] + box[3], (0.95, 0.96, 0.98)),
              rim=(0.80, 0.84, 0.89), rim_width=4)


def _sparkle(context) -> None:
    """A white star with a soft glow, which the bursts tint as it flies; drawn y down."""
    c = SPARKLE / 2
    glow = cairo.RadialGradient(c, c, 0, c, c, c)
    glow.add_color_stop_rgba(0, 1, 1, 1, 0.55)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    context.set_source(glow)
    context.paint()
    points = []
    for k in range(10):
        radius = c * (0.78 if k % 2 == 0 else 0.36)
        angle = math.radians(-90 + 36 * k)
        points.append((c + radius * math.cos(angle), c + radius * math.sin(angle)))
    raster.polygon(context, points)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_width(c * 0.12)
    context.set_source_rgb(1, 1, 1)
    context.fill_preserve()
    context.stroke()


def _marker(context) -> None:
    """The white rim a page marker's dot sits in, with a soft shadow; drawn y down."""
    c = MARKER / 2
    button_art.soft_shadow(context, (c - 22, c - 22, 44, 44), 22, blur=8, drop=3, alpha=0.35)
    context.arc(c, c, 22, 0, 2 * math.pi)
    context.set_source_rgb(1, 1, 1)
    context.fill_preserve()
    context.set_source_rgb(0.80, 0.84, 0.89)
    context.set_line_width(2)
    context.stroke()


def _panel(context) -> None:
    """Drawn at the palette's own size, so its round corners are not stretched; lit from above
    like the buttons (y up: the top is at 136)."""
    raster.rounded_rectangle(context, 4, 4, 1232, 132, 40)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    _fill_lit(context, (136, (1, 0.99, 0.96)), (4, (0.98, 0.95, 0.87)),
              rim=(0.86, 0.80, 0.66), rim_width=5)


def _ui(out_dir: Path) -> str:
    sheet = raster.Sheet("sprites/ui")
    # (name, pixel size, drawing, drawn y up)
    pictures = (
        ("weather_strip", (2 * STRIP_STEP, 12 * STRIP_STEP), _strip, True),
        ("trash", (200, 200), _trash, True),
        ("rain_drop", (16, 36), _drop, True),
        ("snow_flake", (28, 28), lambda c: _snowflake(c, 14, 14, 11, (1, 1, 1)), True),
        ("sound_on", (SPEAKER, SPEAKER), lambda c: _speaker(c, True), False),
        ("sound_off", (SPEAKER, SPEAKER), lambda c: _speaker(c, False), False),
        ("card", CARD, _card, False),
        ("marker", (MARKER, MARKER), _marker, False),
        ("sparkle", (SPARKLE, SPARKLE), _sparkle, False),
        ("palette_panel", (1240, 140), _panel, True),
    )
    for name, size, draw, flip in pictures:
        sheet.add(raster.Frame(name, _picture(size, draw, flip)))
    return sheet.write(out_dir)


def bake(out_dir: Path) -> None:
    for index, weather in enumerate(WEATHERS):
        _landscape(out_dir, index, weather)
    _ui(out_dir)
