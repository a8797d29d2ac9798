"""The interface and puzzle effects: button cues, slides, click, clack, wins and remove."""

from .audio import Workspace
from . import audio
from .instruments import chord, noise, phrase, pluck, tone, frequency


def button_go(work: Workspace):
    up = tone(work, "sine", "520:1040", 0.13, release=0.05)
    top = tone(work, "triangle", "1040", 0.10, release=0.08)
    return phrase(work, [up, top])


def button_back(work: Workspace):
    return tone(work, "sine", "900:450", 0.16, release=0.08)


def button_pop(work: Workspace):
    return tone(work, "sine", "780", 0.07, release=0.06)


def button_help(work: Workspace):
    return phrase(work, [pluck(work, "E5", 0.11), pluck(work, "G5", 0.11), pluck(work, "C6", 0.4)])


def _slide(work: Workspace, centre: int):
    swish = noise(work, "pinknoise", 0.28, ["bandpass", str(centre), "1.2o"], attack=0.08, release=0.2)
    return swish


def puzzle_slide_1(work: Workspace):
    return _slide(work, 900)


def puzzle_slide_2(work: Workspace):
    return _slide(work, 1300)


def puzzle_slide_3(work: Workspace):
    return _slide(work, 1800)


def puzzle_click(work: Workspace):
    knock = tone(work, "sine", "1800:600", 0.05, attack=0.001, release=0.045)
    tick = noise(work, "whitenoise", 0.015, ["highpass", "3000"], attack=0.001, release=0.012)
    return audio.mix(work, [(knock, 0.8), (tick, 0.4)])


def puzzle_clack(work: Workspace):
    first = tone(work, "square", "950", 0.03, attack=0.001, release=0.025, effects=["lowpass", "3500"])
    second = tone(work, "square", "720", 0.04, attack=0.001, release=0.035, effects=["lowpass", "3000"])
    return phrase(work, [first, 0.05, second])


def _sparkle(work: Workspace, start: float, total: float):
    twinkles = [tone(work, "sine", f"{hz}:{hz * 1.5:.0f}", 0.06, release=0.05) for hz in (2400, 2900, 3400, 2700)]
    sparkle = phrase(work, [twinkles[0], 0.05, twinkles[1], 0.05, twinkles[2], 0.08, twinkles[3]])
    return audio.delayed(work, sparkle, start, total)


def puzzle_win_1(work: Workspace):
    run = phrase(work, [pluck(work, note, 0.13) for note in ("C5", "E5", "G5")])
    final = chord(work, "pluck", ["C5", "E5", "G5", "C6"], 1.3, release=1.1)
    tune = phrase(work, [run, final])
    total = audio.length(tune)
    return audio.mix(work, [(tune, 1.0), (_sparkle(work, 0.4, total), 0.25)])


def puzzle_win_2(work: Workspace):
    notes = [("G4", 0.13), ("C5", 0.13), ("E5", 0.13), ("G5", 0.2), ("E5", 0.13), ("G5", 0.45)]
    run = phrase(work, [tone(work, "triangle", f"{frequency(n):.3f}", d, release=d * 0.5) for n, d in notes])
    final = chord(work, "triangle", ["C5", "E5", "G5"], 0.9, release=0.7)
    tune = phrase(work, [run, final])
    bass = tone(work, "sine", f"{frequency('C3'):.3f}", audio.length(tune), release=1.0)
    return audio.mix(work, [(tune, 0.8), (bass, 0.35)])


def puzzle_win_3(work: Workspace):
    scale = ("C5", "D5", "E5", "F5", "G5", "A5", "B5")
    run = phrase(work, [pluck(work, note, 0.085) for note in scale])
    final = chord(work, "pluck", ["E5", "G5", "C6"], 1.2, release=1.0)
    tune = phrase(work, [run, final])
    total = audio.length(tune)
    bass = tone(work, "sine", f"{frequency('C3'):.3f}", total, attack=0.05, release=1.0)
    return audio.mix(work, [(tune, 0.9), (bass, 0.3), (_sparkle(work, 0.7, total), 0.2)])


def puzzle_remove(work: Workspace):
    whoop = tone(work, "sine", "700:110", 0.45, release=0.2, effects=["tremolo", "14", "40"])
    puff = noise(work, "pinknoise", 0.3, ["lowpass", "800"], attack=0.02, release=0.25)
    return audio.mix(work, [(whoop, 0.8), (puff, 0.4)])


def puzzle_miss(work: Workspace):
    """A soft, low "not here" for a piece dropped away from its place: two round notes, falling."""
    soft = ["lowpass", "1200"]
    first = tone(work, "sine", f"{frequency('E4'):.3f}", 0.12, attack=0.02, release=0.08, effects=soft)
    second = tone(work, "sine", f"{frequency('C4'):.3f}", 0.2, attack=0.02, release=0.15, effects=soft)
    return phrase(work, [first, 0.03, second])
