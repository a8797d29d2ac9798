"""Thin helpers around sox and oggenc that always give the same bytes for the same request.

sox runs in repeatable mode (-R: fixed seeds for its noise generators) without dither (-D); every
Ogg stream gets a serial number derived from its clip name, so that no run-dependent value ends
up in a file.
"""

import subprocess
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
