#!/usr/bin/env python3
"""Checks that the touching pieces of every figure, and the buttons shown side by side, stay apart
for viewers with the common red-green colour-vision deficiencies, and prints the result.

Each colour is passed through the protanopia and deuteranopia simulations of Machado, Oliveira
and Fernandes (2009, full severity, on linear RGB) and compared in CIELAB (CIE76 colour
difference). Two pieces touch when they overlap or come within a few board units; mirrored
pairs share a colour by design and are left out. Not part of the bake:

    python3 tools/colour_check.py [--threshold DELTA_E]

Exit status 1 when some touching pair or some pair of neighbouring buttons falls under the
threshold in some vision.
"""

import argparse
import itertools
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from bakelib import button_art, geometry, jsonio, palette, paths  # noqa: E402

TOUCH_GAP = 6  # board units
VISIONS = {
    "normal": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": (
        (0.152286, 1.052583, -0.204868),
        (0.114503, 0.786281, 0.099216),
        (-0.003882, -0.048116, 1.051998),
    ),
    "deuteranopia": (
        (0.367322, 0.860646, -0.227968),
        (0.280085, 0.672501, 0.047413),
        (-0.011820, 0.042940, 0.968881),
    ),
}


def _linear(channel: float) -> float:
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def _lab(linear_rgb: tuple) -> tuple:
    r, g, b = (min(1.0, max(0.0, c)) for c in linear_rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116

    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def seen(colour: str, vision: str) -> tuple:
    linear = [_linear(c / 255) for c in palette.rgb(colour)]
    matrix = VISIONS[vision]
    return _lab(tuple(sum(m * c for m, c in zip(row, linear)) for row in matrix))


def difference(first: str, second: str, vision: str) -> float:
    return sum((a - b) ** 2 for a, b in zip(seen(first, vision), seen(second, vision))) ** 0.5


def touching_pairs(figure: dict):
    pieces = figure["pieces"]
    outlines = [geometry.outline(piece) for piece in pieces]
    for i, j in itertools.combinations(range(len(pieces)), 2):
        if geometry.is_mirrored_pair(pieces[i], pieces[j]):
            continue
        if geometry.touch(outlines[i], outlines[j], TOUCH_GAP):
            yield i, j


def colour_pairs(figures: list):
    """(what, first colour, second colour) for every pair that must stay apart."""
    for figure in figures:
        for i, j in touching_pairs(figure):
            first, second = figure["pieces"][i]["color"], figure["pieces"][j]["color"]
            yield f"{figure['name']} pieces {i} and {j} ({first}, {second})", first, second
    for group in button_art.SIDE_BY_SIDE:
        for a, b in itertools.combinations(group, 2):
            first, second = button_art.FACES[a], button_art.FACES[b]
            yield f"buttons {a} and {b} ({first}, {second})", first, second


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--threshold", type=float, default=10.0, help="smallest CIE76 difference allowed")
    threshold = parser.parse_args().threshold
    figures = jsonio.load(paths.FIGURES_FILE)["data"]
    worst = {vision: (float("inf"), "") for vision in VISIONS}
    faults = []
    for where, first, second in colour_pairs(figures):
        for vision in VISIONS:
            delta = difference(first, second, vision)
            if delta < worst[vision][0]:
                worst[vision] = (delta, where)
            if delta < threshold:
                faults.append(f"{vision}: {where} differ by only {delta:.1f}")
    for vision, (delta, where) in worst.items():
        print(f"{vision:>12}: closest pair differs by {delta:.1f} ({where})")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} pairs under {threshold}" if faults else f"every pair differs by {threshold} or more")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
