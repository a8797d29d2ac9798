"""Each figure's own sound, played by the figure while it lives in the world."""

from . import audio
from .audio import Workspace
from .instruments import finished, noise, phrase, tone


def cat_meow(work: Workspace):
    rise = tone(work, "triangle", "520:880", 0.22, attack=0.03, release=0.02, effects=["lowpass", "2500"])
    fall = tone(work, "triangle", "880:430", 0.38, attack=0.01, release=0.25, effects=["lowpass", "2500"])
    return finished(work, phrase(work, [rise, fall], ["tremolo", "7", "20"]), -3)


def dog_woof(work: Workspace):
    def bark():
        voice = tone(work, "square", "320:180", 0.13, attack=0.005, release=0.09, effects=["lowpass", "900"])
        breath = noise(work, "brownnoise", 0.1, ["lowpass", "800"], attack=0.005, release=0.08)
        return audio.mix(work, [(voice, 0.8), (breath, 0.4)])

    return finished(work, phrase(work, [bark(), 0.12, bark()]), -3)


def fish_bubbles(work: Workspace):
    sweeps = ("400:1200", "500:1400", "350:1000", "450:1300")
    bubbles = [tone(work, "sine", sweep, 0.06, attack=0.003, release=0.04) for sweep in sweeps]
    return finished(work, phrase(work, [bubbles[0], 0.09, bubbles[1], 0.05, bubbles[2], 0.14, bubbles[3]]), -4)


def bird_tweet(work: Workspace):
    chirp = [tone(work, "sine", "2600:4200", 0.07, release=0.03) for _ in range(3)]
    trill = tone(work, "sine", "4200:2800", 0.1, release=0.05)
    return finished(work, phrase(work, [chirp[0], 0.05, chirp[1], 0.05, chirp[2], 0.08, trill]), -4)


def turtle_steps(work: Workspace):
    step = tone(work, "sine", "120:70", 0.12, attack=0.005, release=0.1)
    return finished(work, phrase(work, [step, 0.25, step, 0.25, step]), -3)


def car_horn(work: Workspace):
    def honk(duration):
        low = tone(work, "square", "440", duration, attack=0.01, release=0.03, effects=["lowpass", "2000"])
        high = tone(work, "square", "554", duration, attack=0.01, release=0.03, effects=["lowpass", "2000"])
        return audio.mix(work, [(low, 0.5), (high, 0.5)])

    return finished(work, phrase(work, [honk(0.14), 0.08, honk(0.22)]), -5)


def plane_engine(work: Workspace):
    throb = ["tremolo", "25", "40", "lowpass", "1200"]
    drone = tone(work, "sawtooth", "90", 1.5, attack=0.5, release=0.6, effects=throb)
    wind = noise(work, "brownnoise", 1.5, ["lowpass", "1000"], attack=0.5, release=0.6)
    return finished(work, audio.mix(work, [(drone, 0.6), (wind, 0.4)]), -5)


def train_whistle(work: Workspace):
    def whistle(duration):
        low = tone(work, "sine", "880", duration, attack=0.04, release=0.1)
        high = tone(work, "sine", "1100", duration, attack=0.04, release=0.1)
        return audio.mix(work, [(low, 0.5), (high, 0.5)], ["tremolo", "5", "15"])

    return finished(work, phrase(work, [whistle(0.35), 0.1, whistle(0.6)]), -4)


def boat_horn(work: Workspace):
    low = tone(work, "sawtooth", "150", 1.0, attack=0.1, release=0.3, effects=["lowpass", "600"])
    fifth = tone(work, "sawtooth", "225", 1.0, attack=0.1, release=0.3, effects=["lowpass", "600"])
    return finished(work, audio.mix(work, [(low, 0.6), (fifth, 0.4)]), -4)


def rocket_whoosh(work: Workspace):
    roar = noise(work, "whitenoise", 1.2, ["lowpass", "2000"], attack=0.6, release=0.6)
    rumble = tone(work, "sine", "300:80", 1.2, attack=0.3, release=0.6)
    return finished(work, audio.mix(work, [(roar, 0.5), (rumble, 0.5)]), -4)


def robot_beeps(work: Workspace):
    soft = ["lowpass", "3000"]
    beeps = [tone(work, "square", str(hz), 0.08, attack=0.003, release=0.02, effects=soft) for hz in (880, 660, 990, 740)]
    return finished(work, phrase(work, [beeps[0], 0.04, beeps[1], 0.04, beeps[2], 0.04, beeps[3]]), -6)


def tree_rustle(work: Workspace):
    flutter = ["highpass", "1500", "lowpass", "6000", "tremolo", "9", "60"]
    leaves = noise(work, "pinknoise", 0.8, flutter, attack=0.2, release=0.4)
    return finished(work, leaves, -6)


DESIGNS = {
    design.__name__: design
    for design in (
        cat_meow, dog_woof, fish_bubbles, bird_tweet, turtle_steps, car_horn,
        plane_engine, train_whistle, boat_horn, rocket_whoosh, robot_beeps, tree_rustle,
    )
}
