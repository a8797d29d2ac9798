"""The app icon: the first figure a child meets, drawn from its own pieces with a smile on a light
sky tile, at every size the stores and the devices ask for. Each size is drawn from the vectors,
not scaled down from a big picture, so small icons stay crisp.

Writes under icon/:
- `app_icon.png`, 512 px with rounded corners: the desktop window's icon;
- `android/`: `mipmap-<density>/ic_launcher.png` (48 to 192 px, rounded), the adaptive pair
  `ic_launcher_foreground.png` and `ic_launcher_background.png` (108 dp layers, the figure inside
  the 66 dp safe circle), `mipmap-anydpi-v26/ic_launcher.xml` naming them, and
  `play_store_512.png`;
- `ios/AppIcon.appiconset/`: square opaque icons from 20 to 1024 px (the system rounds them) with
  their `Contents.json`.
"""

import math
from pathlib import Path

import cairo

from . import flags, jsonio, raster
from .tutorial_art import face_features

FIGURE = 0  # the cat, the first figure a child meets
WINDOW_SIZE = 512
CORNER = 0.18  # of the side, where the icon rounds its own corners
FIGURE_SHARE = 0.72  # of the side the figure spans
# The adaptive foreground keeps the figure inside the 66 dp safe circle of its 108 dp layer.
ADAPTIVE_FIGURE_SHARE = 0.50

ANDROID_DENSITIES = {"mdpi": 1, "hdpi": 1.5, "xhdpi": 2, "xxhdpi": 3, "xxxhdpi": 4}
ANDROID_LAUNCHER_DP = 48
ANDROID_ADAPTIVE_DP = 108
ANDROID_STORE = 512
ADAPTIVE_XML = """<?xml version="1.0" encoding="utf-8"?>
<adaptive-icon xmlns:android="http://schemas.android.com/apk/res/android">
    <background android:drawable="@mipmap/ic_launcher_background" />
    <foreground android:drawable="@mipmap/ic_launcher_foreground" />
</adaptive-icon>
"""

# (idiom, size in points, scales) of the iOS app icon set.
IOS_ICONS = (
    ("iphone", 20, (2, 3)),
    ("iphone", 29, (2, 3)),
    ("iphone", 40, (2, 3)),
    ("iphone", 60, (2, 3)),
    ("ipad", 20, (1, 2)),
    ("ipad", 29, (1, 2)),
    ("ipad", 40, (1, 2)),
    ("ipad", 76, (1, 2)),
    ("ipad", 83.5, (2,)),
    ("ios-marketing", 1024, (1,)),
)


def _sky(context, size: float) -> None:
    gradient = cairo.LinearGradient(0, 0, 0, size)
    gradient.add_color_stop_rgb(0, 0.82, 0.94, 0.99)
    gradient.add_color_stop_rgb(1, 0.62, 0.85, 0.96)
    context.set_source(gradient)
    context.paint()


def _figure(context, figure: dict, size: float, share: float) -> None:
    """The figure's pieces, centred, with the pieces' own sheen and edge."""
    left, bottom, right, top = raster.bounds(figure["pieces"])
    scale = size * share / max(right - left, top - bottom)
    context.save()
    context.translate(size / 2, size / 2)
    context.scale(scale, -scale)
    context.translate(-(left + right) / 2, -(bottom + top) / 2)
    # A soft shadow on the ground grounds the figure on its tile.
    context.save()
    context.translate((left + right) / 2, bottom)
    context.scale((right - left) * 0.42, (top - bottom) * 0.05)
    context.arc(0, 0, 1, 0, 2 * math.pi)
    context.restore()
    context.set_source_rgba(0.1, 0.25, 0.4, 0.18)
    context.fill()
    # The outline keeps one width in pixels at every size, so small icons keep their edges.
    raster.draw_pieces(context, figure["pieces"], outline_width=max(1.0, size / 85) / scale)
    _smile(context, figure["pieces"])
    context.restore()


def _smile(context, pieces: list) -> None:
    """A friendly face on the figure's highest round piece, its head, in board space (y up)."""
    heads = [piece for piece in pieces if piece["shape"] == "CIRCLE"]
    if not heads:
        return
    head = max(heads, key=lambda piece: piece["y"])
    context.save()
    context.translate(head["x"], head["y"])
    context.scale(1, -1)
    face_features(context, 0, 0, head["w"] / 2)
    context.restore()


def rounded(figure: dict, size: int) -> cairo.ImageSurface:
    """The icon on a tile with its own rounded corners, clear outside them."""

    def draw(context):
        _sky(context, size)
        _figure(context, figure, size, FIGURE_SHARE)

    return flags.rounded_button(draw, size, size, size * CORNER)


def square(figure: dict, size: int) -> cairo.ImageSurface:
    """The icon filling its whole square, opaque and without an alpha channel (the store refuses
    one): for systems that round it themselves."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, size, size)
    context = cairo.Context(surface)
    context.set_antialias(cairo.ANTIALIAS_BEST)
    _sky(context, size)
    _figure(context, figure, size, FIGURE_SHARE)
    return surface


def adaptive_background(size: int) -> cairo.ImageSurface:
    surface, context = raster.new_surface(size, size)
    _sky(context, size)
    return surface


def adaptive_foreground(figure: dict, size: int) -> cairo.ImageSurface:
    surface, context = raster.new_surface(size, size)
    _figure(context, figure, size, ADAPTIVE_FIGURE_SHARE)
    return surface


def _write(surface, path: Path) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    surface.write_to_png(str(path))


def _android(folder: Path, figure: dict) -> None:
    for density, scale in ANDROID_DENSITIES.items():
        mipmap = folder / f"mipmap-{density}"
        _write(rounded(figure, round(ANDROID_LAUNCHER_DP * scale)), mipmap / "ic_launcher.png")
        layer = round(ANDROID_ADAPTIVE_DP * scale)
        _write(adaptive_foreground(figure, layer), mipmap / "ic_launcher_foreground.png")
        _write(adaptive_background(layer), mipmap / "ic_launcher_background.png")
    xml = folder / "mipmap-anydpi-v26" / "ic_launcher.xml"
    xml.parent.mkdir(parents=True, exist_ok=True)
    xml.write_text(ADAPTIVE_XML, encoding="utf-8")
    _write(rounded(figure, ANDROID_STORE), folder / "play_store_512.png")


def _points(size: float) -> str:
    return f"{size:g}x{size:g}"


def _ios(folder: Path, figure: dict) -> None:
    images = []
    for idiom, points, scales in IOS_ICONS:
        for scale in scales:
            name = f"icon_{points:g}@{scale}x.png"
            _write(square(figure, round(points * scale)), folder / name)
            images.append({"filename": name, "idiom": idiom, "scale": f"{scale}x", "size": _points(points)})
    jsonio.write(folder / "Contents.json", {"images": images, "info": {"author": "bake", "version": 1}})


def bake(out_dir: Path, catalogue: dict) -> None:
    figure = catalogue["data"][FIGURE]
    icon = out_dir / "icon"
    _write(rounded(figure, WINDOW_SIZE), icon / "app_icon.png")
    _android(icon / "android", figure)
    _ios(icon / "ios" / "AppIcon.appiconset", figure)
