"""Each figure's own sound, played by the figure while it lives in the world."""

from . import audio
from .audio import Workspace
from .instruments import chord, frequency, noise, phrase, pluck, tone


def cat_meow(work: Workspace):
    rise = tone(work, "triangle", "520:880", 0.22, attack=0.03, release=0.02, effects=["lowpass", "2500"])
    fall = tone(work, "triangle", "880:430", 0.38, attack=0.01, release=0.25, effects=["lowpass", "2500"])
    return phrase(work, [rise, fall], ["tremolo", "7", "20"])


def dog_woof(work: Workspace):
    def bark():
        voice = tone(work, "square", "320:180", 0.13, attack=0.005, release=0.09, effects=["lowpass", "900"])
        breath = noise(work, "brownnoise", 0.1, ["lowpass", "800"], attack=0.005, release=0.08)
        return audio.mix(work, [(voice, 0.8), (breath, 0.4)])

    return phrase(work, [bark(), 0.12, bark()])


def fish_bubbles(work: Workspace):
    sweeps = ("400:1200", "500:1400", "350:1000", "450:1300")
    bubbles = [tone(work, "sine", sweep, 0.06, attack=0.003, release=0.04) for sweep in sweeps]
    return phrase(work, [bubbles[0], 0.09, bubbles[1], 0.05, bubbles[2], 0.14, bubbles[3]])


def bird_tweet(work: Workspace):
    chirp = [tone(work, "sine", "2600:4200", 0.07, release=0.03) for _ in range(3)]
    trill = tone(work, "sine", "4200:2800", 0.1, release=0.05)
    return phrase(work, [chirp[0], 0.05, chirp[1], 0.05, chirp[2], 0.08, trill])


def turtle_steps(work: Workspace):
    step = tone(work, "sine", "120:70", 0.12, attack=0.005, release=0.1)
    return phrase(work, [step, 0.25, step, 0.25, step])


def car_horn(work: Workspace):
    def honk(duration):
        low = tone(work, "square", "440", duration, attack=0.01, release=0.03, effects=["lowpass", "2000"])
        high = tone(work, "square", "554", duration, attack=0.01, release=0.03, effects=["lowpass", "2000"])
        return audio.mix(work, [(low, 0.5), (high, 0.5)])

    return phrase(work, [honk(0.14), 0.08, honk(0.22)])


def plane_engine(work: Workspace):
    throb = ["tremolo", "25", "40", "lowpass", "1200"]
    drone = tone(work, "sawtooth", "90", 1.5, attack=0.5, release=0.6, effects=throb)
    wind = noise(work, "brownnoise", 1.5, ["lowpass", "1000"], attack=0.5, release=0.6)
    return audio.mix(work, [(drone, 0.6), (wind, 0.4)])


def train_whistle(work: Workspace):
    def whistle(duration):
        low = tone(work, "sine", "880", duration, attack=0.04, release=0.1)
        high = tone(work, "sine", "1100", duration, attack=0.04, release=0.1)
        return audio.mix(work, [(low, 0.5), (high, 0.5)], ["tremolo", "5", "15"])

    return phrase(work, [whistle(0.35), 0.1, whistle(0.6)])


def boat_horn(work: Workspace):
    low = tone(work, "sawtooth", "150", 1.0, attack=0.1, release=0.3, effects=["lowpass", "600"])
    fifth = tone(work, "sawtooth", "225", 1.0, attack=0.1, release=0.3, effects=["lowpass", "600"])
    return audio.mix(work, [(low, 0.6), (fifth, 0.4)])


def rocket_whoosh(work: Workspace):
    roar = noise(work, "whitenoise", 1.2, ["lowpass", "2000"], attack=0.6, release=0.6)
    rumble = tone(work, "sine", "300:80", 1.2, attack=0.3, release=0.6)
    return audio.mix(work, [(roar, 0.5), (rumble, 0.5)])


def robot_beeps(work: Workspace):
    soft = ["lowpass", "3000"]
    beeps = [tone(work, "square", str(hz), 0.08, attack=0.003, release=0.02, effects=soft) for hz in (880, 660, 990, 740)]
    return phrase(work, [beeps[0], 0.04, beeps[1], 0.04, beeps[2], 0.04, beeps[3]])


def tree_rustle(work: Workspace):
    flutter = ["highpass", "1200", "lowpass", "4500", "tremolo", "9", "60"]
    leaves = noise(work, "pinknoise", 0.8, flutter, attack=0.2, release=0.4)
    return leaves


def owl_hoot(work: Workspace):
    def hoot(duration):
        return tone(work, "sine", "420:380", duration, attack=0.06, release=duration * 0.5, effects=["lowpass", "900"])

    return phrase(work, [hoot(0.22), 0.12, hoot(0.45)])


def butterfly_flutter(work: Workspace):
    flutter = ["bandpass", "2500", "2o", "tremolo", "18", "80"]
    wings = noise(work, "pinknoise", 0.6, flutter, attack=0.1, release=0.3)
    shimmer = tone(work, "sine", "1800:2400", 0.6, attack=0.1, release=0.4, effects=["tremolo", "9", "50"])
    return audio.mix(work, [(wings, 0.6), (shimmer, 0.25)])


def bee_buzz(work: Workspace):
    buzz = tone(work, "sawtooth", "210:240", 0.9, attack=0.1, release=0.3, effects=["lowpass", "1400", "tremolo", "11", "35"])
    return buzz


def ladybug_hum(work: Workspace):
    hum = tone(work, "triangle", "330:370", 0.5, attack=0.08, release=0.25, effects=["tremolo", "24", "45"])
    return phrase(work, [hum, pluck(work, "E6", 0.2)])


def duck_quack(work: Workspace):
    def quack():
        voice = tone(work, "sawtooth", "620:420", 0.16, attack=0.01, release=0.08, effects=["bandpass", "1100", "1o"])
        return audio.apply(work, voice, ["tremolo", "40", "40"])

    return phrase(work, [quack(), 0.1, quack()])


def rabbit_hop(work: Workspace):
    hops = [tone(work, "sine", sweep, 0.09, attack=0.004, release=0.07) for sweep in ("300:700", "350:800", "400:900")]
    return phrase(work, [hops[0], 0.12, hops[1], 0.12, hops[2]])


def elephant_trumpet(work: Workspace):
    blast = tone(work, "sawtooth", "300:520", 0.7, attack=0.08, release=0.35, effects=["lowpass", "1600", "tremolo", "6", "20"])
    return blast


def pig_oink(work: Workspace):
    def oink():
        grunt = tone(work, "square", "260:180", 0.14, attack=0.01, release=0.07, effects=["lowpass", "800"])
        snort = noise(work, "brownnoise", 0.12, ["lowpass", "700"], attack=0.01, release=0.08)
        return audio.mix(work, [(grunt, 0.7), (snort, 0.35)])

    return phrase(work, [oink(), 0.09, oink()])


def frog_croak(work: Workspace):
    def croak(duration):
        return tone(work, "square", "160:120", duration, attack=0.01, release=duration * 0.4, effects=["lowpass", "700", "tremolo", "30", "70"])

    return phrase(work, [croak(0.18), 0.1, croak(0.3)])


def snail_slide(work: Workspace):
    slither = noise(work, "pinknoise", 1.0, ["bandpass", "700", "1.5o", "tremolo", "3", "30"], attack=0.3, release=0.5)
    return slither


def snowman_jingle(work: Workspace):
    bells = [tone(work, "sine", f"{hz}", 0.12, attack=0.002, release=0.1, effects=["tremolo", "30", "30"]) for hz in (1568, 1760, 2093)]
    return phrase(work, [bells[0], 0.03, bells[1], 0.03, bells[2], 0.03, bells[1], 0.03, bells[2]])


def clown_honk(work: Workspace):
    def honk(pitch, duration):
        return tone(work, "sawtooth", pitch, duration, attack=0.01, release=0.05, effects=["lowpass", "1800"])

    return phrase(work, [honk("330", 0.12), 0.06, honk("392", 0.2)])


def king_fanfare(work: Workspace):
    notes = [("G4", 0.12), ("G4", 0.12), ("C5", 0.16), ("E5", 0.45)]
    brass = [tone(work, "sawtooth", f"{frequency(n):.3f}", d, attack=0.02, release=d * 0.5, effects=["lowpass", "2200"]) for n, d in notes]
    return phrase(work, [brass[0], 0.04, brass[1], 0.04, brass[2], 0.04, brass[3]])


def princess_sparkle(work: Workspace):
    notes = ("C6", "E6", "G6", "C7")
    run = phrase(work, [tone(work, "sine", f"{frequency(n):.3f}", 0.1, attack=0.003, release=0.08) for n in notes])
    glow = chord(work, "sine", ["E6", "G6"], 0.5, release=0.45)
    return phrase(work, [run, glow])


def astronaut_radio(work: Workspace):
    static = noise(work, "whitenoise", 0.3, ["bandpass", "1800", "1o"], attack=0.02, release=0.1)
    beep = tone(work, "sine", "1400", 0.12, attack=0.005, release=0.03)
    return phrase(work, [static, 0.05, beep, 0.08, beep])


def teddy_squeak(work: Workspace):
    squeak = tone(work, "sine", "900:1400", 0.2, attack=0.02, release=0.1, effects=["tremolo", "20", "30"])
    return phrase(work, [squeak, 0.1, tone(work, "sine", "1200:800", 0.18, release=0.1)])


def bus_bell(work: Workspace):
    ding = tone(work, "sine", "1320", 0.5, attack=0.002, release=0.45)
    overtone = tone(work, "sine", "3300", 0.3, attack=0.002, release=0.28)
    bell = audio.mix(work, [(ding, 0.7), (overtone, 0.2)])
    return phrase(work, [bell, bell])


def truck_rumble(work: Workspace):
    engine = tone(work, "sawtooth", "55", 1.2, attack=0.3, release=0.5, effects=["lowpass", "400", "tremolo", "12", "50"])
    return engine


def tractor_putt(work: Workspace):
    putt = tone(work, "square", "90:60", 0.07, attack=0.004, release=0.05, effects=["lowpass", "500"])
    return phrase(work, [putt, 0.09, putt, 0.09, putt, 0.09, putt, 0.09, putt])


def helicopter_chop(work: Workspace):
    blades = noise(work, "brownnoise", 1.2, ["highpass", "120", "lowpass", "900", "tremolo", "14", "90"], attack=0.3, release=0.5)
    return blades


def balloon_whoosh(work: Workspace):
    burner = noise(work, "pinknoise", 0.9, ["bandpass", "600", "1o"], attack=0.1, release=0.5)
    return burner


def submarine_ping(work: Workspace):
    ping = tone(work, "sine", "1050", 0.9, attack=0.005, release=0.85, effects=["echo", "0.8", "0.5", "180", "0.3"])
    return ping


def house_door(work: Workspace):
    knock = tone(work, "sine", "180:120", 0.06, attack=0.002, release=0.05, effects=["lowpass", "900"])
    return phrase(work, [knock, 0.12, knock, 0.25, pluck(work, "E5", 0.25), pluck(work, "C5", 0.45)])


def flower_chime(work: Workspace):
    return phrase(work, [pluck(work, "G5", 0.14), pluck(work, "B5", 0.14), pluck(work, "D6", 0.5)])


def castle_bells(work: Workspace):
    def bell(note):
        return tone(work, "sine", f"{frequency(note):.3f}", 0.55, attack=0.003, release=0.5, effects=["tremolo", "5", "20"])

    return phrase(work, [bell("C5"), bell("G4"), bell("C5")])


def mushroom_pop(work: Workspace):
    return tone(work, "sine", "300:1200", 0.12, attack=0.003, release=0.08)


def lighthouse_foghorn(work: Workspace):
    horn = tone(work, "sawtooth", "110", 1.1, attack=0.2, release=0.4, effects=["lowpass", "500"])
    return horn


def windmill_whirr(work: Workspace):
    whirr = noise(work, "pinknoise", 1.2, ["bandpass", "900", "1.5o", "tremolo", "4", "60"], attack=0.3, release=0.5)
    return whirr


DESIGNS = {
    design.__name__: design
    for design in (
        cat_meow, dog_woof, fish_bubbles, bird_tweet, turtle_steps, car_horn,
        plane_engine, train_whistle, boat_horn, rocket_whoosh, robot_beeps, tree_rustle,
        owl_hoot, butterfly_flutter, bee_buzz, ladybug_hum, duck_quack, rabbit_hop,
        elephant_trumpet, pig_oink, frog_croak, snail_slide, snowman_jingle, clown_honk,
        king_fanfare, princess_sparkle, astronaut_radio, teddy_squeak, bus_bell, truck_rumble,
        tractor_putt, helicopter_chop, balloon_whoosh, submarine_ping, house_door, flower_chime,
        castle_bells, mushroom_pop, lighthouse_foghorn, windmill_whirr,
    )
}
