#!/usr/bin/env python3
"""Writes pictures for a review: headless screenshots of every screen in four languages (one
Latin, one CJK, Hindi and Russian) and a contact sheet of every figure of the catalogue.

    python3 tools/review_shots.py OUT_DIR [--game PATH_TO_little-shapes] [--languages en,de,...|all]

Uses the built game (by default build-ci/src/little-shapes) with a fresh data folder per language:
a first run walks the tutorial's ten steps, then later runs show the menu, the languages, the gate,
the options (the gate answered), the collection, a puzzle and the world. The yes/no popup has no
picture: nothing in the game opens it yet. Needs python3-cairo for the contact sheet. Not part of
the bake.
"""

import argparse
import math
import re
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
# The cat's five pieces, each to the slot of the same number.
BUILD_THE_CAT = [line for i in range(5) for line in (f"drag Tray/Piece{i} Board/Slot{i}", "wait 0.5")]
# A first run: the tutorial's ten steps, walked through as a child would, each step its picture.
# (picture, script lines that lead to it from the previous picture)
FIRST_RUN = (
    ("tutorial0", ["wait 1"]),
    ("tutorial1", ["tap Step0/Next", "wait 0.2"]),
    ("tutorial2", ["tap PlayButton", "wait 0.5"]),
    ("tutorial3", ["tap Card0", "wait 1"]),
    ("tutorial4", ["tap Step3/Next", "wait 0.2"]),
    # Long enough for a voiced language to name all five pieces, count their sides and the cat.
    ("tutorial5", BUILD_THE_CAT + ["wait 20"]),
    ("tutorial6", ["tap ShapePage/BackButton", "wait 0.5"]),
    ("tutorial7", ["tap ShapeList/BackButton", "wait 0.5"]),
    ("tutorial8", ["tap WorldButton", "wait 1"]),
    ("tutorial9", ["tap Step8/Next", "wait 0.2"]),
    ("tutorial_done", ["drag Palette/Row/Item0 WordContainer 1", "wait 2", "press WordContainer/Figure0",
                       "wait 0.4", "move Trash", "release Trash", "wait 1"]),
)
# Every later run opens the grown-ups' gate the same way, so a seeded run asks the same question.
OPEN_THE_GATE = (
    ("menu", ["wait 1"]),
    ("languages", ["tap LanguageButton", "wait 0.6"]),
    ("gate", ["key back", "wait 0.4", "tap OptionsButton", "wait 0.6"]),
)
SEED = 7
CELL, LABEL, COLUMNS = 220, 28, 8


def after_the_gate(answer: int) -> tuple:
    return (
        ("options", [f'type "{answer}"', "key enter", "wait 0.6"]),
        ("collection", ["key back", "wait 0.4", "tap PlayButton", "wait 1"]),
        ("puzzle", ["tap Card0", "wait 1.5", "drag Piece0 Slot0", "wait 3"]),
        ("world", ["key back", "wait 0.6", "key back", "wait 0.6", "tap WorldButton", "wait 2"]),
    )


def solve(question: str) -> int:
    """The answer a grown-up types to "( 7 + 5 ) - 3 = " and its kin."""
    b, inner, c, outer, d = re.findall(r"\d+|[-+x]", question)
    bracket = int(b) + int(c) if inner == "+" else int(b) - int(c)
    return {"+": bracket + int(d), "-": bracket - int(d), "x": bracket * int(d)}[outer]


class Shooter:
    """Plays tours of one language on one data folder, which keeps what each run saved."""

    def __init__(self, game: Path, language: str, out_dir: Path, data: Path):
        self.game, self.language, self.out_dir, self.data = game, language, out_dir, data
        self.problems = []

    def picture(self, name: str) -> Path:
        return self.out_dir / f"{self.language}_{name}.png"

    def play(self, tour: tuple, after: list = ()) -> None:
        lines = []
        for name, steps in tour:
            # A picture left from an earlier review must not pass for one this run failed to take.
            self.picture(name).unlink(missing_ok=True)
            lines += steps + [f"screenshot {self.picture(name)}"]
        script = self.data / "tour.txt"
        script.write_text("\n".join(lines + list(after)) + "\n", encoding="utf-8")
        result = subprocess.run(
            [str(self.game), "--headless", "--data-dir", str(self.data), "--system-language", self.language,
             "--seed", str(SEED), "--script", str(script)],
            capture_output=True, text=True,
        )
        if result.returncode != 0:
            self.problems.append(f"{self.language}: {result.stderr.strip()}")
        self.problems += [f"{self.language}: no {name}" for name, _ in tour if not self.picture(name).exists()]


def shoot(game: Path, language: str, out_dir: Path) -> list:
    with tempfile.TemporaryDirectory() as data:
        shooter = Shooter(game, language, out_dir, Path(data))
        shooter.play(FIRST_RUN)
        question_file = Path(data) / "gate.json"
        shooter.play(OPEN_THE_GATE, [f"dump {question_file}"])
        gate = jsonio.load(question_file) if question_file.exists() else []
        question = next((node.get("text", "") for node in gate if node["path"].endswith("/ProblemText")), "")
        try:
            answer = solve(question)
        except ValueError:
            return shooter.problems + [f"{language}: the gate asked no question it can answer: {question!r}"]
        shooter.play(OPEN_THE_GATE + after_the_gate(answer))
        return shooter.problems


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
