import dataclasses
import math
import tempfile
import unittest
from pathlib import Path

from bakelib import audio, loudness, music, soundbanks

RATE = audio.SAMPLE_RATE
# What the bake renders into the music folder, by clip name.
DESIGNS = dict([soundbanks.MUSIC] + [(name, design) for _, name, design in soundbanks.SCREEN_MUSIC])
TUNES = {"menu": music.MAIN, "collection": music.COLLECTION, "puzzle": music.PUZZLE}


def level_db(samples) -> float:
    power = sum(x * x for x in samples) / len(samples)
    return 10 * math.log10(power) if power > 0 else -math.inf


class TuneFamilyTest(unittest.TestCase):
    """Each tune rendered as the bake renders it, and brought to the music's loudness."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        work = audio.Workspace(Path(cls.scratch.name))
        cls.paths = {
            name: loudness.normalised(work, design(work), loudness.MUSIC_LUFS) for name, design in DESIGNS.items()
        }
        cls.clips = {name: audio.samples(path) for name, path in cls.paths.items()}

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_the_menu_the_collection_and_the_puzzle_each_have_a_tune(self):
        self.assertEqual(list(DESIGNS), ["music_main", "music_collection", "music_puzzle"])
        self.assertEqual([screen for screen, _, _ in soundbanks.SCREEN_MUSIC], ["ShapeList", "ShapePage"])

    def test_every_tune_stands_at_the_music_loudness_under_the_ceiling(self):
        for name, path in self.paths.items():
            with self.subTest(name):
                measure = loudness.Measure(path)
                self.assertAlmostEqual(measure.lufs, loudness.MUSIC_LUFS, delta=0.3)
                self.assertLessEqual(measure.peak_db, loudness.PEAK_CEILING_DB)

    def test_every_tune_lasts_sixteen_bars_at_the_common_tempo(self):
        sixteen_bars = 16 * music.BEATS_PER_BAR * 60.0 / music.BEATS_PER_MINUTE
        for name, samples in self.clips.items():
            with self.subTest(name):
                self.assertAlmostEqual(len(samples) / RATE, sixteen_bars, delta=1.5 / RATE)

    def test_every_loop_joins_its_end_to_its_start(self):
        # The last few milliseconds run on into the first: the same level on both sides, and a
        # step across the seam no bigger than the steps between neighbouring samples near it.
        window = RATE // 200  # 5 ms
        for name, samples in self.clips.items():
            with self.subTest(name):
                tail, head = samples[-window:], samples[:window]
                self.assertAlmostEqual(level_db(tail), level_db(head), delta=3.0)
                steps = [abs(b - a) for a, b in zip(tail, tail[1:])] + [abs(b - a) for a, b in zip(head, head[1:])]
                self.assertLessEqual(abs(head[0] - tail[-1]), 2 * max(steps))

    def test_the_family_keeps_to_c_major(self):
        for name, tune in TUNES.items():
            notes = {note for bar in tune.melody for note, _ in bar if note}
            notes |= {note for chord in tune.progression for note in music.CHORDS[chord]}
            notes |= {music.BASS[chord] for chord in tune.progression}
            with self.subTest(name):
                self.assertFalse({note for note in notes if "#" in note}, "C major has no sharps")


class TuneCheckTest(unittest.TestCase):
    def test_a_malformed_tune_is_refused_before_anything_is_rendered(self):
        bars = music.PUZZLE.melody
        cases = [
            ("a bar too long", {"melody": (((("C5", 5),),) + bars[1:])}, "does not last 4 beats"),
            ("a bar missing", {"melody": bars[:-1]}, "as many bars"),
            ("an unknown chord", {"progression": ("C#",) + music.PUZZLE.progression[1:]}, "chords without notes"),
        ]
        for name, change, message in cases:
            with self.subTest(name), self.assertRaisesRegex(ValueError, message):
                music.render(None, dataclasses.replace(music.PUZZLE, **change))


if __name__ == "__main__":
    unittest.main()
