import unittest

from bakelib import interface, tutorial_art


def alpha(surface, x: int, y: int) -> int:
    return surface.get_data()[y * surface.get_stride() + x * 4 + 3]


def painted_rows(surface, x: int) -> list:
    return [y for y in range(surface.get_height()) if alpha(surface, x, y) > 128]


class InterfaceArtTest(unittest.TestCase):
    def test_the_hand_points_with_the_fingertip_where_the_tutorial_places_it(self):
        # The tutorial puts this point of the picture on the spot it shows: a fingertip drawn
        # elsewhere points the child at the wrong button.
        hand = interface.render(tutorial_art.HAND_SIZE, tutorial_art.hand)
        width, height = hand.get_width(), hand.get_height()
        tip_x = round(tutorial_art.FINGERTIP[0] * width)
        tip_y = round(tutorial_art.FINGERTIP[1] * height)
        self.assertLessEqual(abs(painted_rows(hand, tip_x)[0] - tip_y), 2)
        # Nothing of the hand reaches higher than its fingertip.
        top_rows = [painted_rows(hand, x) for x in range(width)]
        self.assertGreaterEqual(min(rows[0] for rows in top_rows if rows), tip_y - 2)

    def test_every_button_face_leaves_its_corners_clear_and_its_middle_painted(self):
        for name, size, draw in interface.pictures():
            if not name.startswith("button_"):
                continue
            with self.subTest(name):
                surface = interface.render(size, draw)
                width, height = surface.get_width(), surface.get_height()
                self.assertEqual((width, height), (size[0] * interface.SCALE, size[1] * interface.SCALE))
                self.assertEqual(alpha(surface, 1, 1), 0, "a rounded corner")
                self.assertEqual(alpha(surface, width // 2, height // 2), 255)


if __name__ == "__main__":
    unittest.main()
