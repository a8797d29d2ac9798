"""The tutorial's pictures: a friendly pointing hand, and the ten step pictures that show a child
what to do before any word is read. Cairo's space: y down, origin top-left.
"""

import math

import cairo

from . import raster
from .button_art import (
    INK,
    WHITE,
    arrow,
    box_path,
    capsule_path,
    circle_path,
    colour,
    coloured,
    outlined,
    play,
    polygon_path,
    rounded,
    shaded_fill,
    shape_piece,
    soft_shadow,
    united,
    world,
)

SKIN = (0.99, 0.82, 0.66)
SKIN_EDGE = (0.76, 0.50, 0.36)
CHEEK = (0.96, 0.60, 0.58)


def hand(context, size: tuple) -> None:
    """A friendly pointing hand, its fingertip at the top of the picture, a bit left of centre
    (FINGERTIP), its cuff at the bottom."""
    w, h = size
    u = w / 100
    body = (0, 0, w, h)
    edge = 3 * u
    finger = capsule_path((40 * u, 15 * u), (40 * u, 62 * u), 11 * u)
    thumb = capsule_path((33 * u, 80 * u), (15 * u, 64 * u), 9 * u)
    fist = box_path(28 * u, 50 * u, 58 * u, 52 * u, 18 * u)
    knuckles = [capsule_path((56 * u, (56 + 14 * k) * u), (78 * u, (56 + 14 * k) * u), 8 * u) for k in range(3)]
    united(context, [finger, thumb, fist, *knuckles], SKIN, SKIN_EDGE, edge, body)
    # Creases between the folded fingers and a nail on the pointing one.
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_width(2.2 * u)
    context.set_source_rgba(*SKIN_EDGE, 0.8)
    for k in range(1, 3):
        context.move_to(58 * u, (49 + 14 * k) * u)
        context.line_to(80 * u, (49 + 14 * k) * u)
    context.stroke()
    rounded(context, (34 * u, 8 * u, 12 * u, 11 * u), 5 * u)
    context.set_source_rgba(1, 1, 1, 0.55)
    context.fill()
    # A sleeve cuff, so the hand reads as someone's.
    cuff = (26 * u, 100 * u, 62 * u, 18 * u)
    rounded(context, cuff, 7 * u)
    shaded_fill(context, cuff, colour("sky_blue"))
    context.set_source_rgb(*raster.darker(colour("sky_blue"), 0.7))
    context.set_line_width(edge)
    context.stroke()


HAND_SIZE = (100, 120)  # reference units
# Where the fingertip is, as shares of the hand picture's width and height from its top-left; the
# tutorial overlay puts this point on the spot it shows (its kFingertip).
FINGERTIP = (0.40, 0.01)


def face_features(context, cx: float, cy: float, r: float) -> None:
    """Two eyes, rosy cheeks and a smile on a round face of radius r about (cx, cy)."""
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
        hand(context, (width, height))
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
            path = circle_path(cx, cy, r)
        elif kind == "square":
            path = box_path(cx - r, cy - r, 2 * r, 2 * r, r * 0.12)
        else:
            path = polygon_path([(cx, cy - r), (cx + r * 1.1, cy + r * 0.85), (cx - r * 1.1, cy + r * 0.85)])
        if grey:
            outlined(context, path, (0.86, 0.88, 0.90), (0.62, 0.66, 0.70), 1.6 * u)
        else:
            shape_piece(context, path, colour(name), (0, cy - r, 0, 2 * r), 2.2 * u)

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
        rounded(context, box, 6 * u)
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
        outlined(context, polygon_path(points), colour("yellow"), colour("orange"), 2 * u)

    def trash(self, x: float, y: float, side: float) -> None:
        context, u = self.context, self.u
        body = colour("blue")
        x0, y0, s = x * u, y * u, side * u
        outlined(context, polygon_path([(x0 + 0.12 * s, y0 + 0.22 * s), (x0 + 0.88 * s, y0 + 0.22 * s), (x0 + 0.8 * s, y0 + s), (x0 + 0.2 * s, y0 + s)]), raster.lighter(body, 0.25), raster.darker(body, 0.7), 2 * u)
        outlined(context, box_path(x0, y0 + 0.08 * s, s, 0.14 * s, 0.05 * s), raster.lighter(body, 0.4), raster.darker(body, 0.7), 2 * u)

    def landscape(self, top: float) -> None:
        """Sky and a hill over the picture's lower part, from `top` down."""
        context, u = self.context, self.u
        context.save()
        rounded(context, (2 * u, 2 * u, 96 * u, 96 * u), 16 * u)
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
            face_features(stage.context, x * stage.u, y * stage.u, 8 * stage.u)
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
    rounded(context, (6 * u, 74 * u, 88 * u, 20 * u), 6 * u)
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


def steps() -> list:
    """The ten step pictures in step order, each drawn into a square of the given size."""
    back = coloured(arrow(-1), "back")
    forward = coloured(arrow(1), "next")
    stages = [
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
    return [_step(draw) for draw in stages]
