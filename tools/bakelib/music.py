"""The background music: a family of gentle 16-bar tunes in C major at 108 beats a minute.

The menu, the collection and the puzzle each have a tune of their own, so that a child who
moves between them does not hear one loop over and over; being in one key and at one tempo,
and brought to one loudness by the bake, they follow each other without a jolt.

Each tune has three parts: a melody, a soft sine bass and a quiet sine pad holding each bar's
chord. Every note rings on into the next; what rings past the end is folded over the start, so
a loop carries the same level and the same waveform across its seam as across any other bar
line, and the last bar leads back into the first.
"""

from dataclasses import dataclass

from . import audio
from .audio import Workspace
from .instruments import chord, frequency, tone

BEATS_PER_MINUTE = 108
BEAT = 60.0 / BEATS_PER_MINUTE
BEATS_PER_BAR = 4

CHORDS = {
    "C": ("C4", "E4", "G4"),
    "Am": ("A3", "C4", "E4"),
    "F": ("F3", "A3", "C4"),
    "G": ("G3", "B3", "D4"),
    "Dm": ("D4", "F4", "A4"),
    "Em": ("E3", "G3", "B3"),
}
BASS = {"C": "C3", "Am": "A2", "F": "F2", "G": "G2", "Dm": "D3", "Em": "E2"}

RING = 1.0  # beats every note sounds on past its own length, so bar lines carry no dip


def _triangle(work: Workspace, note: str, duration: float):
    return tone(work, "triangle", f"{frequency(note):.3f}", duration, attack=0.015,
                release=duration * 0.7, effects=["lowpass", "3000"])


def _music_box(work: Workspace, note: str, duration: float):
    # A plucked string starts with a burst of noise; the low pass and the slower attack keep it
    # from ticking on every note.
    return tone(work, "pluck", f"{frequency(note):.3f}", duration, attack=0.008,
                release=duration * 0.8, effects=["lowpass", "2500"])


def _flute(work: Workspace, note: str, duration: float):
    return tone(work, "sine", f"{frequency(note):.3f}", duration, attack=0.06,
                release=duration * 0.6, effects=["lowpass", "2000"])


@dataclass(frozen=True)
class Tune:
    """One tune of the family: its bars of chords and melody, and how its parts are played."""

    progression: tuple  # a chord name per bar
    melody: tuple  # per bar: (note or None for a rest, beats), adding up to a bar
    voice: object  # renders one melody note: (work, note, seconds) -> clip
    bass_beats: tuple  # the beats of a bar the bass plays on; each note lasts to the next
    volumes: tuple  # melody, bass, pad

    @property
    def seconds(self) -> float:
        return len(self.progression) * BEATS_PER_BAR * BEAT


# The menu's tune: a bright triangle melody, the bass on beats 1 and 3.
MAIN = Tune(
    progression=("C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "C", "Am", "F", "G", "C", "G"),
    melody=(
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
    ),
    voice=_triangle,
    bass_beats=(0, 2),
    volumes=(0.55, 0.45, 0.3),
)

# The collection's tune: a music box picking out the chords while the cards go by.
COLLECTION = Tune(
    progression=("C", "F", "C", "G", "C", "F", "G", "C", "Am", "F", "C", "G", "F", "C", "Dm", "G"),
    melody=(
        (("C5", 0.5), ("E5", 0.5), ("G5", 1), ("E5", 1), ("G5", 1)),
        (("A5", 1), ("F5", 0.5), ("A5", 0.5), ("C6", 2)),
        (("G5", 1), ("E5", 1), ("C5", 1), ("E5", 1)),
        (("D5", 2), ("B4", 1), ("G4", 1)),
        (("C5", 0.5), ("E5", 0.5), ("G5", 1), ("C6", 1), ("G5", 1)),
        (("A5", 1), ("C6", 1), ("A5", 1), ("F5", 1)),
        (("G5", 1), ("F5", 1), ("D5", 1), ("B4", 1)),
        (("C5", 3), (None, 1)),
        (("E5", 1), ("A5", 1), ("C6", 1), ("A5", 1)),
        (("F5", 1), ("A5", 1), ("C6", 2)),
        (("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1)),
        (("D5", 1), ("G5", 1), ("B5", 2)),
        (("A5", 1), ("F5", 1), ("C5", 1), ("F5", 1)),
        (("E5", 1), ("G5", 1), ("C5", 2)),
        (("D5", 1), ("F5", 1), ("A5", 1), ("F5", 1)),
        (("G5", 1), ("D5", 1), ("B4", 1), ("D5", 1)),
    ),
    voice=_music_box,
    bass_beats=(0, 2),
    volumes=(0.6, 0.45, 0.3),
)

# The puzzle's tune: the calmest, slow sine notes over a fuller pad, so the spoken names and
# counts stand out above it.
PUZZLE = Tune(
    progression=("C", "Em", "F", "C", "Am", "Dm", "G", "G", "C", "Em", "F", "C", "F", "G", "C", "G"),
    melody=(
        (("E5", 2), ("G5", 2)),
        (("B4", 2), ("E5", 2)),
        (("A4", 2), ("C5", 2)),
        (("E5", 4),),
        (("C5", 2), ("E5", 2)),
        (("F5", 2), ("D5", 2)),
        (("B4", 2), ("D5", 2)),
        (("G4", 4),),
        (("E5", 2), ("G5", 2)),
        (("B4", 2), ("G5", 2)),
        (("A5", 2), ("F5", 2)),
        (("E5", 2), ("C5", 2)),
        (("A4", 2), ("C5", 2)),
        (("B4", 2), ("D5", 2)),
        (("C5", 4),),
        (("D5", 2), ("B4", 1), ("D5", 1)),
    ),
    voice=_flute,
    bass_beats=(0,),
    volumes=(0.5, 0.45, 0.4),
)


class _NoteCache:
    """Renders each distinct note once; a tune repeats many of them."""

    def __init__(self):
        self.rendered = {}

    def get(self, key: tuple, render):
        if key not in self.rendered:
            self.rendered[key] = render()
        return self.rendered[key]


def _check(tune: Tune) -> None:
    if len(tune.melody) != len(tune.progression):
        raise ValueError("the melody and the chords must have as many bars")
    for bar in tune.melody:
        if sum(beats for _, beats in bar) != BEATS_PER_BAR:
            raise ValueError(f"melody bar {bar} does not last {BEATS_PER_BAR} beats")
    unknown = sorted(set(tune.progression) - set(CHORDS))
    if unknown:
        raise ValueError(f"chords without notes: {unknown}")


def _melody(work: Workspace, tune: Tune, cache: _NoteCache) -> list:
    events, start = [], 0.0
    for bar in tune.melody:
        for note, beats in bar:
            if note is not None:
                duration = (beats + RING) * BEAT
                events.append((start, cache.get(("melody", note, beats), lambda: tune.voice(work, note, duration))))
            start += beats * BEAT
    return events


def _bass(work: Workspace, tune: Tune, cache: _NoteCache) -> list:
    events = []
    bar_ends = (*tune.bass_beats[1:], BEATS_PER_BAR)
    for index, name in enumerate(tune.progression):
        for beat, end in zip(tune.bass_beats, bar_ends):
            duration = (end - beat + RING) * BEAT
            note = cache.get(("bass", name, duration), lambda: tone(
                work, "sine", f"{frequency(BASS[name]):.3f}", duration, attack=0.02, release=duration * 0.7))
            events.append(((index * BEATS_PER_BAR + beat) * BEAT, note))
    return events


def _pad(work: Workspace, tune: Tune, cache: _NoteCache) -> list:
    duration = (BEATS_PER_BAR + RING) * BEAT
    return [
        (index * BEATS_PER_BAR * BEAT, cache.get(("pad", name), lambda: audio.apply(
            work, chord(work, "sine", list(CHORDS[name]), duration, release=2 * BEAT), ["fade", "q", "0.3"])))
        for index, name in enumerate(tune.progression)
    ]


def render(work: Workspace, tune: Tune):
    """The tune as one seamless loop of exactly `tune.seconds`."""
    _check(tune)
    cache = _NoteCache()
    parts = (_melody(work, tune, cache), _bass(work, tune, cache), _pad(work, tune, cache))
    mixed = audio.mix(work, [(audio.arranged(work, events), volume) for events, volume in zip(parts, tune.volumes)])
    return audio.wrapped_loop(work, mixed, tune.seconds)


def music_main(work: Workspace):
    return render(work, MAIN)


def music_collection(work: Workspace):
    return render(work, COLLECTION)


def music_puzzle(work: Workspace):
    return render(work, PUZZLE)
