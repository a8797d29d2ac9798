"""Ambient loops of the world's four weathers (0 snow, 1 sun, 2 rain, 3 night).

Each is rendered a little longer than the loop and folded over itself, so that it repeats
without a seam. Scattered sounds (birds, drops, crickets) are placed by a seeded generator.
"""

import random

from . import audio
from .audio import Workspace
from .instruments import phrase, tone

RENDERED = 11.5  # seconds rendered
CROSSFADE = 1.5  # seconds folded over the start; the loop lasts RENDERED - CROSSFADE


def _scattered(work: Workspace, seed: int, make_event, gap_range: tuple):
    """A track of events with random pauses between them, cut to the rendered length."""
    rng = random.Random(seed)
    parts, elapsed = [], 0.0
    while elapsed < RENDERED:
        pause = rng.uniform(*gap_range)
        event = make_event(rng)
        parts += [pause, event]
        elapsed += pause + audio.length(event)
    return audio.apply(work, phrase(work, parts), ["trim", "0", f"{RENDERED}"])


def _loop(work: Workspace, layers: list):
    bed = audio.mix(work, layers)
    return audio.seamless_loop(work, bed, CROSSFADE)


def _steady(work: Workspace, colour: str, filters: list):
    return audio.synth(work, RENDERED, [colour], filters)


def ambient_snow(work: Workspace):
    gusts = _steady(work, "brownnoise", ["lowpass", "600", "tremolo", "0.2", "50"])
    whistle = _steady(work, "pinknoise", ["highpass", "2500", "lowpass", "5000", "tremolo", "0.13", "70"])
    return _loop(work, [(gusts, 0.8), (whistle, 0.12)])


def _bird_call(work: Workspace, rng: random.Random):
    sweeps = ("2600:4200", "3800:2900", "3000:3600", "4200:3300")
    parts = []
    for _ in range(rng.randint(2, 4)):
        chirp = tone(work, "sine", rng.choice(sweeps), rng.uniform(0.05, 0.09), release=0.03)
        parts += [chirp, rng.uniform(0.04, 0.07)]
    return phrase(work, parts)


def ambient_sun(work: Workspace):
    # A warm breeze in the leaves carries the bed between the calls, as the wind, the rain and
    # the crickets carry the other weathers: without it the sun would fall silent between birds.
    # Its swell repeats every 5 s, twice in the loop, so the seam falls on the same breath.
    breeze = _steady(work, "pinknoise", ["highpass", "200", "lowpass", "1500", "tremolo", "0.2", "30"])
    birds = _scattered(work, 11, lambda rng: _bird_call(work, rng), (0.6, 1.8))
    far_birds = _scattered(work, 23, lambda rng: _bird_call(work, rng), (1.2, 2.6))
    return _loop(work, [(breeze, 1.0), (birds, 0.5), (far_birds, 0.2)])


def _drop(work: Workspace, rng: random.Random):
    start = rng.choice((1800, 2100, 2500))
    return tone(work, "sine", f"{start}:{start // 2}", 0.03, attack=0.001, release=0.025)


def ambient_rain(work: Workspace):
    hiss = _steady(work, "pinknoise", ["highpass", "500", "lowpass", "7000"])
    rumble = _steady(work, "brownnoise", ["lowpass", "400"])
    drops = _scattered(work, 5, lambda rng: _drop(work, rng), (0.08, 0.45))
    return _loop(work, [(hiss, 0.5), (rumble, 0.35), (drops, 0.25)])


def _cricket(work: Workspace, rng: random.Random, pitch: int):
    pulses = []
    for _ in range(3):
        pulses += [tone(work, "sine", str(pitch), 0.025, attack=0.003, release=0.012), 0.02]
    return phrase(work, pulses)


def ambient_night(work: Workspace):
    breeze = _steady(work, "brownnoise", ["lowpass", "300", "tremolo", "0.15", "40"])
    near = _scattered(work, 3, lambda rng: _cricket(work, rng, 4400), (0.5, 1.0))
    far = _scattered(work, 8, lambda rng: _cricket(work, rng, 4700), (0.7, 1.4))
    return _loop(work, [(breeze, 0.6), (near, 0.22), (far, 0.1)])


# In weather order: entry w of the world's ambient player is weather w.
WEATHER_LOOPS = (
    ("ambient_snow", ambient_snow),
    ("ambient_sun", ambient_sun),
    ("ambient_rain", ambient_rain),
    ("ambient_night", ambient_night),
)
