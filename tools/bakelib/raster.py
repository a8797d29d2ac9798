"""Raster art with cairo: figures drawn from their pieces, and sprite sheets packed into PNG atlases
with frame tables in the JSON-hash sprite-sheet format.

Drawing space follows the board: y up. A `Canvas` turns it into cairo's y-down pixels.
"""

import math
from pathlib import Path

import cairo

from . import geometry, jsonio

OUTLINE_DARKEN = 0.62  # an outline is its fill's own hue, darker
HIGHLIGHT_LIGHTEN = 0.28


def hex_color(text: str) -> tuple:
    return tuple(int(text[i : i + 2], 16) / 255 for i in (1, 3, 5))


def darker(color: tuple, factor: float = OUTLINE_DARKEN) -> tuple:
    return tuple(c * factor for c in color)


def lighter(color: tuple, amount: float = HIGHLIGHT_LIGHTEN) -> tuple:
    return tuple(c + (1 - c) * amount for c in color)


def new_surface(width: int, height: int) -> tuple:
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(surface)
    context.set_antialias(cairo.ANTIALIAS_BEST)
    return surface, context


def y_up(context, height: float) -> None:
    """Makes y point up, with the origin at the bottom-left of a picture `height` pixels high."""
    context.translate(0, height)
    context.scale(1, -1)


def polygon(context, points: list) -> None:
    context.move_to(*points[0])
    for point in points[1:]:
        context.line_to(*point)
    context.close_path()


def rounded_rectangle(context, x: float, y: float, w: float, h: float, radius: float) -> None:
    radius = min(radius, w / 2, h / 2)
    context.new_sub_path()
    context.arc(x + w - radius, y + radius, radius, -math.pi / 2, 0)
    context.arc(x + w - radius, y + h - radius, radius, 0, math.pi / 2)
    context.arc(x + radius, y + h - radius, radius, math.pi / 2, math.pi)
    context.arc(x + radius, y + radius, radius, math.pi, 3 * math.pi / 2)
    context.close_path()


def fill_and_outline(context, fill: tuple, outline: tuple, width: float) -> None:
    context.set_source_rgb(*fill)
    context.fill_preserve()
    context.set_source_rgb(*outline)
    context.set_line_width(width)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.stroke()


def draw_pieces(context, pieces: list, outline_width: float, silhouette: tuple = None) -> None:
    """Draws a figure's pieces in board space (the caller sets the transform). Each piece gets a soft
    highlight on its upper half and an outline in its own hue; a silhouette draws every piece in one
    grey instead."""
    for piece in pieces:
        points = geometry.outline(piece)
        if silhouette:
            polygon(context, points)
            fill_and_outline(context, silhouette, darker(silhouette, 0.8), outline_width)
            continue
        color = hex_color(piece["color"])
        polygon(context, points)
        context.set_source_rgb(*color)
        context.fill()
        context.save()
        polygon(context, points)
        context.clip()
        top = max(y for _, y in points)
        bottom = min(y for _, y in points)
        shine = cairo.LinearGradient(0, top, 0, bottom)
        shine.add_color_stop_rgba(0, *lighter(color), 0.9)
        shine.add_color_stop_rgba(0.55, *color, 0)
        context.set_source(shine)
        context.paint()
        context.restore()
        polygon(context, points)
        context.set_source_rgb(*darker(color))
        context.set_line_width(outline_width)
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.stroke()


def bounds(pieces: list) -> tuple:
    """The box around every piece's outline in board space: (x0, y0, x1, y1)."""
    points = [point for piece in pieces for point in geometry.outline(piece)]
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


class Frame:
    """One picture of a sheet, with the part of it that holds any paint."""

    def __init__(self, name: str, surface, trim: tuple = None):
        self.name = name
        self.surface = surface
        width, height = surface.get_width(), surface.get_height()
        # trim: (x, y, w, h) in the picture's pixels, y from the top; the whole picture by default.
        self.trim = trim or (0, 0, width, height)
        self.source = (width, height)


class Sheet:
    """Frames packed row by row into one atlas, in the order they were added."""

    PADDING = 2
    MAX_WIDTH = 2048

    def __init__(self, name: str):
        self.name = name
        self.frames = []

    def add(self, frame: Frame) -> None:
        self.frames.append(frame)

    def write(self, out_dir: Path) -> str:
        """Writes `<name>.png` and `<name>.json` under out_dir; returns the table's asset name."""
        places, width, height = self._pack()
        atlas, context = new_surface(width, height)
        table = {}
        for frame, (x, y) in zip(self.frames, places):
            tx, ty, tw, th = frame.trim
            context.set_source_surface(frame.surface, x - tx, y - ty)
            context.rectangle(x, y, tw, th)
            context.fill()
            table[frame.name] = {
                "frame": {"x": x, "y": y, "w": tw, "h": th},
                "rotated": False,
                "trimmed": frame.trim != (0, 0, *frame.source),
                "spriteSourceSize": {"x": tx, "y": ty, "w": tw, "h": th},
                "sourceSize": {"w": frame.source[0], "h": frame.source[1]},
            }
        image = out_dir / f"{self.name}.png"
        image.parent.mkdir(parents=True, exist_ok=True)
        atlas.write_to_png(str(image))
        meta = {"image": image.name, "size": {"w": width, "h": height}, "scale": "1"}
        jsonio.write(out_dir / f"{self.name}.json", {"frames": table, "meta": meta})
        return self.name

    def _pack(self) -> tuple:
        """Places with a clear border round every frame, the atlas's edges included: a renderer
        that samples a texture coordinate of exactly 1 then reads the border, not past the end."""
        pad = self.PADDING
        places = []
        x = y = pad
        row_height = width = 0
        for frame in self.frames:
            w, h = frame.trim[2], frame.trim[3]
            if x > pad and x + w + pad > self.MAX_WIDTH:
                x, y, row_height = pad, y + row_height + pad, 0
            places.append((x, y))
            x += w + pad
            width = max(width, x)
            row_height = max(row_height, h)
        return places, width, y + row_height + pad
