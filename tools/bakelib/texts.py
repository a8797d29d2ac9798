"""The translation table: reads tools/texts/*.json and writes assets/languages.json."""

from dataclasses import dataclass
from pathlib import Path

from . import jsonio, paths
from .jsonio import ContentError

# In the order of the game's language numbers 1 to 12; "tk" is the game's code for Turkish.
LANGUAGES = ("es", "en", "pt", "zh", "ja", "ko", "fr", "it", "de", "ru", "tk", "hi")
AUTHORING_LANGUAGE = "en"


@dataclass(frozen=True)
class Row:
    group: str
    string_id: str
    texts: dict  # language code -> text


def _check_key(source: Path, key) -> str:
    if not isinstance(key, str) or not key or key != key.lower() or key.strip() != key:
        raise ContentError(f"{source}: key {key!r} must be a non-empty lower-case identifier")
    return key


def _check_text(source: Path, key: str, language: str, text) -> str:
    if not isinstance(text, str) or not text.strip():
        raise ContentError(f"{source}: '{key}' has no text for '{language}'")
    if text != text.strip():
        raise ContentError(f"{source}: '{key}' in '{language}' has white space around it")
    # A hand-set line break ends one line and starts the next: nothing may hang on either side.
    if any(line != line.strip() or not line for line in text.split("\n")):
        raise ContentError(f"{source}: '{key}' in '{language}' has an empty line or white space at a line break")
    return text


def _translated_row(source: Path, group: str, entry: dict) -> Row:
    key = _check_key(source, entry.get("stringId"))
    extra = set(entry) - {"stringId", *LANGUAGES}
    if extra:
        raise ContentError(f"{source}: '{key}' has unknown fields {sorted(extra)}")
    texts = {lang: _check_text(source, key, lang, entry.get(lang)) for lang in LANGUAGES}
    return Row(group, key, texts)


def _rows_of_file(source: Path) -> list:
    content = jsonio.load(source)
    group = content.get("group")
    if not isinstance(group, str) or not group:
        raise ContentError(f"{source}: missing 'group'")
    extra = set(content) - {"group", "rows"}
    if extra:
        raise ContentError(f"{source}: unknown fields {sorted(extra)}")
    return [_translated_row(source, group, entry) for entry in content.get("rows", [])]


def load_rows(texts_dir: Path = paths.TEXTS_DIR) -> list:
    rows = []
    seen = {}
    for source in sorted(texts_dir.glob("*.json")):
        for row in _rows_of_file(source):
            if row.string_id in seen:
                raise ContentError(f"{source}: '{row.string_id}' is already defined in {seen[row.string_id]}")
            seen[row.string_id] = source.name
            rows.append(row)
    if not rows:
        raise ContentError(f"{texts_dir}: no texts found")
    return rows


def texts_by_key(rows: list) -> dict:
    return {row.string_id: row.texts for row in rows}


def _language_record(rows: list, language: str) -> dict:
    return {
        "languageId": language,
        "translations": [
            {"grougId": row.group, "stringId": row.string_id, "translation": row.texts[language]}
            for row in rows
        ],
    }


def build_table(rows: list) -> dict:
    return {
        "nextStringId": len(rows),
        "OriginalText": _language_record(rows, AUTHORING_LANGUAGE),
        "Languages": [_language_record(rows, language) for language in LANGUAGES],
    }


def bake(out_dir: Path) -> list:
    rows = load_rows()
    jsonio.write(out_dir / "languages.json", build_table(rows))
    return rows
