import json
import tempfile
import unittest
from pathlib import Path

from bakelib import catalogue, figure_art, jsonio, paths, raster, scenery

ANIMATIONS = {"ground": ["idle", "walk", "action", "stop"], "vehicle": ["walk", "idle", "action", "stop"], "deco": ["idle", "walk", "action", "stop"]}


def frames_apart(table: dict) -> bool:
    boxes = [(f["frame"]["x"], f["frame"]["y"], f["frame"]["w"], f["frame"]["h"]) for f in table["frames"].values()]
    width, height = table["meta"]["size"]["w"], table["meta"]["size"]["h"]
    for i, (x, y, w, h) in enumerate(boxes):
        if x < 1 or y < 1 or x + w > width - 1 or y + h > height - 1:
            return False
        for ox, oy, ow, oh in boxes[i + 1 :]:
            if x < ox + ow and ox < x + w and y < oy + oh and oy < y + h:
                return False
    return True


class ArtTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        authored = jsonio.load(paths.FIGURES_FILE)
        figures = authored["data"]
        # One figure of each kind: a walker, a flier, a vehicle and a decoration.
        kinds = {}
        for figure in figures:
            kinds.setdefault((figure["type"], figure["canFly"]), figure)
        cls.figures = list(kinds.values())
        cls.out = Path(tempfile.mkdtemp())
        sizes = [catalogue.world_size(authored, figure) for figure in cls.figures]
        cls.fields = figure_art.bake(cls.out, cls.figures, sizes)

    def table(self, name: str) -> dict:
        return json.loads((self.out / f"{name}.json").read_text())

    def test_every_figure_gets_both_icons_and_a_sheet_with_its_animations_in_order(self):
        icons = self.table("sprites/icons")
        for figure, fields in zip(self.figures, self.fields):
            self.assertIn(fields["icon"]["frame"], icons["frames"])
            self.assertIn(fields["icon_"]["frame"], icons["frames"])
            template = fields["WordTemplate"]
            kind = "deco" if template["isDeco"] else "vehicle" if template["isVehicle"] else "ground"
            self.assertEqual([a["name"] for a in template["animations"]], ANIMATIONS[kind], figure["name"])
            sheet = self.table(template["sheet"])
            expected = 0
            for animation in template["animations"]:
                self.assertEqual(animation["start"], expected)
                self.assertGreaterEqual(animation["end"], animation["start"])
                expected = animation["end"] + 1
            self.assertEqual(expected, len(sheet["frames"]))

    def test_a_figure_with_a_face_gets_it_alone_for_the_board_and_worn_on_its_icon(self):
        faces = self.table("sprites/faces")
        icons = self.table("sprites/icons")
        with_face = [(f, d) for f, d in zip(self.figures, self.fields) if "face" in f]
        self.assertTrue(with_face)
        for figure, fields in with_face:
            face = fields["face"]
            self.assertEqual(list(faces["frames"][face["frame"]]["sourceSize"].values()), [face["w"], face["h"]])
            self.assertEqual((face["x"], face["y"]), (figure["face"]["x"], figure["face"]["y"]))
            plain = figure_art._icon(figure["pieces"])
            worn = figure_art._icon(figure["pieces"], figure["face"])
            self.assertNotEqual(bytes(plain.get_data()), bytes(worn.get_data()), figure["name"])
            self.assertIn(fields["icon"]["frame"], icons["frames"])
        for figure, fields in zip(self.figures, self.fields):
            self.assertEqual("face" in fields, "face" in figure)

    def test_trimmed_frames_lie_inside_their_source_and_apart_in_the_atlas(self):
        for fields in self.fields:
            sheet = self.table(fields["WordTemplate"]["sheet"])
            self.assertTrue(frames_apart(sheet))
            for frame in sheet["frames"].values():
                inner, source = frame["spriteSourceSize"], frame["sourceSize"]
                self.assertEqual(source, {"w": fields["WordTemplate"]["size"][0], "h": fields["WordTemplate"]["size"][1]})
                self.assertLessEqual(inner["x"] + inner["w"], source["w"])
                self.assertLessEqual(inner["y"] + inner["h"], source["h"])

    def test_the_weather_strip_holds_six_pictures_and_every_weather_five_layers(self):
        out = Path(tempfile.mkdtemp())
        scenery.bake(out)
        ui = self.table_in(out, "sprites/ui")
        strip = ui["frames"]["weather_strip"]["sourceSize"]
        self.assertEqual(strip["h"], 6 * strip["w"])
        self.assertTrue(frames_apart(ui))
        for weather in range(4):
            layers = self.table_in(out, f"sprites/landscape_{weather}")
            self.assertEqual(list(layers["frames"]), [f"layer{k}" for k in range(5)])

    def test_a_cloud_is_one_even_veil_where_its_puffs_overlap(self):
        # Puffs filled one by one stack their opacity where they overlap, which shows as seams.
        surface, context = raster.new_surface(200, 140)
        scenery._cloud(context, 100, 60, 40, (1, 1, 1), 0.5)
        surface.flush()
        data, stride = surface.get_data(), surface.get_stride()
        alphas = {data[y * stride + x * 4 + 3] for y in range(140) for x in range(200)}
        self.assertEqual(max(alphas), round(0.5 * 255))

    def test_a_sheet_packs_tall_and_small_frames_tightly_with_a_clear_border_round_each(self):
        # One tall frame beside many small ones: packed in rows, the row as tall as the tall frame
        # wasted most of the atlas.
        sizes = [(40, 600)] + [(90, 70)] * 30 + [(300, 40)] * 3
        sheet = raster.Sheet("packed")
        for number, (w, h) in enumerate(sizes):
            sheet.add(raster.Frame(f"f{number}", raster.new_surface(w, h)[0]))
        out = Path(tempfile.mkdtemp())
        sheet.write(out)
        table = self.table_in(out, "packed")
        self.assertEqual(list(table["frames"]), [f"f{number}" for number in range(len(sizes))])
        pad = raster.Sheet.PADDING
        grown = {"frames": {}, "meta": {"size": {"w": table["meta"]["size"]["w"] + pad, "h": table["meta"]["size"]["h"] + pad}}}
        for name, entry in table["frames"].items():
            box = entry["frame"]
            # Each frame grown by the border on its right and bottom still touches no other.
            grown["frames"][name] = {"frame": {"x": box["x"], "y": box["y"], "w": box["w"] + pad, "h": box["h"] + pad}}
        self.assertTrue(frames_apart(grown))
        needed = sum((w + pad) * (h + pad) for w, h in sizes)
        self.assertLess(table["meta"]["size"]["w"] * table["meta"]["size"]["h"], 1.25 * needed)

    @staticmethod
    def table_in(folder: Path, name: str) -> dict:
        return json.loads((folder / f"{name}.json").read_text())


if __name__ == "__main__":
    unittest.main()
