"""Where assets go, and which of them this run was asked for."""

import os
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def asset_path(relative):
    """Return the path of a file under assets/, creating its folder."""
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def preview_folder():
    """Return the folder for preview pictures, or None if none are wanted."""
    if not os.environ.get("ART_PREVIEW"):
        return None
    folder = Path(os.environ["ART_PREVIEW"])
    folder.mkdir(parents=True, exist_ok=True)
    return folder


def wanted(names):
    """Return the `names` given on the command line; all if none was."""
    start = sys.argv.index("--") + 1 if "--" in sys.argv else 1
    asked = sys.argv[start:]
    unknown = [name for name in asked if name not in names]
    if unknown:
        sys.exit(f"unknown: {' '.join(unknown)}; known: {' '.join(names)}")
    return asked or list(names)
