import math
import unittest
from array import array

from bakelib import loudness


def k_weighted(samples, rate):
    """The samples through the K-weighting, filtered here rather than by sox."""
    for b0, b1, b2, _, a1, a2 in loudness.k_weighting(rate):
        x1 = x2 = y1 = y2 = 0.0
        filtered = array("f")
        for x in samples:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            filtered.append(y)
            x1, x2, y1, y2 = x, x1, y, y1
        samples = filtered
    return samples


def sine(frequency, amplitude, seconds, rate):
    return array("f", (amplitude * math.sin(2 * math.pi * frequency * i / rate) for i in range(int(seconds * rate))))


class LoudnessTest(unittest.TestCase):
    def test_k_weighting_at_48_khz_is_the_standard_filter(self):
        shelf, highpass = loudness.k_weighting(48000)
        expected_shelf = (1.53512485958697, -2.69169618940638, 1.19839281085285, 1.0, -1.69065929318241, 0.73248077421585)
        expected_highpass = (1.0, -2.0, 1.0, 1.0, -1.99004745483398, 0.99007225036621)
        for got, want in zip(shelf + highpass, expected_shelf + expected_highpass):
            self.assertAlmostEqual(got, want, places=9)

    def test_a_full_scale_1_khz_sine_reads_minus_3_lufs_at_the_game_rate(self):
        rate = 22050
        measured = loudness.integrated(k_weighted(sine(1000, 1.0, 2.0, rate), rate), rate)
        self.assertAlmostEqual(measured, -3.01, delta=0.1)

    def test_quiet_passages_are_gated_out(self):
        rate = 22050
        tone = sine(1000, 0.5, 3.0, rate)
        with_pause = tone + array("f", [0.0001] * rate * 6) + tone
        # Averaged over the pause the tone would read 3 dB lower; only the blocks that straddle
        # its edges still count a little.
        self.assertAlmostEqual(
            loudness.integrated(k_weighted(with_pause, rate), rate),
            loudness.integrated(k_weighted(tone, rate), rate),
            delta=0.5,
        )

    def test_a_click_shorter_than_a_block_is_measured_whole(self):
        rate = 22050
        click = sine(1000, 1.0, 0.05, rate)
        self.assertAlmostEqual(loudness.integrated(k_weighted(click, rate), rate), -3.0, delta=0.3)


if __name__ == "__main__":
    unittest.main()
