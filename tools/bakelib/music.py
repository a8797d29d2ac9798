"""The background music: a gentle 16-bar tune in C major that loops on the menus and the puzzles.

Three parts: a triangle-wave melody, a soft sine bass on beats 1 and 3 and a quiet sine pad
holding each bar's chord. Every part ends where it began, so the loop point is a bar line.
"""

from . import audio
from .audio import Workspace
from .instruments import chord, finished, frequency, phrase, tone

BEATS_PER_MINUTE = 108
BEAT = 60.0 / BEATS_PER_MINUTE

CHORDS = {
    "C": ("C4", "E4", "G4"),
    "Am": ("A3", "C4", "E4"),
    "F": ("F3", "A3", "C4"),
    "G": ("G3", "B3", "D4"),
}
BASS = {"C": "C3", "Am": "A2", "F": "F2", "G": "G2"}

PROGRESSION = ("C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "C", "Am", "F", "G", "C", "C")

# One entry per bar: (note or None for a rest, beats), four beats a bar.
MELODY = (
    (("E5", 1), ("G5", 1), ("E5", 1), ("C5", 1)),
    (("A4", 1), ("C5", 1), ("E5", 2)),
    (("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1)),
    (("D5", 3), (None, 1)),
    (("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1)),
    (("A5", 1), ("G5", 1), ("E5", 2)),
    (("F5", 1), ("A5", 1), ("G5", 1), ("F5", 1)),
    (("D5", 1), ("B4", 1), ("D5", 2)),
    (("C5", 1), ("F5", 1), ("A5", 1), ("F5", 1)),
    (("D5", 1), ("G5", 1), ("B4", 1), ("D5", 1)),
    (("E5", 1), ("G5", 1), ("E5", 1), ("C5", 1)),
    (("A4", 1), ("C5", 1), ("E5", 1), ("C5", 1)),
    (("F5", 2), ("E5", 1), ("D5", 1)),
    (("G5", 2), ("F5", 1), ("D5", 1)),
    (("E5", 1), ("D5", 1), ("C5", 2)),
    (("C5", 2), (None, 2)),
)


class _NoteCache:
    """Renders each distinct note once; the tune repeats many of them."""

    def __init__(self, work: Workspace):
        self.work = work
        self.rendered = {}

    def get(self, key: tuple, render):
        if key not in self.rendered:
            self.rendered[key] = render()
        return self.rendered[key]


def _melody(work: Workspace, cache: _NoteCache):
    parts = []
    for bar in MELODY:
        if sum(beats for _, beats in bar) != 4:
            raise ValueError(f"melody bar {bar} does not last four beats")
        for note, beats in bar:
            if note is None:
                parts.append(beats * BEAT)
                continue
            duration = beats * BEAT
            parts.append(cache.get(("melody", note, beats), lambda: tone(
                work, "triangle", f"{frequency(note):.3f}", duration, attack=0.015,
                release=duration * 0.7, effects=["lowpass", "3000"])))
    return phrase(work, parts)


def _bass(work: Workspace, cache: _NoteCache):
    parts = []
    for name in PROGRESSION:
        note = cache.get(("bass", name), lambda: tone(
            work, "sine", f"{frequency(BASS[name]):.3f}", 2 * BEAT, attack=0.02, release=1.4 * BEAT))
        parts += [note, note]
    return phrase(work, parts)


def _pad(work: Workspace, cache: _NoteCache):
    bars = [
        cache.get(("pad", name), lambda: audio.apply(
            work, chord(work, "sine", list(CHORDS[name]), 4 * BEAT, release=1.5 * BEAT), ["fade", "q", "0.3"]))
        for name in PROGRESSION
    ]
    return phrase(work, bars)


def music_main(work: Workspace):
    if len(MELODY) != len(PROGRESSION):
        raise ValueError("the melody and the chords must have as many bars")
    cache = _NoteCache(work)
    tune = audio.mix(work, [(_melody(work, cache), 0.55), (_bass(work, cache), 0.45), (_pad(work, cache), 0.3)])
    return finished(work, tune, -3)
