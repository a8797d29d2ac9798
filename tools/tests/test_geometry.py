import math
import unittest

from bakelib import geometry


def piece(shape, x=500, y=500, w=100, h=100, rotation=0):
    return {"shape": shape, "color": "#000000", "x": x, "y": y, "w": w, "h": h, "rotation": rotation}


class OutlineTest(unittest.TestCase):
    def test_every_outline_fills_its_box_exactly(self):
        for shape in geometry.SHAPE_TYPES:
            with self.subTest(shape=shape):
                points = geometry.outline(piece(shape, w=200, h=120))
                xs, ys = [x for x, _ in points], [y for _, y in points]
                self.assertAlmostEqual(min(xs), 400)
                self.assertAlmostEqual(max(xs), 600)
                self.assertAlmostEqual(min(ys), 440)
                self.assertAlmostEqual(max(ys), 560)

    def test_side_counts_match_the_game(self):
        sides = {"TRIANGLE": 3, "SQUARE": 4, "RECTANGLE": 4, "DIAMOND": 4, "PENTAGON": 5, "HEXAGON": 6}
        for shape, count in sides.items():
            self.assertEqual(len(geometry.UNIT_OUTLINES[shape]), count, shape)

    def test_outlines_run_clockwise_from_the_top(self):
        for shape, points in geometry.UNIT_OUTLINES.items():
            with self.subTest(shape=shape):
                self.assertLess(geometry._signed_area(points), 0)
                top = max(y for _, y in points)
                self.assertAlmostEqual(points[0][1], top)

    def test_pentagon_and_hexagon_are_regular_in_their_natural_boxes(self):
        hexagon = geometry.outline(piece("HEXAGON", w=200, h=200 * math.sqrt(3) / 2))
        pentagon_height = 200 * (1 + math.cos(math.radians(36))) / (2 * math.sin(math.radians(72)))
        pentagon = geometry.outline(piece("PENTAGON", w=200, h=pentagon_height))
        for points in (hexagon, pentagon):
            lengths = [math.dist(a, b) for a, b in zip(points, points[1:] + points[:1])]
            for length in lengths:
                self.assertAlmostEqual(length, lengths[0], places=6)

    def test_rotation_is_counter_clockwise_with_y_up(self):
        apex = geometry.outline(piece("TRIANGLE", rotation=-90))[0]
        self.assertAlmostEqual(apex[0], 550)
        self.assertAlmostEqual(apex[1], 500)


class OverlapTest(unittest.TestCase):
    def area_shared(self, first, second):
        return geometry.overlap_area(geometry.outline(first), geometry.outline(second))

    def test_cases(self):
        cases = [
            ("half-shifted squares", piece("SQUARE"), piece("SQUARE", x=550), 5000),
            ("apart", piece("SQUARE"), piece("SQUARE", x=700), 0),
            ("touching edges", piece("SQUARE"), piece("SQUARE", x=600), 0),
            ("diamond inside its square", piece("SQUARE"), piece("DIAMOND"), 5000),
            ("square turned 45 degrees", piece("SQUARE"), piece("SQUARE", rotation=45), 10000 * (2 * math.sqrt(2) - 2)),
        ]
        for name, first, second, expected in cases:
            with self.subTest(name):
                self.assertAlmostEqual(self.area_shared(first, second), expected, delta=1e-6 * 10000)
                self.assertAlmostEqual(self.area_shared(second, first), expected, delta=1e-6 * 10000)

    def test_circle_area_is_close_to_pi_r_squared(self):
        self.assertAlmostEqual(geometry.area(geometry.outline(piece("CIRCLE"))), math.pi * 2500, delta=0.01 * math.pi * 2500)


if __name__ == "__main__":
    unittest.main()


class MinWidthTest(unittest.TestCase):
    def test_the_narrowest_extent_of_each_shape(self):
        cases = [
            ("upright rectangle", {"shape": "RECTANGLE", "w": 80, "h": 200, "rotation": 0}, 80),
            ("turned rectangle", {"shape": "RECTANGLE", "w": 80, "h": 200, "rotation": 35}, 80),
            # The lowest altitude of an isosceles triangle is the one onto a slanted side.
            ("triangle", {"shape": "TRIANGLE", "w": 100, "h": 110, "rotation": 0}, 2 * 5500 / math.hypot(50, 110)),
            ("diamond", {"shape": "DIAMOND", "w": 100, "h": 120, "rotation": 0}, 100 * 120 / math.hypot(100, 120)),
            ("circle", {"shape": "CIRCLE", "w": 90, "h": 90, "rotation": 0}, 90),
        ]
        for name, piece, expected in cases:
            with self.subTest(name):
                polygon = geometry.outline({"x": 500, "y": 500, **piece})
                self.assertAlmostEqual(geometry.min_width(polygon), expected, delta=0.2)
