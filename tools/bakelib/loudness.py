"""Loudness after ITU-R BS.1770 (K-weighted, gated), and the gain that brings a clip to a target.

The K-weighting is a high shelf (+4 dB above about 1.7 kHz, the head's effect) followed by a
high pass at 38 Hz; both are designed for the clip's own sample rate, so 22050 Hz clips are
measured as the standard measures 48 kHz ones. Loudness is the mean square of 400 ms blocks
that overlap by 75 %, gated at -70 LUFS and then 10 LU below the ungated mean. Clips shorter
than one block (clicks, pops) are measured as a single block.
"""

import math
import operator
from array import array
from pathlib import Path

from . import audio

BLOCK = 0.4  # seconds
STEP = 0.1  # seconds between block starts (75 % overlap)
ABSOLUTE_GATE = -70.0  # LUFS
RELATIVE_GATE = -10.0  # LU below the absolute-gated loudness

SHELF_GAIN_DB = 3.999843853973347
SHELF_Q = 0.7071752369554196
SHELF_FREQUENCY = 1681.974450955533
SHELF_BANDWIDTH = 0.4996667741545416
HIGHPASS_Q = 0.5003270373238773
HIGHPASS_FREQUENCY = 38.13547087602444


def k_weighting(rate: float) -> list:
    """The two biquads of the K-weighting at `rate`, each as (b0, b1, b2, 1, a1, a2).

    At 48 kHz they are the standard's own coefficients; at other rates the same analogue
    filters through the bilinear transform.
    """
    k = math.tan(math.pi * SHELF_FREQUENCY / rate)
    high = 10 ** (SHELF_GAIN_DB / 20)
    band = high**SHELF_BANDWIDTH
    a0 = 1 + k / SHELF_Q + k * k
    shelf = (
        (high + band * k / SHELF_Q + k * k) / a0,
        2 * (k * k - high) / a0,
        (high - band * k / SHELF_Q + k * k) / a0,
        1.0,
        2 * (k * k - 1) / a0,
        (1 - k / SHELF_Q + k * k) / a0,
    )
    k = math.tan(math.pi * HIGHPASS_FREQUENCY / rate)
    a0 = 1 + k / HIGHPASS_Q + k * k
    highpass = (1.0, -2.0, 1.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / HIGHPASS_Q + k * k) / a0)
    return [shelf, highpass]


def _decibels(power: float) -> float:
    return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf


def _mean_square(samples: array, start: int, end: int) -> float:
    part = samples[start:end]
    return sum(map(operator.mul, part, part)) / max(1, len(part))


def integrated(samples: array, rate: int) -> float:
    """Gated loudness in LUFS of mono K-weighted samples; -inf for silence."""
    block, step = round(BLOCK * rate), round(STEP * rate)
    if len(samples) <= block:
        return _decibels(_mean_square(samples, 0, len(samples)))
    steps = [_mean_square(samples, start, start + step) for start in range(0, len(samples) - step + 1, step)]
    per_block = block // step
    blocks = [sum(steps[i : i + per_block]) / per_block for i in range(len(steps) - per_block + 1)]
    gated = [power for power in blocks if _decibels(power) > ABSOLUTE_GATE]
    if not gated:
        return -math.inf
    threshold = _decibels(sum(gated) / len(gated)) + RELATIVE_GATE
    kept = [power for power in gated if _decibels(power) > threshold]
    return _decibels(sum(kept) / len(kept))


def _biquad_effects(rate: int) -> list:
    effects = []
    for coefficients in k_weighting(rate):
        effects += ["biquad", *(f"{value:.12g}" for value in coefficients)]
    return effects


class Measure:
    """A clip's integrated loudness (LUFS) and sample peak (dBFS)."""

    def __init__(self, path: Path):
        plain = audio.samples(path)
        self.rate = audio.SAMPLE_RATE
        peak = max(map(abs, plain), default=0.0)
        self.peak_db = 20 * math.log10(peak) if peak > 0 else -math.inf
        self.lufs = integrated(audio.samples(path, _biquad_effects(self.rate)), self.rate)


# Voices above the effects and the effects above the music, so that words are always heard.
VOICE_LUFS = -16.0
EFFECT_LUFS = -23.0
MUSIC_LUFS = -26.0
# The weather loops are a bed under everything else: a voice has to stand clear of them, and the
# sound manager does not duck them as it ducks the music.
AMBIENCE_LUFS = -28.0
PEAK_CEILING_DB = -1.0  # room for the encoder's overshoot; nothing reaches full scale
# Fast peak limiting for the clips whose peaks would pass the ceiling at their target loudness:
# unity below 6 dB under the ceiling, then a soft knee that never goes above it.
def limiter(ceiling: float) -> list:
    return ["compand", "0.002,0.06", f"3:{ceiling - 6},{ceiling - 6},0,{ceiling - 0.5}", "0", "-90", "0.002"]


PASSES = 3


def normalised(work: audio.Workspace, source: Path, target: float, ceiling: float = PEAK_CEILING_DB) -> Path:
    """The clip at `target` LUFS with its peaks under `ceiling` (limited where they would pass)."""
    clip = source
    for _ in range(PASSES):
        measure = Measure(clip)
        if math.isinf(measure.lufs):
            return clip
        gain = target - measure.lufs
        if abs(gain) < 0.05 and measure.peak_db <= ceiling:
            return clip
        effects = ["gain", f"{gain:.3f}"]
        if measure.peak_db + gain > ceiling:
            effects += limiter(ceiling)
        clip = audio.apply(work, clip, effects)
    # Whatever the last pass left above the ceiling comes down with the whole clip.
    return audio.apply(work, clip, ["gain", f"{min(0.0, ceiling - Measure(clip).peak_db):.3f}"])
