#!/usr/bin/env python3
"""Runs every baked English voice through an offline speech recogniser and lists the clips that do
not come back as their words. Not part of the bake; a listener's check on the synthesis.

Needs pocketsphinx with its US English model (apt-get install pocketsphinx pocketsphinx-en-us).

    python3 tools/intelligibility_check.py [--assets DIR] [--open]

By default the recogniser chooses among the game's own English phrases (a grammar of every voiced
text), as a child who knows the game's words would: a clip fails when it is taken for another
phrase or for none. With --open it listens with its general language model instead, and a clip
passes when at least half of its words are heard (a one-word clip: that word). Prints one line
per clip that fails and a summary.
"""

import argparse
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
PASS_SHARE = 0.5


def words(text: str) -> list:
    return re.findall(r"[a-z]+(?:'[a-z]+)?", text.lower().replace("-", " "))


def grammar(phrases: list, scratch: Path) -> Path:
    path = scratch / "phrases.gram"
    choices = " | ".join(sorted({" ".join(words(phrase)) for phrase in phrases}))
    path.write_text(f"#JSGF V1.0;\ngrammar phrases;\npublic <phrase> = {choices};\n", encoding="utf-8")
    return path


def recognise(clip: Path, scratch: Path, phrases: Path = None) -> str:
    wav = scratch / (clip.stem + ".wav")
    # A little silence around the words, as the recogniser expects an utterance to have.
    subprocess.run(["sox", str(clip), "-r", "16000", "-c", "1", "-b", "16", str(wav), "pad", "0.2", "0.2"], check=True)
    command = ["pocketsphinx_continuous", "-infile", str(wav), "-logfn", "/dev/null"]
    if phrases:
        command += ["-jsgf", str(phrases)]
    result = subprocess.run(command, capture_output=True, text=True, check=True)
    return " ".join(result.stdout.split())


def heard_share(expected: list, heard: list) -> float:
    remaining = list(heard)
    found = 0
    for word in expected:
        if word in remaining:
            remaining.remove(word)
            found += 1
    return found / len(expected) if expected else 1.0


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=Path, default=REPO / "assets")
    parser.add_argument("--open", action="store_true", help="listen with the general language model")
    options = parser.parse_args()
    assets = options.assets
    table = json.loads((assets / "languages.json").read_text(encoding="utf-8"))
    texts = {row["stringId"]: row["translation"] for row in table["OriginalText"]["translations"]}
    bank = json.loads((assets / "banks" / "voices.json").read_text(encoding="utf-8"))
    english = next(record for record in bank["voicesCollection"] if record["languageId"] == "en")

    failed = 0
    with tempfile.TemporaryDirectory() as scratch:
        spoken = [texts[entry["stringId"]] for entry in english["narrations"]]
        phrases = None if options.open else grammar(spoken, Path(scratch))
        for entry in english["narrations"]:
            expected = words(texts[entry["stringId"]])
            heard = recognise(assets / entry["voice"], Path(scratch), phrases)
            if phrases:
                understood = words(heard) == expected
            else:
                understood = heard_share(expected, words(heard)) >= (1.0 if len(expected) == 1 else PASS_SHARE)
            if not understood:
                failed += 1
                print(f"{entry['stringId']}: said \"{texts[entry['stringId']]}\", heard \"{heard}\"")
    total = len(english["narrations"])
    print(f"{total - failed} of {total} English clips came back as their words")
    return 0


if __name__ == "__main__":
    sys.exit(main())
