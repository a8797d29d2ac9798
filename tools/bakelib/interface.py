"""The screens' buttons and pictures: the menu's big buttons and its backdrop, the corner and popup
buttons, the tutorial's hand and step pictures, and the gate's grown-up with a child.

Every button is a rounded face with a soft shadow, a gentle top-lit shading, a sheen and a darker
outline of its own hue, carrying a white picture; nothing on it needs reading. Pictures are drawn
at twice their size on the 1280 x 800 reference screen, so they stay sharp on dense tablets.

Writes sprites/interface.{png,json}. Drawing here is cairo's own: y down, origin top-left.
"""

import math
from pathlib import Path

import cairo

from . import palette, raster

SCALE = 2  # pixels per reference-screen unit

SHEET = "sprites/interface"


def colour(name: str) -> tuple:
    return raster.hex_color(palette.COLOURS[name])


WHITE = (1, 1, 1)
INK = (0.22, 0.28, 0.31)
SKIN = (0.99, 0.82, 0.66)
SKIN_EDGE = (0.76, 0.50, 0.36)
HAIR = (0.45, 0.29, 0.18)
CHEEK = (0.96, 0.60, 0.58)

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


def _rounded(context, box: tuple, radius: float) -> None:
    x, y, w, h = box
    raster.rounded_rectangle(context, x, y, w, h, radius)


def soft_shadow(context, box: tuple, radius: float, blur: float, drop: float, alpha: float) -> None:
    """A shadow that fades out over `blur` pixels, `drop` pixels below the box."""
    x, y, w, h = box
    layers = max(2, int(blur))
    for k in range(layers, 0, -1):
        grow = blur * k / layers
        _rounded(context, (x - grow / 2, y + drop - grow / 2, w + grow, h + grow), radius + grow / 2)
        context.set_source_rgba(0.12, 0.16, 0.24, alpha / layers)
        context.fill()


def _shaded_fill(context, box: tuple, base: tuple) -> None:
    """Fills the current path lit from above: lighter at the top, a touch darker at the foot."""
    _, y, _, h = box
    light = cairo.LinearGradient(0, y, 0, y + h)
    light.add_color_stop_rgb(0, *raster.lighter(base, 0.30))
    light.add_color_stop_rgb(0.55, *base)
    light.add_color_stop_rgb(1, *raster.darker(base, 0.86))
    context.set_source(light)
    context.fill_preserve()


def _sheen(context, box: tuple, radius: float) -> None:
    """A soft white gloss over the upper part of a rounded box."""
    x, y, w, h = box
    inset = max(3.0, min(w, h) * 0.06)
    context.save()
    _rounded(context, (x + inset, y + inset * 0.7, w - 2 * inset, h * 0.46), max(1.0, radius - inset))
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
    _rounded(context, box, radius)
    _shaded_fill(context, box, base)
    context.set_source_rgb(*raster.darker(base, 0.72))
    context.set_line_width(max(2.0, min(w, h) * 0.018))
    context.stroke()
    _sheen(context, box, radius)
    return box


def _stroke_marks(context, paths: list, width: float, base: tuple) -> None:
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


def _outlined(context, draw_path, fill, edge: tuple, width: float) -> None:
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


def _united(context, shapes: list, fill: tuple, edge: tuple, width: float, box: tuple) -> None:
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


def _circle_path(cx: float, cy: float, r: float):
    def draw(context):
        context.new_sub_path()
        context.arc(cx, cy, r, 0, 2 * math.pi)

    return draw


def _capsule_path(a: tuple, b: tuple, r: float):
    """A rod with round ends from a to b."""

    def draw(context):
        angle = math.atan2(b[1] - a[1], b[0] - a[0])
        context.new_sub_path()
        context.arc(b[0], b[1], r, angle - math.pi / 2, angle + math.pi / 2)
        context.arc(a[0], a[1], r, angle + math.pi / 2, angle + 3 * math.pi / 2)
        context.close_path()

    return draw


def _box_path(x: float, y: float, w: float, h: float, r: float):
    return lambda context: raster.rounded_rectangle(context, x, y, w, h, r)


def _polygon_path(points: list):
    return lambda context: raster.polygon(context, points)


def _shape_piece(context, draw_path, base: tuple, box: tuple, width: float) -> None:
    """A shape as the puzzle's pieces look: shaded, with a white rim that keeps it off the face."""
    _, y, _, h = box
    light = cairo.LinearGradient(0, y, 0, y + h)
    light.add_color_stop_rgb(0, *raster.lighter(base, 0.35))
    light.add_color_stop_rgb(1, *base)
    _outlined(context, draw_path, light, WHITE, width)
    draw_path(context)
    context.set_source_rgb(*raster.darker(base, 0.75))
    context.set_line_width(width * 0.3)
    context.stroke()


# --- button pictures ------------------------------------------------------------------------


def _play(context, size: tuple) -> None:
    """Three coloured shapes stacked like a small puzzle: the collection."""
    box = face(context, size, face_colour("play"))
    x, y, w, h = box
    u = w / 100
    rim = 3.2 * u
    square = (x + 18 * u, y + 50 * u, 32 * u, 32 * u)
    _shape_piece(context, _box_path(*square, 4 * u), colour("orange"), square, rim)
    _shape_piece(context, _circle_path(x + 68 * u, y + 66 * u, 16 * u), colour("sky_blue"), (0, y + 50 * u, 0, 32 * u), rim)
    triangle = [(x + 50 * u, y + 14 * u), (x + 76 * u, y + 47 * u), (x + 24 * u, y + 47 * u)]
    _shape_piece(context, _polygon_path(triangle), colour("yellow"), (0, y + 14 * u, 0, 33 * u), rim)


def _world(context, size: tuple) -> None:
    """A small landscape under a sun: the world."""
    base = face_colour("world")
    box = face(context, size, base)
    x, y, w, h = box
    u = w / 100
    radius = min(w, h) * 0.24
    context.save()
    _rounded(context, box, radius)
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
    _outlined(context, _circle_path(*sun, 11 * u), colour("yellow"), colour("orange"), 2 * u)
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
    _outlined(context, _circle_path(x + 32 * u, y + 52 * u, 9 * u), raster.darker(colour("bluish_green"), 0.8), raster.darker(colour("bluish_green"), 0.6), 1.5 * u)
    context.restore()
    _rounded(context, box, radius)
    context.set_source_rgb(*raster.darker(base, 0.72))
    context.set_line_width(max(2.0, min(*size) * 0.018))
    context.stroke()
    _sheen(context, box, radius)


def _gear(context, size: tuple) -> None:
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


def _arrow(direction: int):
    """A round-ended arrow, pointing right (1) or left (-1)."""

    def draw(context, size: tuple, base: tuple) -> None:
        box = face(context, size, base)
        x, y, w, h = box
        cx, cy, u = x + w / 2, y + h / 2, w / 100
        tip = (cx + direction * 24 * u, cy)
        tail = (cx - direction * 24 * u, cy)
        head = [(tip[0] - direction * 20 * u, cy - 20 * u), tip, (tip[0] - direction * 20 * u, cy + 20 * u)]
        _stroke_marks(context, [[tail, tip], head], 13 * u, base)

    return draw


def _check(context, size: tuple, base: tuple) -> None:
    box = face(context, size, base)
    x, y, w, h = box
    u = w / 100
    _stroke_marks(context, [[(x + 28 * u, y + 52 * u), (x + 44 * u, y + 68 * u), (x + 74 * u, y + 34 * u)]], 13 * u, base)


def _cross(context, size: tuple, base: tuple) -> None:
    box = face(context, size, base)
    x, y, w, h = box
    u = w / 100
    a, b = 32 * u, 68 * u
    _stroke_marks(context, [[(x + a, y + a), (x + b, y + b)], [(x + b, y + a), (x + a, y + b)]], 13 * u, base)


def _plain(base: tuple, corner: float = 0.24):
    return lambda context, size: face(context, size, base, corner)


def _coloured(draw, button: str):
    return lambda context, size: draw(context, size, face_colour(button))


def _tile(context, size: tuple) -> None:
    """A plain white rounded tile, tinted by whatever shows it."""
    w, h = size
    raster.rounded_rectangle(context, 1, 1, w - 2, h - 2, min(w, h) * 0.16)
    context.set_source_rgb(*WHITE)
    context.fill()


# --- people and the hand --------------------------------------------------------------------


def _hand(context, size: tuple) -> None:
    """A friendly pointing hand, its fingertip at the top of the picture, a bit left of centre
    (FINGERTIP), its cuff at the bottom."""
    w, h = size
    u = w / 100
    body = (0, 0, w, h)
    edge = 3 * u
    finger = _capsule_path((40 * u, 15 * u), (40 * u, 62 * u), 11 * u)
    thumb = _capsule_path((33 * u, 80 * u), (15 * u, 64 * u), 9 * u)
    fist = _box_path(28 * u, 50 * u, 58 * u, 52 * u, 18 * u)
    knuckles = [_capsule_path((56 * u, (56 + 14 * k) * u), (78 * u, (56 + 14 * k) * u), 8 * u) for k in range(3)]
    _united(context, [finger, thumb, fist, *knuckles], SKIN, SKIN_EDGE, edge, body)
    # Creases between the folded fingers and a nail on the pointing one.
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_width(2.2 * u)
    context.set_source_rgba(*SKIN_EDGE, 0.8)
    for k in range(1, 3):
        context.move_to(58 * u, (49 + 14 * k) * u)
        context.line_to(80 * u, (49 + 14 * k) * u)
    context.stroke()
    _rounded(context, (34 * u, 8 * u, 12 * u, 11 * u), 5 * u)
    context.set_source_rgba(1, 1, 1, 0.55)
    context.fill()
    # A sleeve cuff, so the hand reads as someone's.
    cuff = (26 * u, 100 * u, 62 * u, 18 * u)
    _rounded(context, cuff, 7 * u)
    _shaded_fill(context, cuff, colour("sky_blue"))
    context.set_source_rgb(*raster.darker(colour("sky_blue"), 0.7))
    context.set_line_width(edge)
    context.stroke()


HAND_SIZE = (100, 120)  # reference units
FINGERTIP = (0.40, 0.01)  # of the hand picture's width and height, from its top-left


def _face_features(context, cx: float, cy: float, r: float) -> None:
    context.set_source_rgb(*INK)
    for side in (-1, 1):
        context.new_sub_path()
        context.arc(cx + side * r * 0.36, cy - r * 0.05, r * 0.11, 0, 2 * math.pi)
    context.fill()
    context.set_source_rgba(*CHEEK, 0.7)
    for side in (-1, 1):
        context.new_sub_path()
        context.arc(cx + side * r * 0.56, cy + r * 0.28, r * 0.15, 0, 2 * math.pi)
    context.fill()
    context.set_source_rgb(*INK)
    context.set_line_width(r * 0.1)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.arc(cx, cy + r * 0.12, r * 0.32, 0.2 * math.pi, 0.8 * math.pi)
    context.stroke()


def _person(context, head: tuple, radius: float, body: tuple, shirt: tuple, arm_to: tuple, u: float) -> None:
    """A round-headed person: head (cx, cy), body box (x, y, w, h), one arm reaching to arm_to."""
    bx, by, bw, bh = body
    legs = [_capsule_path((bx + bw * side, by + bh * 0.8), (bx + bw * side, by + bh * 1.35), bw * 0.13) for side in (0.3, 0.7)]
    _united(context, legs, (0.30, 0.36, 0.48), raster.darker((0.30, 0.36, 0.48), 0.7), 1.4 * u, body)
    shoulder = (bx + bw * 0.5 + (bw * 0.35 if arm_to[0] > bx + bw / 2 else -bw * 0.35), by + bh * 0.2)
    arm = _capsule_path(shoulder, arm_to, bw * 0.12)
    torso = _box_path(bx, by, bw, bh, bw * 0.32)
    _united(context, [arm, torso], shirt, raster.darker(shirt, 0.7), 1.4 * u, body)
    _united(context, [_circle_path(*arm_to, bw * 0.14)], SKIN, SKIN_EDGE, 1.4 * u, body)
    _united(context, [_circle_path(*head, radius)], SKIN, SKIN_EDGE, 1.4 * u, (0, head[1] - radius, 0, 2 * radius))
    _face_features(context, head[0], head[1], radius)


def _grown_up_and_child(context, size: tuple) -> None:
    """A grown-up and a small child holding hands: "this part is for grown-ups"."""
    w, _ = size
    u = w / 100
    hands = (56 * u, 62 * u)
    _person(context, (34 * u, 22 * u), 13 * u, (20 * u, 38 * u, 28 * u, 38 * u), colour("blue"), hands, u)
    # The grown-up's hair, over the top of the head.
    context.arc(34 * u, 20 * u, 13.5 * u, math.pi * 1.05, math.pi * 1.95)
    context.close_path()
    context.set_source_rgb(*HAIR)
    context.fill()
    _person(context, (72 * u, 44 * u), 10 * u, (62 * u, 56 * u, 20 * u, 25 * u), colour("orange"), hands, u)
    # The child's tuft of hair.
    context.set_source_rgb(*HAIR)
    context.arc(72 * u, 42 * u, 10.5 * u, math.pi * 1.15, math.pi * 1.85)
    context.close_path()
    context.fill()


# --- the tutorial's step pictures -----------------------------------------------------------


class Stage:
    """A step picture's square, 100 units across, with small helpers for what steps show."""

    def __init__(self, context, size: tuple):
        self.context = context
        self.u = size[0] / 100

    def at(self, x: float, y: float) -> tuple:
        return x * self.u, y * self.u

    def button(self, draw, x: float, y: float, side: float) -> None:
        """A small copy of a real button, so the step shows the very thing to tap."""
        context = self.context
        context.save()
        context.translate(*self.at(x, y))
        draw(context, (side * self.u, side * self.u))
        context.restore()

    def tap(self, x: float, y: float) -> None:
        """Rings round the spot a finger taps."""
        context, u = self.context, self.u
        context.set_source_rgba(*colour("orange"), 0.85)
        context.set_line_width(1.8 * u)
        for r in (5, 9):
            context.new_sub_path()
            context.arc(x * u, y * u, r * u, 0, 2 * math.pi)
        context.stroke()

    def hand(self, x: float, y: float, side: float) -> None:
        """The tutorial's hand with its fingertip at (x, y)."""
        context, u = self.context, self.u
        width = side * u
        height = width * HAND_SIZE[1] / HAND_SIZE[0]
        context.save()
        context.translate(x * u - FINGERTIP[0] * width, y * u - FINGERTIP[1] * height)
        _hand(context, (width, height))
        context.restore()

    def arrow(self, points: list) -> None:
        """A dashed path a finger follows, with a head at its end."""
        context, u = self.context, self.u
        context.set_source_rgb(*colour("orange"))
        context.set_line_width(3.5 * u)
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        context.set_dash([1, 7 * u])
        context.move_to(*self.at(*points[0]))
        for point in points[1:]:
            context.line_to(*self.at(*point))
        context.stroke()
        context.set_dash([])
        (ax, ay), (bx, by) = points[-2], points[-1]
        angle = math.atan2(by - ay, bx - ax)
        tip = self.at(bx, by)
        head = [(tip[0] + math.cos(angle + side) * 9 * u * -1, tip[1] + math.sin(angle + side) * 9 * u * -1) for side in (0.55, -0.55)]
        raster.polygon(context, [head[0], tip, head[1]])
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.fill_preserve()
        context.stroke()

    def piece(self, kind: str, x: float, y: float, r: float, name: str, grey: bool = False) -> None:
        """A puzzle piece (or its grey slot): kind is "circle", "square" or "triangle"."""
        context, u = self.context, self.u
        cx, cy, r = x * u, y * u, r * u
        if kind == "circle":
            path = _circle_path(cx, cy, r)
        elif kind == "square":
            path = _box_path(cx - r, cy - r, 2 * r, 2 * r, r * 0.12)
        else:
            path = _polygon_path([(cx, cy - r), (cx + r * 1.1, cy + r * 0.85), (cx - r * 1.1, cy + r * 0.85)])
        if grey:
            _outlined(context, path, (0.86, 0.88, 0.90), (0.62, 0.66, 0.70), 1.6 * u)
        else:
            _shape_piece(context, path, colour(name), (0, cy - r, 0, 2 * r), 2.2 * u)

    def figure(self, x: float, y: float, scale: float) -> None:
        """A small house of shapes: a square under a triangle roof, with a round window."""
        context = self.context
        context.save()
        context.translate(*self.at(x, y))
        context.scale(scale, scale)
        self.piece("square", 0, 6, 12, "sky_blue")
        self.piece("triangle", 0, -15, 12, "vermillion")
        self.piece("circle", 0, 6, 4.5, "yellow")
        context.restore()

    def card(self, x: float, y: float) -> None:
        context, u = self.context, self.u
        box = (x * u, y * u, 34 * u, 42 * u)
        soft_shadow(context, box, 6 * u, 3 * u, 1.5 * u, 0.25)
        _rounded(context, box, 6 * u)
        context.set_source_rgb(*WHITE)
        context.fill_preserve()
        context.set_source_rgb(0.78, 0.82, 0.86)
        context.set_line_width(1.5 * u)
        context.stroke()

    def star(self, x: float, y: float, r: float) -> None:
        context, u = self.context, self.u
        points = []
        for k in range(10):
            radius = r if k % 2 == 0 else r * 0.48
            angle = math.radians(-90 + 36 * k)
            points.append((x * u + radius * u * math.cos(angle), y * u + radius * u * math.sin(angle)))
        _outlined(context, _polygon_path(points), colour("yellow"), colour("orange"), 2 * u)

    def trash(self, x: float, y: float, side: float) -> None:
        context, u = self.context, self.u
        body = colour("blue")
        x0, y0, s = x * u, y * u, side * u
        _outlined(context, _polygon_path([(x0 + 0.12 * s, y0 + 0.22 * s), (x0 + 0.88 * s, y0 + 0.22 * s), (x0 + 0.8 * s, y0 + s), (x0 + 0.2 * s, y0 + s)]), raster.lighter(body, 0.25), raster.darker(body, 0.7), 2 * u)
        _outlined(context, _box_path(x0, y0 + 0.08 * s, s, 0.14 * s, 0.05 * s), raster.lighter(body, 0.4), raster.darker(body, 0.7), 2 * u)

    def landscape(self, top: float) -> None:
        """Sky and a hill over the picture's lower part, from `top` down."""
        context, u = self.context, self.u
        context.save()
        _rounded(context, (2 * u, 2 * u, 96 * u, 96 * u), 16 * u)
        context.clip()
        sky = cairo.LinearGradient(0, 0, 0, 100 * u)
        sky.add_color_stop_rgb(0, *raster.lighter(colour("sky_blue"), 0.3))
        sky.add_color_stop_rgb(1, *raster.lighter(colour("sky_blue"), 0.6))
        context.set_source(sky)
        context.paint()
        context.move_to(0, 100 * u)
        for k in range(21):
            t = k / 20
            context.line_to(100 * u * t, (top + 5 * math.sin(2 * math.pi * t)) * u)
        context.line_to(100 * u, 100 * u)
        context.close_path()
        context.set_source_rgb(*raster.lighter(colour("bluish_green"), 0.2))
        context.fill()
        context.restore()


def _step(draw):
    def picture(context, size: tuple) -> None:
        draw(Stage(context, size))

    return picture


def _step_hello(draw_next):
    def step(stage: Stage) -> None:
        # Three smiling shapes; the hand shows that the arrow button starts the game.
        stage.piece("triangle", 20, 30, 14, "yellow")
        stage.piece("circle", 50, 27, 14, "sky_blue")
        stage.piece("square", 80, 30, 12, "orange")
        for x, y in ((20, 34), (50, 28), (80, 30)):
            _face_features(stage.context, x * stage.u, y * stage.u, 8 * stage.u)
        stage.button(draw_next, 30, 50, 40)
        stage.tap(60, 78)
        stage.hand(60, 78, 20)

    return step


def _step_tap_button(draw):
    def step(stage: Stage) -> None:
        stage.button(draw, 6, 4, 62)
        stage.tap(60, 60)
        stage.hand(60, 60, 26)

    return step


def _step_pick_figure(stage: Stage) -> None:
    for x in (6, 60):
        stage.card(x, 16)
    stage.card(33, 10)
    stage.figure(50, 30, 0.7)
    stage.tap(58, 48)
    stage.hand(58, 48, 26)


def _step_pieces(draw_next):
    def step(stage: Stage) -> None:
        # The house drawn whole, then taken apart into its shapes.
        stage.figure(20, 34, 1.0)
        stage.arrow([(38, 36), (52, 36)])
        stage.piece("triangle", 76, 14, 11, "vermillion")
        stage.piece("square", 76, 46, 11, "sky_blue")
        stage.piece("circle", 76, 70, 5, "yellow")
        stage.button(draw_next, 6, 60, 34)
        stage.tap(32, 86)
        stage.hand(32, 86, 14)

    return step


def _step_drag(stage: Stage) -> None:
    stage.piece("triangle", 74, 24, 16, "", grey=True)
    stage.piece("triangle", 26, 62, 16, "vermillion")
    stage.arrow([(36, 54), (50, 42), (62, 34)])
    stage.hand(26, 66, 24)


def _step_well_done(draw):
    def step(stage: Stage) -> None:
        stage.star(28, 28, 24)
        stage.button(draw, 46, 40, 44)
        stage.tap(80, 72)
        stage.hand(80, 72, 20)

    return step


def _step_back_to_menu(draw_back, draw_play):
    def step(stage: Stage) -> None:
        stage.button(draw_back, 2, 22, 40)
        stage.arrow([(44, 42), (56, 42)])
        stage.button(draw_play, 58, 20, 42)
        stage.tap(34, 56)
        stage.hand(34, 56, 22)

    return step


def _step_pull_up(stage: Stage) -> None:
    stage.landscape(50)
    context, u = stage.context, stage.u
    _rounded(context, (6 * u, 74 * u, 88 * u, 20 * u), 6 * u)
    context.set_source_rgb(1, 0.98, 0.93)
    context.fill()
    stage.figure(20, 84, 0.32)
    stage.figure(64, 32, 0.7)
    stage.arrow([(30, 70), (42, 56), (54, 46)])
    stage.hand(22, 80, 14)


def _step_trash(stage: Stage) -> None:
    stage.trash(64, 44, 32)
    stage.figure(22, 30, 0.7)
    stage.arrow([(32, 46), (48, 58), (60, 60)])
    stage.hand(22, 36, 22)


STEP_SIZE = 110  # reference units


def _steps() -> list:
    play, world = _play, _world
    back = _coloured(_arrow(-1), "back")
    forward = _coloured(_arrow(1), "next")
    return [
        _step_hello(forward),
        _step_tap_button(play),
        _step_pick_figure,
        _step_pieces(forward),
        _step_drag,
        _step_well_done(back),
        _step_back_to_menu(back, play),
        _step_tap_button(world),
        _step_pull_up,
        _step_trash,
    ]


# --- the menu's backdrop -------------------------------------------------------------------


BACKDROP_SHAPES = (
    # (kind, x, y, radius, turn in degrees, palette colour) in a 320 x 200 box, kept to the edges so
    # the middle stays calm behind the big buttons.
    ("circle", 24, 30, 22, 0, "yellow"),
    ("triangle", 292, 34, 24, 12, "reddish_purple"),
    ("square", 300, 160, 20, 18, "bluish_green"),
    ("circle", 250, 190, 14, 0, "orange"),
    ("triangle", 30, 172, 20, -10, "sky_blue"),
    ("square", 82, 196, 12, -20, "yellow"),
    ("circle", 160, 8, 10, 0, "vermillion"),
    ("triangle", 206, 104, 8, 30, "orange"),
    ("circle", 6, 104, 12, 0, "reddish_purple"),
    ("square", 316, 92, 10, 30, "yellow"),
)


def _backdrop(context, size: tuple) -> None:
    """Big soft shapes scattered at the menu's edges, faint enough that the buttons lead."""
    w, _ = size
    u = w / 320
    for kind, x, y, r, turn, name in BACKDROP_SHAPES:
        context.save()
        context.translate(x * u, y * u)
        context.rotate(math.radians(turn))
        r *= u
        if kind == "circle":
            context.arc(0, 0, r, 0, 2 * math.pi)
        elif kind == "square":
            raster.rounded_rectangle(context, -r, -r, 2 * r, 2 * r, r * 0.25)
        else:
            raster.polygon(context, [(0, -r), (r * 0.95, r * 0.7), (-r * 0.95, r * 0.7)])
        context.restore()
        context.set_source_rgba(*raster.lighter(colour(name), 0.35), 0.30)
        context.fill()


# --- the sheet ------------------------------------------------------------------------------


def pictures() -> list:
    """(frame name, size in reference units, drawing) for every picture of the sheet."""
    square = lambda side: (side, side)  # noqa: E731
    frames = [
        ("button_play", square(300), _play),
        ("button_world", square(240), _world),
        ("button_options", square(110), _gear),
        ("button_back", square(110), _coloured(_arrow(-1), "back")),
        ("button_next", square(120), _coloured(_arrow(1), "next")),
        ("button_close", square(90), _coloured(_cross, "close")),
        ("button_yes", square(200), _coloured(_check, "yes")),
        ("button_no", square(200), _coloured(_cross, "no")),
        ("button_entry", (390, 100), _plain(face_colour("entry"), 0.3)),
        ("button_language", (180, 120), _plain(WHITE)),
        ("tile", (190, 140), _tile),
        ("hand", HAND_SIZE, _hand),
        ("grown_up_and_child", square(180), _grown_up_and_child),
        ("menu_backdrop", (320, 200), _backdrop),
    ]
    frames += [(f"step{k}", square(STEP_SIZE), _step(draw)) for k, draw in enumerate(_steps())]
    return frames


def _render(size: tuple, draw) -> cairo.ImageSurface:
    surface, context = raster.new_surface(round(size[0] * SCALE), round(size[1] * SCALE))
    draw(context, (size[0] * SCALE, size[1] * SCALE))
    return surface


def bake(out_dir: Path) -> str:
    sheet = raster.Sheet(SHEET)
    for name, size, draw in pictures():
        sheet.add(raster.Frame(name, _render(size, draw)))
    return sheet.write(out_dir)
