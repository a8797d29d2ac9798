"""Thin helpers around sox and oggenc that always give the same bytes for the same request.

sox runs in repeatable mode (-R: fixed seeds for its noise generators) without dither (-D); every
Ogg stream gets a serial number derived from its clip name, so that no run-dependent value ends
up in a file.
"""

import subprocess
from array import array
import zlib
from pathlib import Path

from .jsonio import ContentError

SAMPLE_RATE = 22050
PCM = ("-r", str(SAMPLE_RATE), "-c", "1", "-b", "16", "-e", "signed-integer")


def _run(command: list) -> str:
    result = subprocess.run([str(part) for part in command], capture_output=True, text=True)
    if result.returncode != 0:
        raise ContentError(f"{' '.join(map(str, command))} failed: {result.stderr.strip()}")
    return result.stdout


def sox(*arguments) -> None:
    _run(["sox", "-R", "-D", "-V1", *arguments])


class Workspace:
    """Numbered scratch files in one folder, so that every intermediate has a fresh name."""

    def __init__(self, folder: Path):
        self.folder = folder
        self.count = 0

    def file(self, hint: str) -> Path:
        self.count += 1
        return self.folder / f"{self.count:05d}_{hint}.wav"


def synth(work: Workspace, duration: float, generator: list, effects: list = ()) -> Path:
    """A mono clip from sox's generator, e.g. generator ["sine", "440"], effects ["fade", ...]."""
    out = work.file("synth")
    sox("-n", *PCM, out, "synth", f"{duration:.4f}", *generator, *effects)
    return out


def silence(work: Workspace, duration: float) -> Path:
    out = work.file("silence")
    sox("-n", *PCM, out, "trim", "0", f"{duration:.4f}")
    return out


def concat(work: Workspace, parts: list, effects: list = ()) -> Path:
    out = work.file("concat")
    sox(*parts, out, *effects)
    return out


def mix(work: Workspace, parts: list, effects: list = ()) -> Path:
    """Sums the parts, each given as (file, volume factor), at full scale: no automatic halving."""
    if len(parts) == 1:
        part, volume = parts[0]
        return apply(work, part, ["vol", f"{volume}", *effects])
    out = work.file("mix")
    inputs = [item for part, volume in parts for item in ("-v", f"{volume}", part)]
    sox("-m", *inputs, out, *effects)
    return out


def apply(work: Workspace, source: Path, effects: list) -> Path:
    out = work.file("fx")
    sox(source, *PCM, out, *effects)
    return out


def delayed(work: Workspace, source: Path, start: float, total: float) -> Path:
    """The source moved to start at `start` seconds inside a clip of `total` seconds."""
    out = work.file("placed")
    sox(source, out, "pad", f"{start:.4f}", "0", "trim", "0", f"{total:.4f}")
    return out


def length(path: Path) -> float:
    return float(_run(["soxi", "-D", path]).strip())


def seamless_loop(work: Workspace, source: Path, crossfade: float) -> Path:
    """Folds the last `crossfade` seconds over the start, so the clip can loop without a seam.

    The result is `crossfade` shorter than the source: its end runs on into the source's tail,
    which fades out over the fading-in head.
    """
    body_end = length(source) - crossfade
    tail = apply(work, source, ["trim", f"{body_end:.4f}", "fade", "t", "0", f"{crossfade:.4f}", f"{crossfade:.4f}"])
    head = apply(work, source, ["trim", "0", f"{crossfade:.4f}", "fade", "t", f"{crossfade:.4f}"])
    joint = mix(work, [(tail, 1.0), (head, 1.0)])
    body = apply(work, source, ["trim", f"{crossfade:.4f}", f"={body_end:.4f}"])
    return concat(work, [joint, body])


def serial_of(clip_name: str) -> int:
    return zlib.crc32(clip_name.encode("utf-8")) & 0x7FFFFFFF


def encode(source: Path, destination: Path, quality: int) -> None:
    """Ogg Vorbis, mono, 22050 Hz; the file's stem is the clip's name."""
    destination.parent.mkdir(parents=True, exist_ok=True)
    _run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial_of(destination.stem)), "-o", destination, source])


def samples(path: Path, effects: list = ()):
    """The clip's samples as 32-bit floats (mono, SAMPLE_RATE), after optional sox effects."""
    command = ["sox", "-R", "-D", "-V1", str(path), "-t", "f32", "-r", str(SAMPLE_RATE), "-c", "1", "-", *effects]
    result = subprocess.run(command, capture_output=True)
    if result.returncode != 0:
        raise ContentError(f"{' '.join(command)} failed: {result.stderr.decode(errors='replace').strip()}")
    values = array("f")
    values.frombytes(result.stdout)
    return values


def wrapped_loop(work: Workspace, source: Path, loop_length: float) -> Path:
    """The first `loop_length` seconds, with whatever rings on past them added onto the start.

    Played in a loop, the result is exactly what an endless rendering of the music would be.
    """
    head = apply(work, source, ["trim", "0", f"{loop_length:.6f}"])
    if length(source) <= loop_length:
        return head
    tail = apply(work, source, ["trim", f"{loop_length:.6f}"])
    return mix(work, [(head, 1.0), (tail, 1.0)])


def arranged(work: Workspace, events: list) -> Path:
    """Clips placed at their start times, given as (seconds, clip); clips may overlap.

    Each clip goes on the first track that is silent by its start, so a track is a plain
    sequence of pauses and clips, and the tracks are summed.
    """
    tracks = []  # per track: its parts and the time its last clip ends
    for start, clip in sorted(events, key=lambda event: event[0]):
        free = next((track for track in tracks if track["end"] <= start + 1e-9), None)
        if free is None:
            free = {"parts": [], "end": 0.0}
            tracks.append(free)
        if start > free["end"]:
            free["parts"].append(silence(work, start - free["end"]))
        free["parts"].append(clip)
        free["end"] = start + length(clip)
    return mix(work, [(concat(work, track["parts"]), 1.0) for track in tracks])
