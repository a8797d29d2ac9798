"""JSON reading and byte-stable JSON writing."""

import json
from pathlib import Path


class ContentError(Exception):
    """A source file is malformed or inconsistent; the message names the file and the fault."""


def load(path: Path):
    try:
        with open(path, encoding="utf-8") as source:
            return json.load(source)
    except (OSError, json.JSONDecodeError) as error:
        raise ContentError(f"{path}: {error}") from error


def write(path: Path, value) -> None:
    """Writes UTF-8 JSON with a fixed layout, so that the same value always gives the same bytes."""
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(value, ensure_ascii=False, indent=2) + "\n"
    path.write_text(text, encoding="utf-8")
