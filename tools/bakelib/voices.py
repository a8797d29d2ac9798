"""Narration: speaks the voice keys with espeak-ng and writes the voice bank and its players.

What a voice says is the key's text in the translation table, so the spoken and the written
words never drift apart. The keys are those of the authored voice players plus every figure's
voice key from the catalogue (the figure player is filled from the catalogue at run time).
"""

import subprocess
from pathlib import Path

from . import audio, jsonio, loudness, paths
from .jsonio import ContentError

VOICE_FOLDER = "audio/voices"
PLAYERS = ("interfaceFx", "shapeFx", "sideFx", "figuresFx")


def _voice_keys(script: dict, catalogue: dict) -> list:
    keys = []
    for player in PLAYERS:
        keys += script["players"][player]
    keys += [figure["audio"] for figure in catalogue["data"]]
    unique = list(dict.fromkeys(keys))
    if len(unique) != len(keys):
        raise ContentError(f"{paths.VOICES_FILE}: a voice key is listed twice (players and catalogue together)")
    return unique


def _speak(work: audio.Workspace, speaker: dict, text: str) -> Path:
    raw = work.file("espeak")
    command = [
        "espeak-ng", "-v", speaker["voice"], "-s", str(speaker["speed"]), "-p", str(speaker["pitch"]),
        "-g", str(speaker["wordGap"]), "-w", str(raw), text,
    ]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise ContentError(f"espeak-ng failed on {text!r}: {result.stderr.strip()}")
    # Trim the silence espeak-ng leaves around the words, keeping a short natural edge.
    trim = ["silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse"]
    # A short pause after the words, so a name is never run into what follows it.
    trimmed = audio.apply(work, raw, [*trim, "pad", "0.03", "0.3"])
    return loudness.normalised(work, trimmed, loudness.VOICE_LUFS)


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
