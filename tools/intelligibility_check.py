#!/usr/bin/env python3
"""Runs every baked voice of a language through an offline speech recogniser and lists the clips
that do not come back as their words. Not part of the bake; a listener's check on the synthesis.

Needs pocketsphinx with its US English model (apt-get install pocketsphinx pocketsphinx-en-us).

    python3 tools/intelligibility_check.py [--assets DIR] [--language CODE [--ear VOICE]] [--open]
    python3 tools/intelligibility_check.py --readback CODE [--assets DIR]

By default the recogniser chooses among the game's own phrases (a grammar of every voiced text of
the language), as a child who knows the game's words would: a clip fails when it is taken for
another phrase or for none. With --open (English only) it listens with its general language model
instead, and a clip passes when at least half of its words are heard (a one-word clip: that word).
Prints one line per clip that fails and a summary.

--readback, for any language spoken by espeak-ng, needs no model: it asks espeak-ng which phonemes
it makes of each voice's text and lists the clips where it leaves the language (a word read with
another language's rules, or digits read out in English), with every clip's length and loudness.

Any other language of the voice script is heard like Spanish (below), with every word spelled in the
English sounds from the phonemes espeak-ng's voice of the language (--ear, by default its speaker)
makes of it: rougher still, and partial to espeak-ng's own pronunciation, it compares the voices of
one language with each other.

No Spanish model is packaged, so Spanish is heard with the English sounds: every Spanish word is
spelled out in them by Spanish's regular rules (Castilian, as the voice speaks it). The English
sounds fit Spanish only roughly, so a Spanish score is lower than an English one for equally clear
speech; it compares Spanish voices with each other and points at the clips most easily confused.
"""

import argparse
import json
import re
import subprocess
import sys
import tempfile
import unicodedata
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
PASS_SHARE = 0.5

# Spanish letters in the English model's sounds, longest spellings first. A soft c or g is the one
# before e or i; y is a vowel at the end of a word.
SPANISH_SPELLINGS = [
    ("ch", "CH"), ("ll", "Y"), ("rr", "R"), ("qu", "K"), ("gue", "G EH"), ("gui", "G IY"), ("gü", "G W"),
    ("ce", "TH EH"), ("ci", "TH IY"), ("cé", "TH EH"), ("cí", "TH IY"),
    ("ge", "HH EH"), ("gi", "HH IY"), ("gé", "HH EH"), ("gí", "HH IY"),
    ("ñ", "N Y"), ("x", "K S"), ("z", "TH"), ("j", "HH"), ("h", ""), ("v", "B"), ("c", "K"),
]
SPANISH_VOWELS = {"a": "AA", "e": "EH", "i": "IY", "o": "OW", "u": "UW", "ü": "UW"}
SPANISH_LETTERS = {letter: letter.upper() for letter in "bdfgklmnprstw"}
GLIDES = {"i": "Y", "u": "W"}


def plain(letter: str) -> str:
    """The letter without its accent mark (ñ and ü keep theirs: they are other sounds)."""
    if letter in "ñü":
        return letter
    return unicodedata.normalize("NFD", letter)[0]


def spanish_phones(word: str) -> str:
    """The word's sounds in the English model's phone set."""
    phones, i = [], 0
    while i < len(word):
        spelling = next((spelling for spelling in SPANISH_SPELLINGS if word.startswith(spelling[0], i)), None)
        if spelling:
            phones.append(spelling[1])
            i += len(spelling[0])
            continue
        letter, following = word[i], word[i + 1 : i + 2]
        if letter == "y":
            phones.append("IY" if i == len(word) - 1 else "Y")
        elif letter in GLIDES and following and plain(following) in SPANISH_VOWELS:
            # An unaccented i or u before another vowel glides into it: "cuatro", "triángulo".
            phones.append(GLIDES[letter])
        elif plain(letter) in SPANISH_VOWELS:
            phones.append(SPANISH_VOWELS[plain(letter)])
        elif letter in SPANISH_LETTERS:
            phones.append(SPANISH_LETTERS[letter])
        i += 1
    return " ".join(phone for phone in phones if phone)


def words(text: str) -> list:
    return re.findall(r"[^\W\d_]+(?:'[^\W\d_]+)?", text.lower().replace("-", " "))


def token(word: str) -> str:
    """A recogniser-safe spelling of a word: plain ASCII, one per distinct word."""
    return "".join("nh" if letter == "ñ" else plain(letter) for letter in word)


def grammar(phrases: list, scratch: Path, spell=token) -> Path:
    path = scratch / "phrases.gram"
    choices = " | ".join(sorted({" ".join(map(spell, words(phrase))) for phrase in phrases}))
    path.write_text(f"#JSGF V1.0;\ngrammar phrases;\npublic <phrase> = {choices};\n", encoding="utf-8")
    return path


# espeak-ng's phoneme mnemonics in the English model's sounds, longest first; what is not listed
# (stress, length, tones, pauses, a linking schwa) is not a sound of its own.
ESPEAK_SOUNDS = [
    ("tS", "CH"), ("dZ", "JH"), ("ts", "T S"), ("dz", "D Z"), ("n^", "N Y"), ("l^", "L Y"),
    ("aI", "AY"), ("aU", "AW"), ("eI", "EY"), ("OI", "OY"), ("oU", "OW"), ("@-", ""), ("3:", "ER"),
    ("a", "AA"), ("A", "AA"), ("&", "AE"), ("e", "EY"), ("E", "EH"), ("i", "IY"), ("I", "IH"),
    ("o", "OW"), ("O", "AO"), ("u", "UW"), ("U", "UH"), ("@", "AH"), ("V", "AH"), ("y", "UW"),
    ("Y", "UW"), ("W", "ER"), ("2", "ER"), ("9", "ER"), ("*", "R"), ("R", "R"), ("x", "HH"), ("X", "HH"), ("S", "SH"), ("Z", "ZH"),
    ("T", "TH"), ("D", "DH"), ("N", "NG"), ("L", "L"), ("j", "Y"), ("J", "JH"), ("c", "K"), ("q", "K"),
    ("h", "HH"), *((letter, letter.upper()) for letter in "pbtdkgfvszmnlrw"),
]


def espeak_phones(phonemes: str, tonal: bool = False) -> str:
    """espeak-ng's phonemes of a word (`espeak-ng -x`) in the English model's sounds.

    The front rounded vowels (2, 9, Y, W: "eu", "ö") have no English sound and are heard as the
    nearest one; in a tonal language the digits are tones, which the English model cannot hear.
    """
    phonemes = re.sub(r"\([a-z-]+\)", "", phonemes)
    if tonal:
        phonemes = re.sub(r"[0-9]", "", phonemes)
    phones, i = [], 0
    while i < len(phonemes):
        sound = next((sound for sound in ESPEAK_SOUNDS if phonemes.startswith(sound[0], i)), None)
        if sound:
            phones.append(sound[1])
            i += len(sound[0])
        else:
            i += 1
    return " ".join(phone for phone in phones if phone)


TONAL = {"zh"}


def espeak_dictionary(tokens: dict, voice: str, tonal: bool, scratch: Path) -> Path:
    """Every word as espeak-ng's voice of the language says it: an ear for any language."""
    path = scratch / "spelled.dict"
    entries = []
    for word, name in sorted(tokens.items(), key=lambda item: item[1]):
        phonemes = subprocess.run(["espeak-ng", "-v", voice, "-q", "-x", word], capture_output=True, text=True).stdout
        # A word of no sound the model knows would stop the recogniser: it gets a neutral vowel.
        entries.append(f"{name} {espeak_phones(phonemes, tonal) or 'AH'}\n")
    path.write_text("".join(entries), encoding="utf-8")
    return path


def spanish_dictionary(phrases: list, scratch: Path) -> Path:
    path = scratch / "spanish.dict"
    entries = sorted({(token(word), spanish_phones(word)) for phrase in phrases for word in words(phrase)})
    path.write_text("".join(f"{name} {phones}\n" for name, phones in entries), encoding="utf-8")
    return path


def recognise(clip: Path, scratch: Path, options: list) -> str:
    wav = scratch / (clip.stem + ".wav")
    # A little silence around the words, as the recogniser expects an utterance to have; -R fixes
    # the dither, so the same clip is always heard the same way.
    subprocess.run(["sox", "-R", str(clip), "-r", "16000", "-c", "1", "-b", "16", str(wav), "pad", "0.2", "0.2"], check=True)
    command = ["pocketsphinx_continuous", "-infile", str(wav), "-logfn", "/dev/null", *options]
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


def texts_of(assets: Path, language: str) -> dict:
    table = json.loads((assets / "languages.json").read_text(encoding="utf-8"))
    records = [table["OriginalText"], *table["Languages"]]
    record = next(record for record in records if record["languageId"] == language)
    return {row["stringId"]: row["translation"] for row in record["translations"]}


def language_switches(phonemes: str) -> list:
    """The languages espeak-ng's phoneme read-back switches to, as it marks them: "(en)"."""
    return re.findall(r"\(([a-z-]+)\)", phonemes)


def read_back(assets: Path, language: str) -> int:
    sys.path.insert(0, str(REPO / "tools"))
    from bakelib import loudness, voices

    speakers = json.loads((REPO / "tools" / "voices" / "voices.json").read_text(encoding="utf-8"))["speakers"]
    if language not in speakers:
        print(f"no speaker for {language!r}; the voice script has {', '.join(speakers)}")
        return 2
    speaker = speakers[language]
    if speaker["engine"] != "espeak-ng":
        print(f"{language} is spoken by {speaker['engine']}; only espeak-ng reads its phonemes back")
        return 2
    texts = texts_of(assets, language)
    bank = json.loads((assets / "banks" / "voices.json").read_text(encoding="utf-8"))
    voiced = next(record for record in bank["voicesCollection"] if record["languageId"] == language)
    switched, lengths, levels = 0, [], []
    for entry in voiced["narrations"]:
        text = voices.spoken_text(texts[entry["stringId"]])
        if "readAs" in speaker:
            text = voices.READINGS[speaker["readAs"]](text)
        phonemes = subprocess.run(["espeak-ng", "-v", speaker["voice"], "-q", "-x", text], capture_output=True, text=True).stdout
        measure = loudness.Measure(assets / entry["voice"])
        lengths.append(float(subprocess.run(["soxi", "-D", str(assets / entry["voice"])], capture_output=True, text=True).stdout))
        levels.append(measure.lufs)
        if language_switches(phonemes):
            switched += 1
            print(f"{entry['stringId']}: \"{text}\" read as {' '.join(phonemes.split())}")
    total = len(voiced["narrations"])
    print(f"{total - switched} of {total} clips read back in their own language; "
          f"length {min(lengths):.2f} to {max(lengths):.2f} s, loudness {min(levels):.1f} to {max(levels):.1f} LUFS")
    return 0


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=Path, default=REPO / "assets")
    parser.add_argument("--language", default="en", help="en, es, or any language of the voice script")
    parser.add_argument("--ear", metavar="VOICE", help="the espeak-ng voice that spells another language's words "
                        "(default: the language's speaker, when espeak-ng speaks it)")
    parser.add_argument("--open", action="store_true", help="listen with the general language model (English)")
    parser.add_argument("--readback", metavar="CODE", help="read a language's phonemes back from espeak-ng")
    options = parser.parse_args()
    if options.readback:
        return read_back(options.assets, options.readback)
    if options.open and options.language != "en":
        parser.error("--open needs a language model, and only the English one is packaged")
    assets = options.assets
    texts = texts_of(assets, options.language)
    bank = json.loads((assets / "banks" / "voices.json").read_text(encoding="utf-8"))
    voiced = next(record for record in bank["voicesCollection"] if record["languageId"] == options.language)
    name = {"en": "English", "es": "Spanish"}.get(options.language, options.language)
    spoken = [texts[entry["stringId"]] for entry in voiced["narrations"]]
    # Another language's words get plain names of their own; their sounds come from espeak-ng.
    tokens = {}
    if options.language not in ("en", "es"):
        distinct = sorted({word for text in spoken for word in words(text)})
        tokens = {word: f"w{n}" for n, word in enumerate(distinct)}
    spell = tokens.__getitem__ if tokens else token
    ear = options.ear
    if tokens and not ear:
        speaker = json.loads((REPO / "tools" / "voices" / "voices.json").read_text(encoding="utf-8"))["speakers"].get(options.language, {})
        if speaker.get("engine") != "espeak-ng":
            parser.error(f"{options.language} is not spoken by espeak-ng: name the espeak-ng voice to spell it with --ear")
        ear = speaker["voice"]

    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        recogniser = [] if options.open else ["-jsgf", str(grammar(spoken, scratch, spell))]
        if options.language == "es":
            recogniser += ["-dict", str(spanish_dictionary(spoken, scratch))]
        elif tokens:
            recogniser += ["-dict", str(espeak_dictionary(tokens, ear, options.language in TONAL, scratch))]
        for entry in voiced["narrations"]:
            expected = [spell(word) for word in words(texts[entry["stringId"]])]
            heard = recognise(assets / entry["voice"], scratch, recogniser)
            if options.open:
                understood = heard_share(expected, words(heard)) >= (1.0 if len(expected) == 1 else PASS_SHARE)
            else:
                understood = heard.split() == expected if tokens else words(heard) == expected
            if not understood:
                failed += 1
                print(f"{entry['stringId']}: said \"{texts[entry['stringId']]}\", heard \"{heard}\"")
    total = len(voiced["narrations"])
    print(f"{total - failed} of {total} {name} clips came back as their words")
    return 0


if __name__ == "__main__":
    sys.exit(main())
