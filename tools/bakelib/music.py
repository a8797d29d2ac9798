"""The background music: a gentle 16-bar tune in C major that loops on the menus and the puzzles.

Three parts: a triangle-wave melody, a soft sine bass on beats 1 and 3 and a quiet sine pad
holding each bar's chord. The last bar walks back up into the first, and every note rings on
into the next; what rings past the end is folded over the start, so the loop carries the
same level and the same waveform across its seam as across any other bar line.
"""

from . import audio
from .audio import Workspace
from .instruments import chord, frequency, tone

BEATS_PER_MINUTE = 108
BEAT = 60.0 / BEATS_PER_MINUTE

CHORDS = {
    "C": ("C4", "E4", "G4"),
    "Am": ("A3", "C4", "E4"),
    "F": ("F3", "A3", "C4"),
    "G": ("G3", "B3", "D4"),
}
BASS = {"C": "C3", "Am": "A2", "F": "F2", "G": "G2"}

PROGRESSION = ("C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "C", "Am", "F", "G", "C", "G")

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
    (("C5", 1), ("G4", 1), ("B4", 1), ("D5", 1)),
)


RING = 1.0  # beats every note sounds on past its own length, so bar lines carry no dip


class _NoteCache:
    """Renders each distinct note once; the tune repeats many of them."""

    def __init__(self, work: Workspace):
        self.work = work
        self.rendered = {}

    def get(self, key: tuple, render):
        if key not in self.rendered:
            self.rendered[key] = render()
        return self.rendered[key]


def _melody(work: Workspace, cache: _NoteCache) -> list:
    events, start = [], 0.0
    for bar in MELODY:
        if sum(beats for _, beats in bar) != 4:
            raise ValueError(f"melody bar {bar} does not last four beats")
        for note, beats in bar:
            if note is not None:
                duration = (beats + RING) * BEAT
                events.append((start, cache.get(("melody", note, beats), lambda: tone(
                    work, "triangle", f"{frequency(note):.3f}", duration, attack=0.015,
                    release=duration * 0.7, effects=["lowpass", "3000"]))))
            start += beats * BEAT
    return events


def _bass(work: Workspace, cache: _NoteCache) -> list:
    events = []
    for index, name in enumerate(PROGRESSION):
        duration = (2 + RING) * BEAT
        note = cache.get(("bass", name), lambda: tone(
            work, "sine", f"{frequency(BASS[name]):.3f}", duration, attack=0.02, release=duration * 0.7))
        events += [(index * 4 * BEAT, note), ((index * 4 + 2) * BEAT, note)]
    return events


def _pad(work: Workspace, cache: _NoteCache) -> list:
    duration = (4 + RING) * BEAT
    return [
        (index * 4 * BEAT, cache.get(("pad", name), lambda: audio.apply(
            work, chord(work, "sine", list(CHORDS[name]), duration, release=2 * BEAT), ["fade", "q", "0.3"])))
        for index, name in enumerate(PROGRESSION)
    ]


def music_main(work: Workspace):
    if len(MELODY) != len(PROGRESSION):
        raise ValueError("the melody and the chords must have as many bars")
    cache = _NoteCache(work)
    parts = [(_melody(work, cache), 0.55), (_bass(work, cache), 0.45), (_pad(work, cache), 0.3)]
    tune = audio.mix(work, [(audio.arranged(work, events), volume) for events, volume in parts])
    return audio.wrapped_loop(work, tune, len(PROGRESSION) * 4 * BEAT)
