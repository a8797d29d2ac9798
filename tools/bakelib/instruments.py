"""Small synthesised instruments built on sox: enveloped tones, noise bursts, phrases and notes."""

import re
from pathlib import Path

from . import audio
from .audio import Workspace

NOTE = re.compile(r"([A-G])(#?)(-?\d)")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note: str) -> float:
    """Equal-tempered frequency of a note name such as "C4", "F#5" (A4 = 440 Hz)."""
    match = NOTE.fullmatch(note)
    if not match:
        raise ValueError(f"not a note name: {note!r}")
    letter, sharp, octave = match.groups()
    midi = 12 * (int(octave) + 1) + SEMITONES[letter] + (1 if sharp else 0)
    return 440.0 * 2 ** ((midi - 69) / 12)


def tone(work: Workspace, wave: str, pitch, duration: float, attack: float = 0.005,
         release: float = None, effects: list = ()) -> Path:
    """One enveloped tone; `pitch` is Hz or a sox sweep such as "500:900" (exponential)."""
    release = duration * 0.6 if release is None else release
    envelope = ["fade", "q", f"{attack:.4f}", f"{duration:.4f}", f"{release:.4f}"]
    return audio.synth(work, duration, [wave, str(pitch)], [*envelope, *effects])


def noise(work: Workspace, colour: str, duration: float, filters: list, attack: float = 0.01,
          release: float = None) -> Path:
    """A burst of white, pink or brown noise shaped by sox filters."""
    release = duration * 0.6 if release is None else release
    envelope = ["fade", "q", f"{attack:.4f}", f"{duration:.4f}", f"{release:.4f}"]
    return audio.synth(work, duration, [colour], [*filters, *envelope])


def phrase(work: Workspace, parts: list, effects: list = ()) -> Path:
    """Parts one after another; a number in the list is a pause of that many seconds."""
    files = [audio.silence(work, part) if isinstance(part, (int, float)) else part for part in parts]
    return audio.concat(work, files, effects)


def pluck(work: Workspace, note: str, duration: float) -> Path:
    # sox's pluck starts from a burst of noise; a gentler attack and a low pass keep that burst
    # from ticking at the start of every note.
    warm = ["lowpass", "4000"]
    return tone(work, "pluck", f"{frequency(note):.3f}", duration, attack=0.005, release=duration * 0.8, effects=warm)


def chord(work: Workspace, wave: str, notes: list, duration: float, release: float = None) -> Path:
    voices = [tone(work, wave, f"{frequency(n):.3f}", duration, attack=0.01, release=release) for n in notes]
    return audio.mix(work, [(voice, 1.0 / len(voices)) for voice in voices])
