"""The game's button faces, and the drawing they are made of: a rounded face with a soft shadow, a
gentle top-lit shading, a sheen and a darker outline of its own hue, carrying a white picture;
nothing on a button needs reading. Shared by the interface sheet, the tutorial's pictures of the
buttons and the screens' own pictures. Cairo's space: y down, origin top-left.
"""

import math

import cairo

from . import palette, raster


def colour(name: str) -> tuple:
    return raster.hex_color(palette.COLOURS[name])


WHITE = (1, 1, 1)
INK = (0.22, 0.28, 0.31)

# The faces of the buttons. The grown-ups' settings take a calm grey no child's button uses.
FACES = {
    "play": palette.COLOURS["reddish_purple"],
    "world": palette.COLOURS["sky_blue"],
    "options": "#4f5d6b",
    "back": palette.COLOURS["blue"],
    "next": palette.COLOURS["orange"],
    "close": palette.COLOURS["vermillion"],
    "yes": palette.COLOURS["bluish_green"],
    "no": palette.COLOURS["vermillion"],
    "entry": palette.COLOURS["sky_blue"],
}
# Buttons a child sees side by side, whose faces must stay apart in every vision.
SIDE_BY_SIDE = (("play", "world", "options"), ("back", "next"), ("yes", "no"))


def face_colour(button: str) -> tuple:
    return raster.hex_color(FACES[button])


# --- shared strokes -------------------------------------------------------------------------


def rounded(context, box: tuple, radius: float) -> None:
    x, y, w, h = box
    raster.rounded_rectangle(context, x, y, w, h, radius)


def soft_shadow(context, box: tuple, radius: float, blur: float, drop: float, alpha: float) -> None:
    """A shadow that fades out over `blur` pixels, `drop` pixels below the box."""
    x, y, w, h = box
    layers = max(2, int(blur))
    for k in range(layers, 0, -1):
        grow = blur * k / layers
        rounded(context, (x - grow / 2, y + drop - grow / 2, w + grow, h + grow), radius + grow / 2)
        context.set_source_rgba(0.12, 0.16, 0.24, alpha / layers)
        context.fill()


def shaded_fill(context, box: tuple, base: tuple) -> None:
    """Fills the current path lit from above: lighter at the top, a touch darker at the foot."""
    _, y, _, h = box
    light = cairo.LinearGradient(0, y, 0, y + h)
    light.add_color_stop_rgb(0, *raster.lighter(base, 0.30))
    light.add_color_stop_rgb(0.55, *base)
    light.add_color_stop_rgb(1, *raster.darker(base, 0.86))
    context.set_source(light)
    context.fill_preserve()


def sheen(context, box: tuple, radius: float) -> None:
    """A soft white gloss over the upper part of a rounded box."""
    x, y, w, h = box
    inset = max(3.0, min(w, h) * 0.06)
    context.save()
    rounded(context, (x + inset, y + inset * 0.7, w - 2 * inset, h * 0.46), max(1.0, radius - inset))
    gloss = cairo.LinearGradient(0, y, 0, y + h * 0.5)
    gloss.add_color_stop_rgba(0, 1, 1, 1, 0.42)
    gloss.add_color_stop_rgba(1, 1, 1, 1, 0.0)
    context.set_source(gloss)
    context.fill()
    context.restore()


def face(context, size: tuple, base: tuple, corner: float = 0.24) -> tuple:
    """A button's rounded face filling a picture of `size`, leaving a margin for its shadow.
    Returns the face's box, for the picture drawn on it."""
    w, h = size
    margin = max(4.0, min(w, h) * 0.045)
    box = (margin, margin * 0.6, w - 2 * margin, h - 2 * margin)
    radius = min(box[2], box[3]) * corner
    soft_shadow(context, box, radius, blur=margin * 1.2, drop=margin * 0.55, alpha=0.30)
    rounded(context, box, radius)
    shaded_fill(context, box, base)
    context.set_source_rgb(*raster.darker(base, 0.72))
    context.set_line_width(max(2.0, min(w, h) * 0.018))
    context.stroke()
    sheen(context, box, radius)
    return box


def stroke_marks(context, paths: list, width: float, base: tuple) -> None:
    """White strokes with round ends over a button, with a soft shade of the button's hue under
    them so they stand off the face."""
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    for shade, offset, source in ((True, width * 0.12, raster.darker(base, 0.55)), (False, 0, WHITE)):
        context.save()
        context.translate(0, offset)
        for points in paths:
            context.move_to(*points[0])
            for point in points[1:]:
                context.line_to(*point)
        context.set_line_width(width)
        context.set_source_rgba(*source, 0.45 if shade else 1)
        context.stroke()
        context.restore()


def outlined(context, draw_path, fill, edge: tuple, width: float) -> None:
    """Draws a shape given by `draw_path` with a fill (colour or cairo source) and a soft edge."""
    draw_path(context)
    context.set_line_width(width)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_source_rgb(*edge)
    context.stroke_preserve()
    if isinstance(fill, tuple):
        context.set_source_rgb(*fill)
    else:
        context.set_source(fill)
    context.fill()


def united(context, shapes: list, fill: tuple, edge: tuple, width: float, box: tuple) -> None:
    """Shapes that read as one body: every outline first, every fill over them, so the edge runs
    round the whole body and not across it."""
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    for draw_path in shapes:
        draw_path(context)
        context.set_source_rgb(*edge)
        context.set_line_width(width * 2)
        context.stroke()
    _, y, _, h = box
    light = cairo.LinearGradient(0, y, 0, y + h)
    light.add_color_stop_rgb(0, *raster.lighter(fill, 0.22))
    light.add_color_stop_rgb(1, *raster.darker(fill, 0.92))
    for draw_path in shapes:
        draw_path(context)
        context.set_source(light)
        context.fill()


def circle_path(cx: float, cy: float, r: float):
    def draw(context):
        context.new_sub_path()
        context.arc(cx, cy, r, 0, 2 * math.pi)

    return draw


def capsule_path(a: tuple, b: tuple, r: float):
    """A rod with round ends from a to b."""

    def draw(context):
        angle = math.atan2(b[1] - a[1], b[0] - a[0])
        context.new_sub_path()
        context.arc(b[0], b[1], r, angle - math.pi / 2, angle + math.pi / 2)
        context.arc(a[0], a[1], r, angle + math.pi / 2, angle + 3 * math.pi / 2)
        context.close_path()

    return draw


def box_path(x: float, y: float, w: float, h: float, r: float):
    return lambda context: raster.rounded_rectangle(context, x, y, w, h, r)


def polygon_path(points: list):
    return lambda context: raster.polygon(context, points)


def shape_piece(context, draw_path, base: tuple, box: tuple, width: float) -> None:
    """A shape as the puzzle's pieces look: shaded, with a white rim that keeps it off the face."""
    _, y, _, h = box
    light = cairo.LinearGradient(0, y, 0, y + h)
    light.add_color_stop_rgb(0, *raster.lighter(base, 0.35))
    light.add_color_stop_rgb(1, *base)
    outlined(context, draw_path, light, WHITE, width)
    draw_path(context)
    context.set_source_rgb(*raster.darker(base, 0.75))
    context.set_line_width(width * 0.3)
    context.stroke()


# --- button pictures ------------------------------------------------------------------------


def play(context, size: tuple) -> None:
    """Three coloured shapes stacked like a small puzzle: the collection."""
    box = face(context, size, face_colour("play"))
    x, y, w, h = box
    u = w / 100
    rim = 3.2 * u
    square = (x + 18 * u, y + 50 * u, 32 * u, 32 * u)
    shape_piece(context, box_path(*square, 4 * u), colour("orange"), square, rim)
    shape_piece(context, circle_path(x + 68 * u, y + 66 * u, 16 * u), colour("sky_blue"), (0, y + 50 * u, 0, 32 * u), rim)
    triangle = [(x + 50 * u, y + 14 * u), (x + 76 * u, y + 47 * u), (x + 24 * u, y + 47 * u)]
    shape_piece(context, polygon_path(triangle), colour("yellow"), (0, y + 14 * u, 0, 33 * u), rim)


def world(context, size: tuple) -> None:
    """A small landscape under a sun: the world."""
    base = face_colour("world")
    box = face(context, size, base)
    x, y, w, h = box
    u = w / 100
    radius = min(w, h) * 0.24
    context.save()
    rounded(context, box, radius)
    context.clip()
    # The sun, with short soft rays.
    sun = (x + 70 * u, y + 28 * u)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_width(4 * u)
    context.set_source_rgb(*raster.lighter(colour("yellow"), 0.2))
    for k in range(8):
        a = 2 * math.pi * k / 8 + 0.2
        context.move_to(sun[0] + math.cos(a) * 15 * u, sun[1] + math.sin(a) * 15 * u)
        context.line_to(sun[0] + math.cos(a) * 21 * u, sun[1] + math.sin(a) * 21 * u)
    context.stroke()
    outlined(context, circle_path(*sun, 11 * u), colour("yellow"), colour("orange"), 2 * u)
    # A cloud in one piece: its puffs share one fill, so they show no seams.
    for dx, dy, r in ((0, 0, 8), (9, -4, 9), (18, 1, 7)):
        context.new_sub_path()
        context.arc(x + (18 + dx) * u, y + (34 + dy) * u, r * u, 0, 2 * math.pi)
    context.set_source_rgb(*WHITE)
    context.fill()
    # Two hills, far and near, and a round tree on the near one.
    for top, phase, tint in ((56, 0.0, raster.lighter(colour("bluish_green"), 0.35)), (68, 2.0, colour("bluish_green"))):
        context.move_to(x, y + h)
        for k in range(41):
            t = k / 40
            context.line_to(x + w * t, y + (top + 7 * math.sin(2 * math.pi * t * 1.3 + phase)) * u)
        context.line_to(x + w, y + h)
        context.close_path()
        context.set_source_rgb(*tint)
        context.fill()
    context.set_source_rgb(0.55, 0.37, 0.22)
    context.rectangle(x + 30 * u, y + 56 * u, 4 * u, 12 * u)
    context.fill()
    outlined(context, circle_path(x + 32 * u, y + 52 * u, 9 * u), raster.darker(colour("bluish_green"), 0.8), raster.darker(colour("bluish_green"), 0.6), 1.5 * u)
    context.restore()
    rounded(context, box, radius)
    context.set_source_rgb(*raster.darker(base, 0.72))
    context.set_line_width(max(2.0, min(*size) * 0.018))
    context.stroke()
    sheen(context, box, radius)


def gear(context, size: tuple) -> None:
    """A cog: the grown-ups' settings, in a calm grey the children's buttons do not use."""
    slate = face_colour("options")
    box = face(context, size, slate)
    x, y, w, h = box
    cx, cy, u = x + w / 2, y + h / 2, w / 100
    teeth, outer, inner = 8, 34 * u, 26 * u
    points = []
    for k in range(teeth * 4):
        a = 2 * math.pi * (k - 0.5) / (teeth * 4)
        r = outer if k % 4 in (1, 2) else inner
        points.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    for shade, offset in ((True, 2.5 * u), (False, 0)):
        context.save()
        context.translate(0, offset)
        raster.polygon(context, points)
        context.new_sub_path()
        context.arc_negative(cx, cy, 11 * u, 2 * math.pi, 0)
        context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        if shade:
            context.set_source_rgba(*raster.darker(slate, 0.55), 0.45)
        else:
            context.set_source_rgb(*WHITE)
        context.fill()
        context.restore()


def arrow(direction: int):
    """A round-ended arrow, pointing right (1) or left (-1)."""

    def draw(context, size: tuple, base: tuple) -> None:
        box = face(context, size, base)
        x, y, w, h = box
        cx, cy, u = x + w / 2, y + h / 2, w / 100
        tip = (cx + direction * 24 * u, cy)
        tail = (cx - direction * 24 * u, cy)
        head = [(tip[0] - direction * 20 * u, cy - 20 * u), tip, (tip[0] - direction * 20 * u, cy + 20 * u)]
        stroke_marks(context, [[tail, tip], head], 13 * u, base)

    return draw


def check(context, size: tuple, base: tuple) -> None:
    box = face(context, size, base)
    x, y, w, h = box
    u = w / 100
    stroke_marks(context, [[(x + 28 * u, y + 52 * u), (x + 44 * u, y + 68 * u), (x + 74 * u, y + 34 * u)]], 13 * u, base)


def cross(context, size: tuple, base: tuple) -> None:
    box = face(context, size, base)
    x, y, w, h = box
    u = w / 100
    a, b = 32 * u, 68 * u
    stroke_marks(context, [[(x + a, y + a), (x + b, y + b)], [(x + b, y + a), (x + a, y + b)]], 13 * u, base)


def plain(base: tuple, corner: float = 0.24):
    return lambda context, size: face(context, size, base, corner)


def coloured(draw, button: str):
    return lambda context, size: draw(context, size, face_colour(button))
