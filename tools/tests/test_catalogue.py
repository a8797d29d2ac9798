import copy
import unittest

from bakelib import catalogue, jsonio, paths, texts
from bakelib.jsonio import ContentError


class CatalogueTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text_keys = set(texts.texts_by_key(texts.load_rows()))
        cls.figures = jsonio.load(paths.FIGURES_FILE)

    def test_authored_figure_list_is_valid(self):
        catalogue.validate(self.figures, self.text_keys)
        self.assertEqual(len(self.figures["data"]), catalogue.MAX_FIGURES)
        kinds = {figure["type"] for figure in self.figures["data"]}
        self.assertEqual(kinds, set(catalogue.FIGURE_TYPES))

    def test_a_shape_in_fewer_than_five_figures_is_rejected(self):
        figures = copy.deepcopy(self.figures)
        for figure in figures["data"]:
            for piece in figure["pieces"]:
                if piece["shape"] == "PENTAGON":
                    piece.update(shape="HEXAGON")
        with self.assertRaisesRegex(ContentError, "pentagon"):
            catalogue.validate(figures, self.text_keys)

    def broken(self, change):
        figures = copy.deepcopy(self.figures)
        change(figures["data"][0])
        return figures

    def test_faults_are_rejected_with_their_reason(self):
        def move_onto_neighbour(figure):
            figure["pieces"][1].update(x=figure["pieces"][0]["x"], y=figure["pieces"][0]["y"])

        cases = [
            ("overlapping pieces", move_onto_neighbour, "share"),
            ("outside the board", lambda f: f["pieces"][0].update(x=950), "outside the board"),
            ("too few pieces", lambda f: f.update(pieces=f["pieces"][:2]), "pieces"),
            ("unknown shape", lambda f: f["pieces"][0].update(shape="STAR"), "unknown shape"),
            ("stretched circle", lambda f: f["pieces"][0].update(w=300), "w equal to h"),
            ("name without text", lambda f: f.update(name="figure_unicorn"), "has no text"),
            ("idx out of place", lambda f: f.update(idx=5), "idx"),
            ("repeated colour", lambda f: f["pieces"][1].update(color=f["pieces"][0]["color"]), "no mirrored pair"),
            ("mirrored ears apart", lambda f: f["pieces"][3].update(color="#0072b2"), "need one colour"),
            ("colour in capitals", lambda f: f["pieces"][0].update(color="#E69F00"), "colour"),
            ("colour off the palette", lambda f: f["pieces"][0].update(color="#fb8c00"), "palette"),
            ("thin tail", lambda f: f["pieces"][4].update(w=60), "thinner than"),
            ("unknown type", lambda f: f.update(type=4), "type"),
            ("extra field", lambda f: f.update(icon="cat.png"), "unknown fields"),
            ("size not a number", lambda f: f.update(size="big"), "size must be"),
            ("size infinite", lambda f: f.update(size=float("inf")), "size must be"),
            ("size past its kind", lambda f: f.update(size=3.0), "size must be"),
            ("unknown kind", lambda f: f.update(kind="dragon"), "kind 'dragon'"),
            ("face off the board", lambda f: f["face"].update(x=1200), "face x and y"),
            ("face too small to see", lambda f: f["face"].update(w=5), "face w"),
            ("face without its width", lambda f: f["face"].pop("w"), "missing fields \\['w'\\]"),
        ]
        for name, change, reason in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(ContentError, reason):
                    catalogue.validate(self.broken(change), self.text_keys)

    def test_a_kind_without_a_usable_world_size_is_rejected_by_name(self):
        for value in (float("nan"), 0, 900, "big"):
            with self.subTest(value=value):
                figures = copy.deepcopy(self.figures)
                figures["worldSizes"]["insect"] = value
                with self.assertRaisesRegex(ContentError, "worldSizes 'insect'"):
                    catalogue.validate(figures, self.text_keys)

    def test_world_sizes_grow_from_insects_to_buildings(self):
        # Each kind's figures all smaller than every figure of the kinds after it, so that a full
        # world reads as a scene: a bee beside a cat, a cat beside a car, a car beside a castle.
        sizes = {}
        for figure in self.figures["data"]:
            sizes.setdefault(figure["kind"], []).append(catalogue.world_size(self.figures, figure))
        for small, big in (("insect", "animal"), ("plant", "animal"), ("animal", "vehicle"),
                           ("character", "vehicle"), ("vehicle", "building"), ("vehicle", "tree")):
            with self.subTest(f"{small} < {big}"):
                self.assertLess(max(sizes[small]), min(sizes[big]))

    def test_the_animals_and_characters_have_faces_and_nothing_else_has(self):
        for figure in self.figures["data"]:
            with self.subTest(figure["name"]):
                alive = catalogue.FIGURE_TYPES[figure["type"]] in ("ANIMAL", "PROTA")
                self.assertEqual("face" in figure, alive)

    def test_two_figures_cannot_share_a_voice(self):
        figures = copy.deepcopy(self.figures)
        figures["data"][1]["audio"] = figures["data"][0]["audio"]
        with self.assertRaisesRegex(ContentError, "share one audio"):
            catalogue.validate(figures, self.text_keys)


if __name__ == "__main__":
    unittest.main()
