#!/usr/bin/env python3
"""Writes pictures for a review: headless screenshots of every screen in four languages (one
Latin, one CJK, Hindi and Russian) and a contact sheet of every figure of the catalogue.

    python3 tools/review_shots.py OUT_DIR [--game PATH_TO_little-shapes] [--languages en,de,...|all]

Uses the built game (by default build-ci/src/little-shapes) with a fresh data folder per language,
so every run starts as a first run. Needs python3-cairo for the contact sheet. Not part of the bake.
"""

import argparse
import math
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from bakelib import jsonio, paths, raster  # noqa: E402

# System languages as the device reports them: plain "zh" is no Simplified Chinese and plays English.
LANGUAGES = ("en", "zh-Hans", "hi", "ru")
# Every language the game speaks, for a review of the longest texts (--languages all).
ALL_LANGUAGES = ("es", "en", "pt", "zh-Hans", "ja", "ko", "fr", "it", "de", "ru", "tr", "hi")
# (picture, script lines that lead to it from the previous picture)
TOUR = (
    ("menu", ["wait 1"]),
    ("languages", ["tap LanguageButton", "wait 0.6"]),
    ("gate", ["key back", "wait 0.4", "tap OptionsButton", "wait 0.6"]),
    ("collection", ["key back", "wait 0.4", "tap PlayButton", "wait 1"]),
    ("puzzle", ["tap Card0", "wait 1.5", "drag Piece0 Slot0", "wait 3"]),
    ("world", ["key back", "wait 0.6", "key back", "wait 0.6", "tap WorldButton", "wait 2"]),
)
CELL, LABEL, COLUMNS = 220, 28, 8


def shoot(game: Path, language: str, out_dir: Path) -> list:
    lines = []
    for picture, steps in TOUR:
        lines += steps + [f"screenshot {out_dir / f'{language}_{picture}.png'}"]
    with tempfile.TemporaryDirectory() as data:
        script = Path(data) / "tour.txt"
        script.write_text("\n".join(lines) + "\n", encoding="utf-8")
        result = subprocess.run(
            [str(game), "--headless", "--data-dir", data, "--system-language", language, "--script", str(script)],
            capture_output=True, text=True,
        )
    problems = [result.stderr.strip()] if result.returncode != 0 else []
    return problems + [f"{language}: no {picture}" for picture, _ in TOUR if not (out_dir / f"{language}_{picture}.png").exists()]


def contact_sheet(out_path: Path) -> None:
    figures = jsonio.load(paths.FIGURES_FILE)["data"]
    rows = math.ceil(len(figures) / COLUMNS)
    surface, context = raster.new_surface(COLUMNS * CELL, rows * (CELL + LABEL))
    context.set_source_rgb(1, 1, 1)
    context.paint()
    for index, figure in enumerate(figures):
        x, y = (index % COLUMNS) * CELL, (index // COLUMNS) * (CELL + LABEL)
        context.save()
        context.translate(x, y + CELL)
        context.scale(CELL / 1000, -CELL / 1000)
        raster.draw_pieces(context, figure["pieces"], outline_width=8)
        context.restore()
        context.set_source_rgb(0.2, 0.2, 0.25)
        context.set_font_size(15)
        context.move_to(x + 8, y + CELL + 19)
        context.show_text(f"{index} {figure['name'].removeprefix('figure_')}")
    surface.write_to_png(str(out_path))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--game", type=Path, default=paths.REPO_DIR / "build-ci" / "src" / "little-shapes")
    parser.add_argument("--languages", default=",".join(LANGUAGES),
                        help='system languages, separated by commas, or "all" (default: %(default)s)')
    options = parser.parse_args()
    languages = ALL_LANGUAGES if options.languages == "all" else options.languages.split(",")
    options.out_dir.mkdir(parents=True, exist_ok=True)
    problems = []
    for language in languages:
        problems += shoot(options.game, language, options.out_dir)
    contact_sheet(options.out_dir / "figures.png")
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"pictures in {options.out_dir}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
