"""The figures' colours: the Okabe-Ito set, which stays apart under the common colour-vision
deficiencies, with one lighter and one darker tint of each for variety, highlights and shadows."""

BASE = {
    "orange": "#e69f00",
    "sky_blue": "#56b4e9",
    "bluish_green": "#009e73",
    "yellow": "#f0e442",
    "blue": "#0072b2",
    "vermillion": "#d55e00",
    "reddish_purple": "#cc79a7",
}

LIGHT_MIX = 0.45  # towards white
DARK_MIX = 0.30  # towards black


def rgb(colour: str) -> tuple:
    return tuple(int(colour[at : at + 2], 16) for at in (1, 3, 5))


def hex_of(channels) -> str:
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def _towards(colour: str, target: float, amount: float) -> str:
    return hex_of(channel + (target - channel) * amount for channel in rgb(colour))


def _tints() -> dict:
    tints = {}
    for name, colour in BASE.items():
        tints[name] = colour
        tints[f"light_{name}"] = _towards(colour, 255, LIGHT_MIX)
        tints[f"dark_{name}"] = _towards(colour, 0, DARK_MIX)
    return tints


COLOURS = _tints()
ALLOWED = frozenset(COLOURS.values())
