import json
import struct
import tempfile
import unittest
from pathlib import Path

from bakelib import app_icon, jsonio, paths


def png_header(path: Path) -> tuple:
    """(width, height, colour type) from a PNG's header."""
    data = path.read_bytes()[16:26]
    width, height, _, colour_type = struct.unpack(">IIBB", data)
    return width, height, colour_type


RGB, RGBA = 2, 6


class AppIconTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = Path(tempfile.mkdtemp())
        app_icon.bake(cls.out, jsonio.load(paths.FIGURES_FILE))
        cls.icon = cls.out / "icon"

    def test_android_gets_every_density_and_its_adaptive_pair(self):
        for density, launcher, layer in (("mdpi", 48, 108), ("hdpi", 72, 162), ("xhdpi", 96, 216), ("xxhdpi", 144, 324), ("xxxhdpi", 192, 432)):
            with self.subTest(density):
                folder = self.icon / "android" / f"mipmap-{density}"
                self.assertEqual(png_header(folder / "ic_launcher.png")[:2], (launcher, launcher))
                self.assertEqual(png_header(folder / "ic_launcher_foreground.png")[:2], (layer, layer))
                self.assertEqual(png_header(folder / "ic_launcher_background.png")[:2], (layer, layer))
        self.assertEqual(png_header(self.icon / "android" / "play_store_512.png")[:2], (512, 512))
        xml = (self.icon / "android" / "mipmap-anydpi-v26" / "ic_launcher.xml").read_text()
        self.assertIn("@mipmap/ic_launcher_foreground", xml)

    def test_every_ios_entry_names_an_opaque_picture_of_its_size(self):
        folder = self.icon / "ios" / "AppIcon.appiconset"
        images = json.loads((folder / "Contents.json").read_text())["images"]
        self.assertIn({"filename": "icon_1024@1x.png", "idiom": "ios-marketing", "scale": "1x", "size": "1024x1024"}, images)
        self.assertIn("83.5x83.5", {image["size"] for image in images})
        for image in images:
            with self.subTest(image["filename"]):
                points = float(image["size"].split("x")[0])
                pixels = round(points * int(image["scale"].rstrip("x")))
                # The store refuses an app icon with an alpha channel.
                self.assertEqual(png_header(folder / image["filename"]), (pixels, pixels, RGB))


if __name__ == "__main__":
    unittest.main()
