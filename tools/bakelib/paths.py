"""Where the baker finds its sources."""

from pathlib import Path

TOOLS_DIR = Path(__file__).resolve().parent.parent
REPO_DIR = TOOLS_DIR.parent
DEFAULT_ASSETS_DIR = REPO_DIR / "assets"

TEXTS_DIR = TOOLS_DIR / "texts"
FIGURES_FILE = TOOLS_DIR / "figures" / "catalogue.json"
VOICES_FILE = TOOLS_DIR / "voices" / "voices.json"
