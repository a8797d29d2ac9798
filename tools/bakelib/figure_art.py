"""Each figure's pictures, drawn from its own puzzle pieces: its icon and locked icon, and its
animated world sprite sheet with the animations "idle", "walk", "action" and "stop".

Animals and characters wear their face (bakelib/faces.py) on the icon and in the world.

Writes sprites/icons.{png,json}, sprites/world/<figure name>.{png,json} and sprites/faces.{png,json},
and returns, per figure, the catalogue fields that name them (`icon`, `icon_`, `WordTemplate`, and
`face` for a figure with one).
"""

import math
from pathlib import Path

import cairo

from . import faces, raster

ICON_SIZE = 192
ICON_MARGIN = 16
LOCKED_FILL = (0.81, 0.85, 0.86)

FRAME_RATE = 10
HEADROOM = 0.3  # of the figure's height, above it, for jumps
SIDE_ROOM = 0.1  # of its width, on each side, for tilts
FEET = 0.3  # pieces whose middle is in this lowest part of the figure step when it walks

TYPE_DECO, TYPE_VEHICLE = 1, 3
# Seconds between two behaviour choices: long enough that a walk is seen as one.
CHANGE_STATE_TIME = {"ground": 2.5, "vehicle": 3.0, "deco": 3.5}


def _icon(pieces: list, face: dict = None, silhouette: tuple = None):
    surface, context = raster.new_surface(ICON_SIZE, ICON_SIZE)
    raster.y_up(context, ICON_SIZE)
    x0, y0, x1, y1 = raster.bounds(pieces)
    inner = ICON_SIZE - 2 * ICON_MARGIN
    scale = inner / max(x1 - x0, y1 - y0)
    context.translate(ICON_SIZE / 2, ICON_SIZE / 2)
    context.scale(scale, scale)
    context.translate(-(x0 + x1) / 2, -(y0 + y1) / 2)
    raster.draw_pieces(context, pieces, 3 / scale * 1.6, silhouette)
    if face and not silhouette:
        faces.draw(context, face, faces.ink_for(pieces, face))
    return surface


# A pose: how the whole figure moves (lift and squash about its bottom middle, tilt in degrees)
# and how far its feet step sideways, as fractions of its height and width.
def _pose(lift=0.0, squash=0.0, tilt=0.0, step=0.0):
    return {"lift": lift, "squash": squash, "tilt": tilt, "step": step}


def _cycle(count: int, make) -> list:
    return [make(2 * math.pi * k / count) for k in range(count)]


def _poses(kind: str, flies: bool) -> dict:
    """The frames of each animation, first animation first (the one a figure shows at the start)."""
    still = [_pose(), _pose(squash=0.01)]
    if kind == "vehicle":
        drive = _cycle(4, lambda a: _pose(lift=0.015 * abs(math.sin(a)), tilt=0.8 * math.sin(a)))
        return {
            "walk": drive,
            "idle": _cycle(4, lambda a: _pose(lift=0.006 * abs(math.sin(a)))),
            "action": [_pose(lift=h, tilt=t) for h, t in ((0, 0), (0.08, -4), (0.12, -5), (0.06, -2), (0, 0))],
            "stop": still,
        }
    if kind == "deco":
        # A decoration only sways or stands; its player still holds all four names, the walk and
        # the action being the stand and the sway again.
        sway = _cycle(6, lambda a: _pose(tilt=2.5 * math.sin(a), squash=0.01 * math.cos(a)))
        return {"idle": sway, "walk": still, "action": sway, "stop": still}
    hover = 0.04 if flies else 0.0
    return {
        "idle": _cycle(4, lambda a: _pose(lift=hover * (1 + math.sin(a)), squash=0.03 * math.sin(a))),
        "walk": _cycle(
            6,
            lambda a: _pose(lift=0.04 * abs(math.sin(a)) + hover, tilt=3 * math.sin(a), step=0.06 * math.sin(a)),
        ),
        "action": [
            _pose(lift=h, squash=s, tilt=t)
            for h, s, t in ((0, -0.08, 0), (0.12, 0.05, 6), (0.22, 0.03, 12), (0.25, 0, 0), (0.18, 0, -12), (0.06, 0.02, -6))
        ],
        "stop": [_pose(squash=0.05, tilt=-3), _pose(squash=0.06, tilt=3)],
    }


def _kind(figure: dict) -> str:
    return {TYPE_DECO: "deco", TYPE_VEHICLE: "vehicle"}.get(figure["type"], "ground")


def _stepped(pieces: list, box: tuple, step: float) -> list:
    """The pieces with the feet moved sideways: those left of the middle one way, right the other."""
    x0, y0, x1, y1 = box
    middle = (x0 + x1) / 2
    moved = []
    for piece in pieces:
        piece = dict(piece)
        if piece["y"] < y0 + FEET * (y1 - y0):
            piece["x"] += step * (x1 - x0) * (1 if piece["x"] < middle else -1)
        moved.append(piece)
    return moved


class _FrameLayout:
    """Where a figure stands in its untrimmed frame picture, and how big that picture is."""

    def __init__(self, pieces: list, world_size: float, face: dict = None):
        self.face = face
        self.ink = faces.ink_for(pieces, face) if face else None
        self.box = raster.bounds(pieces)
        x0, y0, x1, y1 = self.box
        # Sheet pixels are world units; the box around the figure is as big as a square of
        # world_size, so that a flat bus and a tall lighthouse compare by what they cover.
        self.scale = world_size / math.sqrt((x1 - x0) * (y1 - y0))
        self.figure_w = (x1 - x0) * self.scale
        self.figure_h = (y1 - y0) * self.scale
        self.width = math.ceil(self.figure_w * (1 + 2 * SIDE_ROOM))
        self.height = math.ceil(self.figure_h * (1 + HEADROOM)) + 4
        self.outline = 3 / self.scale

    def draw(self, pieces: list, pose: dict) -> raster.Frame:
        surface, context = raster.new_surface(self.width, self.height)
        raster.y_up(context, self.height)
        x0, y0, x1, _ = self.box
        context.translate(self.width / 2, 2 + pose["lift"] * self.figure_h)
        context.rotate(math.radians(pose["tilt"]))
        context.scale(1 - pose["squash"] / 2, 1 + pose["squash"])
        context.scale(self.scale, self.scale)
        context.translate(-(x0 + x1) / 2, -y0)
        posed = _stepped(pieces, self.box, pose["step"])
        trim = self._painted(context, posed)
        raster.draw_pieces(context, posed, self.outline)
        if self.face:
            faces.draw(context, self.face, self.ink)
        return raster.Frame("", surface, trim)

    def _painted(self, context, pieces: list) -> tuple:
        """The pixels the pieces cover (y from the top), from their outlines and the stroke."""
        points = [context.user_to_device(*p) for piece in pieces for p in raster.geometry.outline(piece)]
        pad = 3
        left = max(0, math.floor(min(x for x, _ in points)) - pad)
        top = max(0, math.floor(min(y for _, y in points)) - pad)
        right = min(self.width, math.ceil(max(x for x, _ in points)) + pad)
        bottom = min(self.height, math.ceil(max(y for _, y in points)) + pad)
        return (left, top, right - left, bottom - top)


def _world_sheet(out_dir: Path, figure: dict, world_size: float) -> dict:
    kind = _kind(figure)
    layout = _FrameLayout(figure["pieces"], world_size, figure.get("face"))
    sheet = raster.Sheet(f"sprites/world/{figure['name']}")
    animations = []
    for name, poses in _poses(kind, figure["canFly"]).items():
        start = len(sheet.frames)
        for number, pose in enumerate(poses):
            frame = layout.draw(figure["pieces"], pose)
            frame.name = f"{name}_{number}"
            sheet.add(frame)
        animations.append({"name": name, "start": start, "end": len(sheet.frames) - 1, "loops": 0})
    return {
        "sheet": sheet.write(out_dir),
        "size": [layout.width, layout.height],
        "frameRate": FRAME_RATE,
        "animations": animations,
        "isVehicle": kind == "vehicle",
        "isDeco": kind == "deco",
        "canFly": figure["canFly"],
        "speedScale": figure["speed"],
        "changeStateTime": CHANGE_STATE_TIME[kind],
    }


def bake(out_dir: Path, figures: list, world_sizes: list) -> list:
    """Draws every figure's pictures, its world sheet at its world size (units, the side of a
    square as big as the box around it); returns the catalogue fields of each, in order."""
    icons = raster.Sheet("sprites/icons")
    face_fields = faces.bake(out_dir, figures)
    fields = []
    for figure, world_size in zip(figures, world_sizes):
        name = figure["name"]
        icons.add(raster.Frame(name, _icon(figure["pieces"], figure.get("face"))))
        icons.add(raster.Frame(f"{name}_locked", _icon(figure["pieces"], silhouette=LOCKED_FILL)))
        drawn = {
            "icon": {"sheet": "sprites/icons", "frame": name},
            "icon_": {"sheet": "sprites/icons", "frame": f"{name}_locked"},
            "WordTemplate": _world_sheet(out_dir, figure, world_size),
        }
        if name in face_fields:
            drawn["face"] = face_fields[name]
        fields.append(drawn)
    icons.write(out_dir)
    return fields
