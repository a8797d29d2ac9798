"""The interface sheet: every button face, the tutorial's hand and step pictures, the gate's
grown-up with a child, the language buttons' tile and the menu's backdrop. Pictures are drawn at
twice their size on the 1280 x 800 reference screen, so they stay sharp on dense tablets.

Writes sprites/interface.{png,json}. Cairo's space: y down, origin top-left.
"""

import math
from pathlib import Path

import cairo

from . import raster, tutorial_art
from .button_art import WHITE, arrow, box_path, capsule_path, check, circle_path, colour, coloured, cross, face_colour, gear, plain, play, united, world
from .tutorial_art import SKIN, SKIN_EDGE, face_features

# Pixels per reference-screen unit. A 2560 x 1600 tablet shows the reference layout at twice its
# size; at 1.5 the edges of the buttons step visibly there, while at 1280 x 800 both look the same.
SCALE = 2

SHEET = "sprites/interface"

HAIR = (0.45, 0.29, 0.18)


def _tile(context, size: tuple) -> None:
    """A plain white rounded tile, tinted by whatever shows it."""
    w, h = size
    raster.rounded_rectangle(context, 1, 1, w - 2, h - 2, min(w, h) * 0.16)
    context.set_source_rgb(*WHITE)
    context.fill()


def _person(context, head: tuple, radius: float, body: tuple, shirt: tuple, arm_to: tuple, u: float) -> None:
    """A round-headed person: head (cx, cy), body box (x, y, w, h), one arm reaching to arm_to."""
    bx, by, bw, bh = body
    legs = [capsule_path((bx + bw * side, by + bh * 0.8), (bx + bw * side, by + bh * 1.35), bw * 0.13) for side in (0.3, 0.7)]
    united(context, legs, (0.30, 0.36, 0.48), raster.darker((0.30, 0.36, 0.48), 0.7), 1.4 * u, body)
    shoulder = (bx + bw * 0.5 + (bw * 0.35 if arm_to[0] > bx + bw / 2 else -bw * 0.35), by + bh * 0.2)
    arm = capsule_path(shoulder, arm_to, bw * 0.12)
    torso = box_path(bx, by, bw, bh, bw * 0.32)
    united(context, [arm, torso], shirt, raster.darker(shirt, 0.7), 1.4 * u, body)
    united(context, [circle_path(*arm_to, bw * 0.14)], SKIN, SKIN_EDGE, 1.4 * u, body)
    united(context, [circle_path(*head, radius)], SKIN, SKIN_EDGE, 1.4 * u, (0, head[1] - radius, 0, 2 * radius))
    face_features(context, head[0], head[1], radius)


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
        ("button_play", square(300), play),
        ("button_world", square(240), world),
        ("button_options", square(110), gear),
        ("button_back", square(110), coloured(arrow(-1), "back")),
        ("button_next", square(120), coloured(arrow(1), "next")),
        ("button_close", square(90), coloured(cross, "close")),
        ("button_yes", square(200), coloured(check, "yes")),
        ("button_no", square(200), coloured(cross, "no")),
        ("button_entry", (390, 100), plain(face_colour("entry"), 0.3)),
        ("button_language", (180, 120), plain(WHITE)),
        ("tile", (190, 140), _tile),
        ("hand", tutorial_art.HAND_SIZE, tutorial_art.hand),
        ("grown_up_and_child", square(180), _grown_up_and_child),
        ("menu_backdrop", (320, 200), _backdrop),
    ]
    frames += [(f"step{k}", square(tutorial_art.STEP_SIZE), draw) for k, draw in enumerate(tutorial_art.steps())]
    return frames


def render(size: tuple, draw) -> cairo.ImageSurface:
    surface, context = raster.new_surface(round(size[0] * SCALE), round(size[1] * SCALE))
    draw(context, (size[0] * SCALE, size[1] * SCALE))
    return surface


def bake(out_dir: Path) -> str:
    sheet = raster.Sheet(SHEET)
    for name, size, draw in pictures():
        sheet.add(raster.Frame(name, render(size, draw)))
    return sheet.write(out_dir)
