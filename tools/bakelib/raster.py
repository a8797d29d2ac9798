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
    """Draws a figure's pieces in board space (the caller sets the transform). Each piece gets the
    light of `light_piece` and an outline in its own hue; a silhouette draws every piece in one grey
    instead."""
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
        light_piece(context, points, min(piece["w"], piece["h"]))
        polygon(context, points)
        context.set_source_rgb(*darker(color))
        context.set_line_width(outline_width)
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.stroke()


# The light on a piece, the same as the game's on its boards and trays: a white glow from the
# corner nearest the upper left, gone before the middle, and a rim darkening the sides turned away.
TOWARDS_LIGHT = (-math.sqrt(0.5), math.sqrt(0.5))  # y up
GLOW_ALPHA = 0.45
GLOW_REACH = 0.6  # of the piece's depth along the light
RIM_ALPHA = 0.22  # where a side faces straight away from the light
RIM_WIDTH = 0.12  # of the piece's smaller side
RIM_SHARE_OF_INRADIUS = 0.45


def _dot(a: tuple, b: tuple) -> float:
    return a[0] * b[0] + a[1] * b[1]


def _outward_normals(points: list, middle: tuple) -> list:
    normals = []
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        length = math.hypot(bx - ax, by - ay)
        normal = ((by - ay) / length, (ax - bx) / length)
        if _dot(normal, ((ax + bx) / 2 - middle[0], (ay + by) / 2 - middle[1])) < 0:
            normal = (-normal[0], -normal[1])
        normals.append(normal)
    return normals


def _inset_corner(corner: tuple, before: tuple, after: tuple, depth: float) -> tuple:
    """Where the two sides meeting at a corner cross once each is moved `depth` inwards."""
    det = before[0] * after[1] - before[1] * after[0]
    if abs(det) < 1e-4:
        return corner[0] - after[0] * depth, corner[1] - after[1] * depth
    h_before = _dot(before, corner) - depth
    h_after = _dot(after, corner) - depth
    return (h_before * after[1] - h_after * before[1]) / det, (before[0] * h_after - after[0] * h_before) / det


def light_piece(context, points: list, smaller_side: float) -> None:
    """Lays the light over a convex piece already filled, inside its outline."""
    context.save()
    polygon(context, points)
    context.clip()
    reach = [_dot(p, TOWARDS_LIGHT) for p in points]
    nearest, depth = max(reach), max(reach) - min(reach)
    start = (TOWARDS_LIGHT[0] * nearest, TOWARDS_LIGHT[1] * nearest)
    end_at = nearest - depth * GLOW_REACH
    glow = cairo.LinearGradient(*start, TOWARDS_LIGHT[0] * end_at, TOWARDS_LIGHT[1] * end_at)
    glow.add_color_stop_rgba(0, 1, 1, 1, GLOW_ALPHA)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    context.set_source(glow)
    context.paint()

    count = len(points)
    middle = (sum(x for x, _ in points) / count, sum(y for _, y in points) / count)
    normals = _outward_normals(points, middle)
    inradius = min(_dot(n, (p[0] - middle[0], p[1] - middle[1])) for n, p in zip(normals, points))
    width = min(RIM_WIDTH * smaller_side, RIM_SHARE_OF_INRADIUS * inradius)
    if width > 0:
        inner = [_inset_corner(points[k], normals[k - 1], normals[k], width) for k in range(count)]
        rim = cairo.MeshPattern()
        for k in range(count):
            following = (k + 1) % count
            shade = RIM_ALPHA * min(max(0.5 - 0.5 * _dot(normals[k], TOWARDS_LIGHT), 0), 1)
            rim.begin_patch()
            rim.move_to(*points[k])
            for corner in (points[following], inner[following], inner[k]):
                rim.line_to(*corner)
            for index, alpha in enumerate((shade, shade, 0, 0)):
                rim.set_corner_color_rgba(index, 0, 0, 0, alpha)
            rim.end_patch()
        context.set_source(rim)
        context.paint()
    context.restore()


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
    """Frames packed tightly into one atlas; its table lists them in the order they were added."""

    PADDING = 2
    MAX_SIDE = 2048  # pixels, both ways: a texture every target device takes
    WIDTH_STEP = 16  # the atlas widths tried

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
        that samples a texture coordinate of exactly 1 then reads the border, not past the end.
        Of the atlas widths tried, the one with the smallest area wins, kept within MAX_SIDE
        both ways where it can: an atlas costs its whole area in memory, empty corners too."""
        pad = self.PADDING
        sizes = [(frame.trim[2] + pad, frame.trim[3] + pad) for frame in self.frames]
        narrowest = max(w for w, _ in sizes) + pad
        best = None
        for width in range(narrowest, max(narrowest, self.MAX_SIDE) + 1, self.WIDTH_STEP):
            places, height = _skyline(sizes, width - pad)
            used_width = pad + max(x + w for (x, _), (w, _) in zip(places, sizes))
            # Too tall for the texture size every target device takes counts as worse than any fit.
            cost = (pad + height > self.MAX_SIDE, used_width * (pad + height))
            if best is None or cost < best[0]:
                best = (cost, places, used_width, pad + height)
        _, places, width, height = best
        return [(x + pad, y + pad) for x, y in places], width, height


def _skyline(sizes: list, width: int) -> tuple:
    """Bottom-left skyline packing into `width`: tallest boxes first, each where its top ends
    lowest (then leftmost). Returns each box's place, in the order given, and the height used."""
    skyline = [(0, width, 0)]  # (x, w, y): the top of what is packed, left to right
    places = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i)):
        w, h = sizes[index]
        best = None
        for start in range(len(skyline)):
            x = skyline[start][0]
            if x + w > width:
                break
            y = max(top for left, span, top in skyline[start:] if left < x + w)
            if best is None or (y + h, x) < (best[1] + h, best[0]):
                best = (x, y)
        x, y = best
        places[index] = (x, y)
        skyline = _raised(skyline, x, w, y + h)
    return places, max(y + h for (_, y), (_, h) in zip(places, sizes))


def _raised(skyline: list, x: int, w: int, top: int) -> list:
    """The skyline with [x, x + w) raised to `top`, neighbours of equal height merged."""
    pieces = []
    for left, span, y in skyline:
        right = left + span
        if left < x:
            pieces.append((left, min(right, x) - left, y))
        if right > x + w:
            start = max(left, x + w)
            pieces.append((start, right - start, y))
    pieces.append((x, w, top))
    merged = []
    for left, span, y in sorted(pieces):
        if merged and merged[-1][2] == y and merged[-1][0] + merged[-1][1] == left:
            merged[-1] = (merged[-1][0], merged[-1][1] + span, y)
        else:
            merged.append((left, span, y))
    return merged
