import unittest

from bakelib import flags, texts


class FlagsTest(unittest.TestCase):
    def test_one_flag_per_language_in_the_order_of_the_language_numbers(self):
        self.assertEqual(tuple(code for code, _ in flags.FLAGS), texts.LANGUAGES)

    def test_every_flag_is_drawn_inside_its_rounded_box(self):
        for code, draw in flags.FLAGS:
            with self.subTest(code):
                surface = flags.flag(draw)
                self.assertEqual((surface.get_width(), surface.get_height()), (flags.WIDTH, flags.HEIGHT))
                data = surface.get_data()
                stride = surface.get_stride()
                # ARGB32: the corner pixel lies outside the rounded box, the centre inside it.
                self.assertEqual(data[3], 0, "corner left clear")
                centre = (flags.HEIGHT // 2) * stride + (flags.WIDTH // 2) * 4
                self.assertEqual(data[centre + 3], 255, "centre painted")


if __name__ == "__main__":
    unittest.main()
