"""The friendly faces of the animals and characters: two eyes with a glint and a smile, drawn
over the figure's head. Each figure that has one gives its `face` in board units: the middle
(`x`, `y`) and the width `w`.

The world sprites and the unlocked icon wear the face always. The puzzle board shows it only once
the figure is finished, so the puzzle stays one of shapes: for that the face is also drawn alone,
into sprites/faces.{png,json}, one frame per figure (named as the figure), one pixel per board
unit.
"""

import math
from pathlib import Path

import cairo

from . import raster

INK = (0.13, 0.12, 0.16)
PALE_INK = (0.97, 0.96, 0.92)  # on a dark head
GLINT = (1.0, 1.0, 1.0)
DARK = 0.3  # relative luminance below which a head takes the pale ink
# As fractions of the face's width: where the eyes sit and how big they are, and the smile.
EYE_APART = 0.22
EYE_HEIGHT = 0.1
EYE_WIDTH = 0.085
EYE_TALL = 0.11
SMILE_DROP = 0.02
SMILE_RADIUS = 0.2
SMILE_WIDTH = 0.06
SMILE_OPENING = math.radians(55)  # of the arc, each side of straight down
MARGIN = 4  # pixels of room round a face drawn alone


def _luminance(color: tuple) -> float:
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in color]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def ink_for(pieces: list, face: dict) -> tuple:
    """Dark ink, or pale ink on a dark head: the head is the piece whose middle is nearest."""
    head = min(pieces, key=lambda p: math.hypot(p["x"] - face["x"], p["y"] - face["y"]))
    return PALE_INK if _luminance(raster.hex_color(head["color"])) < DARK else INK


def draw(context, face: dict, ink: tuple = INK) -> None:
    """Draws the face in board units (y up) on the context."""
    x, y, w = face["x"], face["y"], face["w"]
    context.save()
    for side in (-1, 1):
        context.save()
        context.translate(x + side * EYE_APART * w, y + EYE_HEIGHT * w)
        context.scale(EYE_WIDTH * w, EYE_TALL * w)
        context.arc(0, 0, 1, 0, 2 * math.pi)
        context.restore()
        context.set_source_rgb(*ink)
        context.fill()
        context.arc(x + side * EYE_APART * w + 0.03 * w, y + EYE_HEIGHT * w + 0.04 * w, 0.028 * w, 0, 2 * math.pi)
        context.set_source_rgb(*(GLINT if ink is INK else INK))
        context.fill()
    # y is up: straight down is -pi/2, and the arc runs from its left end to its right end.
    down = -math.pi / 2
    context.arc(x, y + SMILE_RADIUS * w - SMILE_DROP * w, SMILE_RADIUS * w, down - SMILE_OPENING, down + SMILE_OPENING)
    context.set_line_width(SMILE_WIDTH * w)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_source_rgb(*ink)
    context.stroke()
    context.restore()


def box(face: dict) -> tuple:
    """The part of the board the face covers: (x0, y0, x1, y1)."""
    x, y, w = face["x"], face["y"], face["w"]
    half = w / 2
    return x - half, y - half, x + half, y + half


def _alone(face: dict, ink: tuple) -> raster.Frame:
    x0, y0, x1, y1 = box(face)
    size = math.ceil(x1 - x0) + 2 * MARGIN
    surface, context = raster.new_surface(size, size)
    raster.y_up(context, size)
    context.translate(MARGIN - x0, MARGIN - y0)
    draw(context, face, ink)
    return raster.Frame("", surface)


def bake(out_dir: Path, figures: list) -> dict:
    """Draws each face alone; returns, per figure name with a face, its catalogue field: the
    frame and the board rectangle it covers (`x`, `y` its middle, `w`, `h`)."""
    sheet = raster.Sheet("sprites/faces")
    fields = {}
    for figure in figures:
        face = figure.get("face")
        if not face:
            continue
        frame = _alone(face, ink_for(figure["pieces"], face))
        frame.name = figure["name"]
        sheet.add(frame)
        side = frame.surface.get_width()
        fields[figure["name"]] = {"sheet": "sprites/faces", "frame": figure["name"],
                                  "x": face["x"], "y": face["y"], "w": side, "h": side}
    sheet.write(out_dir)
    return fields
