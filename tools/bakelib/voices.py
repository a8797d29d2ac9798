"""Narration: speaks the voice keys and writes the voice bank and its players.

Every language of the game has its own speaker: a synthesiser (flite, espeak-ng or festival) and its
settings.

What a voice says is the key's text in the translation table, so the spoken and the written
words never drift apart. The keys are those of the authored voice players plus every figure's
voice key from the catalogue (the figure player is filled from the catalogue at run time).
"""

import subprocess
from pathlib import Path

from . import audio, jsonio, loudness, paths
from .jsonio import ContentError

VOICE_FOLDER = "audio/voices"
VOICE_PEAK_CEILING_DB = -1.5
PLAYERS = ("interfaceFx", "shapeFx", "sideFx", "figuresFx", "tutorialFx")


def _voice_keys(script: dict, catalogue: dict) -> list:
    keys = []
    for player in PLAYERS:
        keys += script["players"][player]
    keys += [figure["audio"] for figure in catalogue["data"]]
    unique = list(dict.fromkeys(keys))
    if len(unique) != len(keys):
        raise ContentError(f"{paths.VOICES_FILE}: a voice key is listed twice (players and catalogue together)")
    return unique


def _run_synthesiser(command: list, text: str) -> None:
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise ContentError(f"{command[0]} failed on {text!r}: {result.stderr.strip()}")


def _pinyin(text: str) -> str:
    """Chinese characters as numbered pinyin, from espeak-ng's own Mandarin dictionary.

    espeak-ng 1.51 looks every character up as pinyin with a tone number and then reads the
    number aloud in English ("san1" comes out as "san one"); its pinyin voice says the same
    syllables with their tones instead. Punctuation is kept in its ASCII form for the phrasing.
    """
    result = subprocess.run(["espeak-ng", "-v", "cmn", "-q", "-X", text], capture_output=True, text=True)
    if result.returncode != 0:
        raise ContentError(f"espeak-ng failed to look up {text!r}: {result.stderr.strip()}")
    readings = {}
    for line in result.stdout.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "Replace:":
            readings[parts[1]] = parts[2]
    spoken = []
    for character in text:
        if character in readings:
            spoken.append(f" {readings[character]} ")
        elif "\u4e00" <= character <= "\u9fff":
            raise ContentError(f"espeak-ng has no reading of {character!r} in {text!r}")
        else:
            spoken.append(PUNCTUATION.get(character, character))
    return " ".join("".join(spoken).split())


# Full-width marks as the pinyin voice knows them.
PUNCTUATION = {"！": "! ", "。": ". ", "，": ", ", "？": "? ", "、": ", "}

# How a speaker's text is written out before it is spoken, by the speaker's `readAs`.
READINGS = {"pinyin": _pinyin}


def _espeak(work: audio.Workspace, speaker: dict, text: str) -> Path:
    raw = work.file("espeak")
    if "readAs" in speaker:
        text = READINGS[speaker["readAs"]](text)
    options = ["-v", speaker["voice"], "-s", str(speaker["speed"]), "-p", str(speaker["pitch"])]
    _run_synthesiser(["espeak-ng", *options, "-g", str(speaker["wordGap"]), "-w", str(raw), text], text)
    return raw


def _flite(work: audio.Workspace, speaker: dict, text: str) -> Path:
    raw = work.file("flite")
    # Stretch slows the words down; the pitch is the mean the intonation is drawn around, in Hz.
    settings = [f"duration_stretch={speaker['stretch']}", f"int_f0_target_mean={speaker['pitch']}"]
    options = [item for setting in settings for item in ("--setf", setting)]
    _run_synthesiser(["flite", "-voice", speaker["voice"], *options, "-t", text, "-o", str(raw)], text)
    return raw


# Marks festival's letter-to-sound rules have no rule for: it stops at them and says nothing.
FESTIVAL_DROPS = "«»“”\""


def _festival(work: audio.Workspace, speaker: dict, text: str) -> Path:
    raw = work.file("festival")
    script = raw.with_suffix(".txt")
    plain = "".join(character for character in text.replace("’", "'") if character not in FESTIVAL_DROPS)
    script.write_bytes(plain.encode(speaker["encoding"], "replace"))
    stretch = f"(Parameter.set 'Duration_Stretch {speaker['stretch']})"
    command = ["text2wave", "-eval", f"(voice_{speaker['voice']})", "-eval", stretch, str(script), "-o", str(raw)]
    _run_synthesiser(command, text)
    if not raw.exists() or raw.stat().st_size == 0:
        raise ContentError(f"festival said nothing of {text!r} (is its voice {speaker['voice']!r} installed?)")
    return raw


# Each engine with the speaker settings it reads.
SYNTHESISERS = {
    "espeak-ng": (_espeak, ("voice", "speed", "pitch", "wordGap")),
    "flite": (_flite, ("voice", "stretch", "pitch")),
    # festival: `voice` is the name its voice function takes after "voice_", `encoding` the
    # character set its voice reads.
    "festival": (_festival, ("voice", "stretch", "encoding")),
}


def spoken_text(text: str) -> str:
    """What a voice says of a text: its line breaks are only where the screen wraps it."""
    return " ".join(text.split())


def _speak(work: audio.Workspace, speaker: dict, text: str) -> Path:
    synthesise, _ = SYNTHESISERS[speaker["engine"]]
    raw = synthesise(work, speaker, spoken_text(text))
    # Trim the silence the synthesiser leaves around the words, keeping a short natural edge; the
    # same pass brings every engine's rate (flite speaks at 16 kHz) to the game's.
    trim = ["silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse"]
    # A short pause after the words, so a name is never run into what follows it.
    trimmed = audio.apply(work, raw, [*trim, "pad", "0.03", "0.3"])
    # espeak-ng's plosives are sharp: their peaks get more room for the encoder's overshoot.
    return loudness.normalised(work, trimmed, loudness.VOICE_LUFS, VOICE_PEAK_CEILING_DB)


def _clip_name(language: str, key: str) -> str:
    return f"{language}_{key}"


def _check_script(script: dict) -> None:
    players = script.get("players", {})
    if set(players) != set(PLAYERS):
        raise ContentError(f"{paths.VOICES_FILE}: players must be exactly {PLAYERS}")
    if players["figuresFx"]:
        raise ContentError(f"{paths.VOICES_FILE}: figuresFx is filled from the catalogue; leave it empty")
    if not script.get("speakers"):
        raise ContentError(f"{paths.VOICES_FILE}: no speakers")
    for language, speaker in script["speakers"].items():
        if speaker.get("engine") not in SYNTHESISERS:
            raise ContentError(f"{paths.VOICES_FILE}: speaker {language!r} needs an engine, one of {sorted(SYNTHESISERS)}")
        _, settings = SYNTHESISERS[speaker["engine"]]
        missing = [setting for setting in settings if setting not in speaker]
        if missing:
            raise ContentError(f"{paths.VOICES_FILE}: speaker {language!r} ({speaker['engine']}) lacks {missing}")
        if "readAs" in speaker and speaker["readAs"] not in READINGS:
            raise ContentError(f"{paths.VOICES_FILE}: speaker {language!r} reads as {speaker['readAs']!r}, not one of {sorted(READINGS)}")


def bake(out_dir: Path, work: audio.Workspace, texts: dict, catalogue: dict) -> None:
    script = jsonio.load(paths.VOICES_FILE)
    _check_script(script)
    keys = _voice_keys(script, catalogue)
    missing = [key for key in keys if key not in texts]
    if missing:
        raise ContentError(f"{paths.VOICES_FILE}: voice keys without text: {missing}")

    collection = []
    for language, speaker in script["speakers"].items():
        narrations = []
        for key in keys:
            clip = _clip_name(language, key)
            relative = f"{VOICE_FOLDER}/{clip}.ogg"
            audio.encode(_speak(work, speaker, texts[key][language]), out_dir / relative, script["quality"])
            narrations.append({"stringId": key, "voice": relative})
        collection.append({"languageId": language, "narrations": narrations})

    jsonio.write(out_dir / "banks" / "voices.json", {"useLanguage": "", "voicesCollection": collection})
    players = {name: {"soundId": script["players"][name]} for name in PLAYERS}
    jsonio.write(out_dir / "banks" / "voice_players.json", {"bank": "banks/voices.json", "players": players})
