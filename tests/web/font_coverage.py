#!/usr/bin/python3
"""Every character of every translated text is in the bundled font that shows its language.

usage: font_coverage.py ASSETS_DIR FONTS_DIR   (the site's fonts, as scripts/web cuts them)
"""
import json
import pathlib
import sys
import unicodedata

from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "cmake" / "web"))
from subset_fonts import face_of_text, stem  # noqa: E402


def missing_glyphs(assets, fonts):
    table = json.loads((assets / "languages.json").read_text(encoding="utf-8"))
    cmaps = {}
    missing = []
    for language in table["Languages"]:
        for weight in ("Regular", "Bold"):
            for entry in language["translations"]:
                family = face_of_text(language["languageId"], entry["translation"])
                key = (family, weight)
                if key not in cmaps:
                    cmaps[key] = set(TTFont(str(fonts / f"{stem(family)}-{weight}.otf")).getBestCmap())
                for c in entry["translation"]:
                    if unicodedata.category(c) != "Cc" and ord(c) not in cmaps[key]:
                        missing.append(f"{language['languageId']} {entry['stringId']}: U+{ord(c):04X} "
                                       f"{c!r} not in {stem(family)}-{weight}")
    return missing


def main(assets_dir, fonts_dir):
    missing = missing_glyphs(pathlib.Path(assets_dir), pathlib.Path(fonts_dir))
    for line in missing[:50]:
        print(line)
    print(f"fonts: {0 if missing else 1} passed, {1 if missing else 0} failed")
    return 1 if missing else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
