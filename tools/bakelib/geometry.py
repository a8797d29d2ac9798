"""Outlines of the basic shapes in board space, and the measures the catalogue checks are made of.

Board space is 1000 x 1000 units with y up. A piece is given by its centre, the width and height of
its box before rotation, and a rotation in degrees (counter-clockwise, as y is up). Every outline is
listed clockwise, starting at its topmost (then leftmost) vertex of the unrotated shape, so that
side k of a traced outline runs from vertex k to vertex k + 1.
"""

import math

# The game's numbering of the basic shapes; 0 ("UNKNOW") is never a piece.
SHAPE_TYPES = {
    "TRIANGLE": 1,
    "SQUARE": 2,
    "RECTANGLE": 3,
    "DIAMOND": 4,
    "PENTAGON": 5,
    "HEXAGON": 6,
    "CIRCLE": 7,
}

CIRCLE_STEPS = 64


def _regular_pentagon():
    raw = [(math.cos(math.radians(90 - 72 * k)), math.sin(math.radians(90 - 72 * k))) for k in range(5)]
    xs = [x for x, _ in raw]
    ys = [y for _, y in raw]
    width, height = max(xs) - min(xs), max(ys) - min(ys)
    mid_x, mid_y = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    return [((x - mid_x) / width, (y - mid_y) / height) for x, y in raw]


def _ellipse():
    return [
        (0.5 * math.sin(2 * math.pi * k / CIRCLE_STEPS), 0.5 * math.cos(2 * math.pi * k / CIRCLE_STEPS))
        for k in range(CIRCLE_STEPS)
    ]


# Outlines in the unit box [-0.5, 0.5] x [-0.5, 0.5]; the circle is sampled (it has one side).
UNIT_OUTLINES = {
    "TRIANGLE": [(0.0, 0.5), (0.5, -0.5), (-0.5, -0.5)],
    "SQUARE": [(-0.5, 0.5), (0.5, 0.5), (0.5, -0.5), (-0.5, -0.5)],
    "RECTANGLE": [(-0.5, 0.5), (0.5, 0.5), (0.5, -0.5), (-0.5, -0.5)],
    "DIAMOND": [(0.0, 0.5), (0.5, 0.0), (0.0, -0.5), (-0.5, 0.0)],
    "PENTAGON": _regular_pentagon(),
    "HEXAGON": [(-0.25, 0.5), (0.25, 0.5), (0.5, 0.0), (0.25, -0.5), (-0.25, -0.5), (-0.5, 0.0)],
    "CIRCLE": _ellipse(),
}


def unit_outline_table() -> dict:
    """Every outline of the unit box, by shape name in the game's numbering order: the game draws
    its boards and traces its sides from this table, so the checks here and the game cannot
    disagree about a shape."""
    return {name: [[x, y] for x, y in UNIT_OUTLINES[name]] for name in SHAPE_TYPES}


def outline(piece: dict) -> list:
    """The piece's outline in board space, clockwise."""
    angle = math.radians(piece["rotation"])
    cos_a, sin_a = math.cos(angle), math.sin(angle)
    points = []
    for ux, uy in UNIT_OUTLINES[piece["shape"]]:
        x, y = ux * piece["w"], uy * piece["h"]
        points.append((piece["x"] + x * cos_a - y * sin_a, piece["y"] + x * sin_a + y * cos_a))
    return points


def _signed_area(polygon: list) -> float:
    """Shoelace area: positive for a counter-clockwise polygon, negative for a clockwise one."""
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1])) / 2


def area(polygon: list) -> float:
    return abs(_signed_area(polygon))


def _clip(subject: list, edge_start, edge_end, inside_sign: float) -> list:
    (ax, ay), (bx, by) = edge_start, edge_end

    def side(point):
        return inside_sign * ((bx - ax) * (point[1] - ay) - (by - ay) * (point[0] - ax))

    result = []
    for current, following in zip(subject, subject[1:] + subject[:1]):
        s_cur, s_next = side(current), side(following)
        if s_cur >= 0:
            result.append(current)
        if (s_cur >= 0) != (s_next >= 0):
            t = s_cur / (s_cur - s_next)
            result.append((current[0] + t * (following[0] - current[0]), current[1] + t * (following[1] - current[1])))
    return result


def overlap_area(first: list, second: list) -> float:
    """Area shared by two convex polygons (every basic shape is convex)."""
    inside_sign = 1.0 if _signed_area(second) > 0 else -1.0
    clipped = first
    for start, end in zip(second, second[1:] + second[:1]):
        if not clipped:
            return 0.0
        clipped = _clip(clipped, start, end, inside_sign)
    return area(clipped) if len(clipped) >= 3 else 0.0


def min_width(polygon: list) -> float:
    """The narrowest extent of a convex polygon: how thin it is across its thinnest direction.

    For a convex polygon the narrowest direction is always perpendicular to one of its edges.
    """
    narrowest = math.inf
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        length = math.hypot(x1 - x0, y1 - y0)
        if length == 0:
            continue
        farthest = max(abs((x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)) / length for x, y in polygon)
        narrowest = min(narrowest, farthest)
    return narrowest


def _point_to_segment(point, start, end) -> float:
    (px, py), (ax, ay), (bx, by) = point, start, end
    dx, dy = bx - ax, by - ay
    length_sq = dx * dx + dy * dy
    t = 0.0 if length_sq == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length_sq))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def _bounds(polygon: list) -> tuple:
    xs = [x for x, _ in polygon]
    ys = [y for _, y in polygon]
    return min(xs), min(ys), max(xs), max(ys)


def touch(first: list, second: list, gap: float) -> bool:
    """True when two convex polygons overlap or come within `gap` of each other."""
    a, b = _bounds(first), _bounds(second)
    if a[0] > b[2] + gap or b[0] > a[2] + gap or a[1] > b[3] + gap or b[1] > a[3] + gap:
        return False
    if overlap_area(first, second) > 0:
        return True
    for points, edges in ((first, second), (second, first)):
        for point in points:
            for start, end in zip(edges, edges[1:] + edges[:1]):
                if _point_to_segment(point, start, end) <= gap:
                    return True
    return False


def is_mirrored_pair(first: dict, second: dict) -> bool:
    """Two ears, two wheels: the same piece reflected across a vertical line."""
    if first["shape"] != second["shape"] or (first["w"], first["h"]) != (second["w"], second["h"]):
        return False
    if abs(first["y"] - second["y"]) > 0.5 or first["x"] == second["x"]:
        return False
    return first["shape"] == "CIRCLE" or (first["rotation"] + second["rotation"]) % 360 == 0
