"""Renders every effect, ambience, figure sound and the music, and writes the sound bank and its players.

The bank is one indexed list; the players name positions in it. Its order is fixed here:
button cues, puzzle cues, weather loops, then the figures' own sounds in catalogue order.
"""

from pathlib import Path

from . import ambience, audio, effects, figure_sounds, jsonio, loudness, music
from .jsonio import ContentError

SFX_FOLDER = "audio/sfx"
MUSIC_FOLDER = "audio/music"
QUALITY = 2

# Entries 0, 1 and 3 are go, back and help; entry 2 is a spare pop that no cue plays.
BUTTON_CUES = (
    ("button_go", effects.button_go),
    ("button_back", effects.button_back),
    ("button_pop", effects.button_pop),
    ("button_help", effects.button_help),
)

# 0-2 slides, 3 click, 4 clack, 5-7 wins, 8 remove, 9 miss (a piece dropped away from its place).
PUZZLE_CUES = (
    ("puzzle_slide_1", effects.puzzle_slide_1),
    ("puzzle_slide_2", effects.puzzle_slide_2),
    ("puzzle_slide_3", effects.puzzle_slide_3),
    ("puzzle_click", effects.puzzle_click),
    ("puzzle_clack", effects.puzzle_clack),
    ("puzzle_win_1", effects.puzzle_win_1),
    ("puzzle_win_2", effects.puzzle_win_2),
    ("puzzle_win_3", effects.puzzle_win_3),
    ("puzzle_remove", effects.puzzle_remove),
    ("puzzle_miss", effects.puzzle_miss),
)

# The menu's tune, also played on any screen without a tune of its own.
MUSIC = ("music_main", music.music_main)
# The screens with a tune of their own, by the navigator's name for the screen.
SCREEN_MUSIC = (
    ("ShapeList", "music_collection", music.music_collection),
    ("ShapePage", "music_puzzle", music.music_puzzle),
)
WEATHER_VOLUME = 0.7


def _figure_designs(catalogue: dict) -> tuple:
    designs = []
    for figure in catalogue["data"]:
        design = figure_sounds.DESIGNS.get(figure["sfx"])
        if design is None:
            raise ContentError(f"figure {figure['idx']}: no sound design named {figure['sfx']!r}")
        designs.append((figure["sfx"], design))
    return tuple(designs)


def _render(out_dir: Path, work: audio.Workspace, folder: str, name: str, design, target: float) -> dict:
    relative = f"{folder}/{name}.ogg"
    audio.encode(loudness.normalised(work, design(work), target), out_dir / relative, QUALITY)
    return {"name": name, "audio": relative}


def _positions(start: int, group: tuple) -> list:
    return list(range(start, start + len(group)))


def bake(out_dir: Path, work: audio.Workspace, catalogue: dict) -> None:
    groups = (
        (BUTTON_CUES, loudness.EFFECT_LUFS),
        (PUZZLE_CUES, loudness.EFFECT_LUFS),
        (ambience.WEATHER_LOOPS, loudness.AMBIENCE_LUFS),
        (_figure_designs(catalogue), loudness.EFFECT_LUFS),
    )
    sounds = [
        _render(out_dir, work, SFX_FOLDER, name, design, target)
        for group, target in groups
        for name, design in group
    ]
    music_entry = _render(out_dir, work, MUSIC_FOLDER, *MUSIC, loudness.MUSIC_LUFS)
    screen_music = {
        screen: {**_render(out_dir, work, MUSIC_FOLDER, name, design, loudness.MUSIC_LUFS), "loop": True}
        for screen, name, design in SCREEN_MUSIC
    }

    names = [sound["name"] for sound in sounds] + [music_entry["name"]]
    names += [entry["name"] for entry in screen_music.values()]
    if len(set(names)) != len(names):
        raise ContentError("two sound clips share a name; the sound manager matches clips by name")

    jsonio.write(out_dir / "banks" / "effects.json", {"sounds": sounds})
    buttons_start = 0
    puzzle_start = buttons_start + len(BUTTON_CUES)
    weather_start = puzzle_start + len(PUZZLE_CUES)
    players = {
        "bank": "banks/effects.json",
        "players": {
            "buttonsFx": {"soundIndex": _positions(buttons_start, BUTTON_CUES)},
            "puzzleFx": {"soundIndex": _positions(puzzle_start, PUZZLE_CUES)},
            "weatherSounds": {
                "soundIndex": _positions(weather_start, ambience.WEATHER_LOOPS),
                "PlayOnLoop": True,
                "Volumen": WEATHER_VOLUME,
            },
        },
        "music": {**music_entry, "loop": True},
        "screenMusic": screen_music,
    }
    jsonio.write(out_dir / "banks" / "effect_players.json", players)
