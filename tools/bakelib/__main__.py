"""Entry point: python3 -m bakelib OUT_DIR WORK_DIR bakes every asset into OUT_DIR."""

import sys
from pathlib import Path

from . import app_icon, audio, catalogue, flags, interface, scenery, soundbanks, texts, voices
from .jsonio import ContentError


def _check_clip_names(out_dir: Path) -> None:
    """The sound manager tells clips apart by name alone, so no two files may share a stem."""
    stems = [clip.stem for clip in out_dir.rglob("*.ogg")]
    shared = sorted({stem for stem in stems if stems.count(stem) > 1})
    if shared:
        raise ContentError(f"clip names used by more than one file: {shared}")


def main(arguments: list) -> int:
    if len(arguments) != 2:
        print("usage: python3 -m bakelib OUT_DIR WORK_DIR", file=sys.stderr)
        return 2
    out_dir, work_dir = Path(arguments[0]), Path(arguments[1])
    try:
        rows = texts.bake(out_dir)
        by_key = texts.texts_by_key(rows)
        figures = catalogue.bake(out_dir, set(by_key))
        scenery.bake(out_dir)
        interface.bake(out_dir)
        work = audio.Workspace(work_dir)
        voices.bake(out_dir, work, by_key, figures)
        soundbanks.bake(out_dir, work, figures)
        flags.bake(out_dir)
        app_icon.bake(out_dir, figures)
        _check_clip_names(out_dir)
    except ContentError as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
