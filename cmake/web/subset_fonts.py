#!/usr/bin/python3
"""Writes the fonts a bundled build carries: each face cut down to the characters of the texts
shown in it, from the machine's Noto fonts.

usage: subset_fonts.py ASSETS_DIR OUT_DIR
Writes OUT_DIR/<family without spaces>-<Regular|Bold>.otf, the names the game looks for.
"""
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

NOTO = pathlib.Path("/usr/share/fonts")
# family -> (regular file, bold file, index in a collection)
FACES = {
    "Noto Sans": ("truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSans-Bold.ttf", 0),
    "Noto Sans Devanagari": ("truetype/noto/NotoSansDevanagari-Regular.ttf",
                             "truetype/noto/NotoSansDevanagari-Bold.ttf", 0),
    "Noto Sans CJK JP": ("opentype/noto/NotoSansCJK-Regular.ttc",
                         "opentype/noto/NotoSansCJK-Bold.ttc", 0),
    "Noto Sans CJK KR": ("opentype/noto/NotoSansCJK-Regular.ttc",
                         "opentype/noto/NotoSansCJK-Bold.ttc", 1),
    "Noto Sans CJK SC": ("opentype/noto/NotoSansCJK-Regular.ttc",
                         "opentype/noto/NotoSansCJK-Bold.ttc", 2),
}
# The language codes each face shows, as the game's font choice picks them.
FACE_OF_LANGUAGE = {"zh": "Noto Sans CJK SC", "ja": "Noto Sans CJK JP",
                    "ko": "Noto Sans CJK KR", "hi": "Noto Sans Devanagari"}
# Digits, Latin letters and punctuation go into every face: numbers, the gate's sums, names.
COMMON = "".join(chr(c) for c in range(0x20, 0x7F)) + "×÷−–—…‘’“”«»·°"


def face_of(language):
    return FACE_OF_LANGUAGE.get(language.split("-")[0].split("_")[0].lower(), "Noto Sans")


def is_devanagari(c):
    return 0x0900 <= ord(c) <= 0x097F or 0xA8E0 <= ord(c) <= 0xA8FF


def face_of_text(language, text):
    """The face one text is drawn in: its language's, except that a Hindi text without a
    Devanagari letter (a brand name) is set in the Latin face, as the game's font choice does."""
    family = face_of(language)
    if family == "Noto Sans Devanagari" and not any(is_devanagari(c) for c in text):
        return "Noto Sans"
    return family


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings_in(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_in(v)


def texts_by_face(assets):
    """Every text of the translation table under the face that shows it."""
    table = json.loads((assets / "languages.json").read_text(encoding="utf-8"))
    texts = {family: set(COMMON) for family in FACES}
    for language in table["Languages"]:
        for entry in language["translations"]:
            text = entry["translation"]
            texts[face_of_text(language["languageId"], text)].update(text)
    # Untranslated texts and the catalogue's own names are shown in the Latin face.
    texts["Noto Sans"].update("".join(strings_in(table.get("OriginalText", []))))
    catalogue = json.loads((assets / "catalogue.json").read_text(encoding="utf-8"))
    texts["Noto Sans"].update("".join(strings_in(catalogue)))
    return {family: {c for c in chars if c >= " "} for family, chars in texts.items()}


def open_face(path, index):
    if path.suffix == ".ttc":
        return TTCollection(str(path), lazy=False).fonts[index]
    return TTFont(str(path))


def stem(family):
    return family.replace(" ", "")


def main(assets_dir, out_dir):
    assets, out = pathlib.Path(assets_dir), pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    for family, chars in texts_by_face(assets).items():
        regular, bold, index = FACES[family]
        for weight, source in (("Regular", regular), ("Bold", bold)):
            font = open_face(NOTO / source, index)
            subsetter = subset.Subsetter(options)
            subsetter.populate(unicodes=[ord(c) for c in chars])
            subsetter.subset(font)
            font.save(str(out / f"{stem(family)}-{weight}.otf"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
