"""The figure list: checks tools/figures/catalogue.json and writes it to assets/catalogue.json, each
record with the pictures drawn from its pieces (`icon`, `icon_`, `WordTemplate`), with the outlines
of the basic shapes its pieces are drawn with in assets/outlines.json."""

import itertools
import math
import re
from pathlib import Path

from . import figure_art, geometry, jsonio, palette, paths
from .jsonio import ContentError

MAX_FIGURES = 40  # the length of the saved progress array
FIGURE_TYPES = {0: "ANIMAL", 1: "DECO", 2: "PROTA", 3: "VEHICLE"}
PIECES_PER_FIGURE = range(3, 11)
BOARD_SIZE = 1000
# The board is shown 680 px wide at 1280 x 800, and a finger cannot place a piece thinner than
# 48 px there (7 mm on a 10-inch tablet): 48 / 0.68 board units.
MIN_PIECE_WIDTH = 71
MIN_FIGURES_PER_SHAPE = 5
MAX_SHARED_FRACTION = 0.12  # of the smaller piece: a piece mostly covered by another cannot be tapped
COLOR = re.compile(r"#[0-9a-f]{6}")
RECORD_FIELDS = ("idx", "name", "type", "kind", "canFly", "size", "speed", "audio", "sfx", "pieces")
# A kind's world size is the side of a square as big as the box around its figures, in world
# units: the world is 550 high, and a figure must stay big enough to press and small enough to fit.
WORLD_SIZES = (20.0, 400.0)
# A figure's `size` scales its kind's world size: a big dog or a small car, never a kind apart.
SIZE_FACTORS = (0.5, 2.0)
OPTIONAL_FIELDS = ("face",)
FACE_FIELDS = ("x", "y", "w")
FACE_WIDTHS = (40.0, 400.0)
PIECE_FIELDS = ("shape", "color", "x", "y", "w", "h", "rotation")


def _is_number(value) -> bool:
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _check_fields(where: str, record: dict, fields: tuple, optional: tuple = ()) -> None:
    missing = [field for field in fields if field not in record]
    extra = [field for field in record if field not in fields + optional]
    if missing or extra:
        raise ContentError(f"{where}: missing fields {missing}, unknown fields {extra}")


def _check_piece(where: str, piece: dict) -> None:
    _check_fields(where, piece, PIECE_FIELDS)
    if piece["shape"] not in geometry.SHAPE_TYPES:
        raise ContentError(f"{where}: unknown shape {piece['shape']!r}")
    if not isinstance(piece["color"], str) or not COLOR.fullmatch(piece["color"]):
        raise ContentError(f"{where}: colour {piece['color']!r} is not #rrggbb in lower case")
    if piece["color"] not in palette.ALLOWED:
        raise ContentError(f"{where}: colour {piece['color']} is not one of the figure palette's")
    if not all(_is_number(piece[field]) for field in ("x", "y", "w", "h", "rotation")):
        raise ContentError(f"{where}: x, y, w, h and rotation must be numbers")
    if piece["shape"] in ("SQUARE", "CIRCLE") and piece["w"] != piece["h"]:
        raise ContentError(f"{where}: a {piece['shape'].lower()} needs w equal to h")
    width = geometry.min_width(geometry.outline(piece))
    if width < MIN_PIECE_WIDTH:
        raise ContentError(f"{where}: only {width:.0f} units across, thinner than {MIN_PIECE_WIDTH}")
    for x, y in geometry.outline(piece):
        if not (0 <= x <= BOARD_SIZE and 0 <= y <= BOARD_SIZE):
            raise ContentError(f"{where}: reaches outside the board at ({x:.0f}, {y:.0f})")


def _check_pieces_apart(where: str, pieces: list) -> None:
    outlines = [geometry.outline(piece) for piece in pieces]
    for (i, first), (j, second) in itertools.combinations(enumerate(outlines), 2):
        shared = geometry.overlap_area(first, second)
        smaller = min(geometry.area(first), geometry.area(second))
        if shared > MAX_SHARED_FRACTION * smaller:
            raise ContentError(
                f"{where}: pieces {i} and {j} share {100 * shared / smaller:.0f}% of the smaller one"
            )
    for (i, first), (j, second) in itertools.combinations(enumerate(pieces), 2):
        mirrored = geometry.is_mirrored_pair(first, second)
        if mirrored and first["color"] != second["color"]:
            raise ContentError(f"{where}: pieces {i} and {j} are a mirrored pair and need one colour")
        if not mirrored and first["color"] == second["color"]:
            raise ContentError(f"{where}: pieces {i} and {j} have the same colour but are no mirrored pair")


def _check_face(where: str, face) -> None:
    if not isinstance(face, dict):
        raise ContentError(f"{where}: face must be a record of x, y and w")
    _check_fields(f"{where} face", face, FACE_FIELDS)
    if not all(_in_range(face[field], (0, BOARD_SIZE)) for field in ("x", "y")):
        raise ContentError(f"{where}: face x and y must lie on the board")
    if not _in_range(face["w"], FACE_WIDTHS):
        raise ContentError(f"{where}: face w must be a number from {FACE_WIDTHS[0]:.0f} to {FACE_WIDTHS[1]:.0f}")


def _in_range(value, bounds: tuple) -> bool:
    return _is_number(value) and math.isfinite(value) and bounds[0] <= value <= bounds[1]


def _check_world_sizes(source: Path, world_sizes) -> None:
    if not isinstance(world_sizes, dict) or not world_sizes:
        raise ContentError(f"{source}: worldSizes must name each kind of figure with its size")
    for kind, size in world_sizes.items():
        if not _in_range(size, WORLD_SIZES):
            raise ContentError(f"{source}: worldSizes {kind!r} must be a number from {WORLD_SIZES[0]:.0f} to {WORLD_SIZES[1]:.0f}")


def world_size(catalogue: dict, figure: dict) -> float:
    """The figure's size in the world: the side of a square as big as the box around it."""
    return catalogue["worldSizes"][figure["kind"]] * figure["size"]


def _check_figure(source: Path, position: int, figure: dict, text_keys: set, world_sizes: dict) -> None:
    where = f"{source} figure {position}"
    _check_fields(where, figure, RECORD_FIELDS, OPTIONAL_FIELDS)
    if "face" in figure:
        _check_face(where, figure["face"])
    if not isinstance(figure["idx"], int) or figure["idx"] != position:
        raise ContentError(f"{where}: idx must equal its position in the list")
    if figure["name"] not in text_keys:
        raise ContentError(f"{where}: name key {figure['name']!r} has no text")
    if figure["type"] not in FIGURE_TYPES:
        raise ContentError(f"{where}: type must be one of {FIGURE_TYPES}")
    if not isinstance(figure["canFly"], bool):
        raise ContentError(f"{where}: canFly must be true or false")
    if not _is_number(figure["speed"]) or not math.isfinite(figure["speed"]):
        raise ContentError(f"{where}: speed must be a number")
    if not _in_range(figure["size"], SIZE_FACTORS):
        raise ContentError(f"{where}: size must be a number from {SIZE_FACTORS[0]} to {SIZE_FACTORS[1]}")
    if figure["kind"] not in world_sizes:
        raise ContentError(f"{where}: kind {figure['kind']!r} is not one of worldSizes")
    for field in ("audio", "sfx"):
        if not isinstance(figure[field], str) or not re.fullmatch(r"[a-z0-9_]+", figure[field]):
            raise ContentError(f"{where}: {field} must be a lower-case clip key")
    pieces = figure["pieces"]
    if not isinstance(pieces, list) or len(pieces) not in PIECES_PER_FIGURE:
        raise ContentError(f"{where}: needs {PIECES_PER_FIGURE.start} to {PIECES_PER_FIGURE.stop - 1} pieces")
    for index, piece in enumerate(pieces):
        _check_piece(f"{where} piece {index}", piece)
    _check_pieces_apart(where, pieces)


def validate(catalogue: dict, text_keys: set, source: Path = paths.FIGURES_FILE) -> None:
    """Raises ContentError naming the first fault of the figure list."""
    if catalogue.get("board") != {"width": BOARD_SIZE, "height": BOARD_SIZE}:
        raise ContentError(f"{source}: board must be {BOARD_SIZE} x {BOARD_SIZE}")
    figures = catalogue.get("data")
    if not isinstance(figures, list) or not 0 < len(figures) <= MAX_FIGURES:
        raise ContentError(f"{source}: 'data' must hold 1 to {MAX_FIGURES} figures")
    _check_world_sizes(source, catalogue.get("worldSizes"))
    for position, figure in enumerate(figures):
        _check_figure(source, position, figure, text_keys, catalogue["worldSizes"])
    for field in ("audio", "sfx"):
        keys = [figure[field] for figure in figures]
        if len(set(keys)) != len(keys):
            raise ContentError(f"{source}: two figures share one {field} clip")
    if not any(figure["canFly"] for figure in figures):
        raise ContentError(f"{source}: no figure flies")
    for shape in geometry.SHAPE_TYPES:
        users = sum(any(piece["shape"] == shape for piece in figure["pieces"]) for figure in figures)
        if users < MIN_FIGURES_PER_SHAPE:
            raise ContentError(f"{source}: only {users} figures use a {shape.lower()}, fewer than {MIN_FIGURES_PER_SHAPE}")


def bake(out_dir: Path, text_keys: set) -> dict:
    catalogue = jsonio.load(paths.FIGURES_FILE)
    validate(catalogue, text_keys)
    sizes = [world_size(catalogue, figure) for figure in catalogue["data"]]
    pictures = figure_art.bake(out_dir, catalogue["data"], sizes)
    records = [dict(figure, **drawn) for figure, drawn in zip(catalogue["data"], pictures)]
    jsonio.write(out_dir / "catalogue.json", dict(catalogue, data=records))
    jsonio.write(out_dir / "outlines.json", geometry.unit_outline_table())
    return catalogue
