#!/usr/bin/env python3
"""Checks that every include of the program's code points down the house: each folder
may include only the folders its row allows (CONTRIBUTING.md draws them), and only the
backends and font engines see a window system's or a font library's headers. Every include
of the project's own files is written from the root: a relative one would slip past the rows.
The seam's headers name no backend, not even in a comment: each backend is named by its
folder and platform/system alone.
Prints each include that breaks a rule and exits with 1; silent with 0 when all is well.

Usage: tools/check_layers.py [ROOT]   (ROOT: the source tree, by default this one)
"""
import pathlib
import re
import sys

BASE, GFX, BACKEND, GUI = "platform/base", "platform/gfx", "platform/backend", "platform/gui"

# Folder: the folders its files may include. The longest folder that holds a file is its row.
ALLOWED = {
    "game": ["game"],
    "pictures": ["pictures"],
    BASE: [BASE],
    GFX: [BASE, GFX],
    BACKEND: [BASE, GFX, BACKEND],
    GUI: [BASE, GFX, BACKEND, GUI],
    "platform/backends": [BASE, GFX, BACKEND, "{own}"],
    "platform/fonts": [BASE, GFX, "{own}"],
    "platform/testing": [BASE, GFX, BACKEND, GUI, "platform/backends/headless", "platform/testing"],
    "platform/system": [BASE, GFX, BACKEND, GUI, "platform/system"],
    "ui": ["ui", "game", "pictures", BASE, GFX, GUI],
}

# The project's own includes, written from the source tree's root.
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:game|pictures|platform|ui)/[^"]+)"')
ANY_QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ROOT_FOLDERS = ("game/", "pictures/", "platform/", "ui/", "tests/", "bench/", "tools/")
# Tests, benchmarks and tools have no row, but they too write includes from the root.
UNROWED = ("tests", "bench", "tools")
# The check's own test tree, wrong on purpose.
FIXTURE = "tests/tools/wrong_includes/"

# A window system's or font library's headers, and the folders that alone may see them.
SYSTEM_INCLUDE = re.compile(
    r'^\s*#\s*(?:include|import)\s+<((?:SDL|X11/|fontconfig/|emscripten|windows\.h|windowsx\.h|wingdi\.h|winuser\.h|shellscalingapi\.h|'
    r'wayland-|xkbcommon/|AppKit/|Cocoa/|Carbon/|CoreGraphics/|QuartzCore/)[^>]*)>',
    re.IGNORECASE)
SYSTEM_ALLOWED = ["platform/backends", "platform/fonts"]

# The seam every backend stands behind, and where the backends' folders are.
SEAM, BACKENDS = BACKEND, "platform/backends"
WORD = re.compile(r"[A-Za-z0-9]+")


def row_of(relative):
    """The allow-list row of a file, and the folder that row stands for."""
    for folder in sorted(ALLOWED, key=len, reverse=True):
        if relative.startswith(folder + "/"):
            return folder, ALLOWED[folder]
    return None, None


def own_folder(relative, folder, row):
    """The folder a file belongs to: for a backend or a font engine, its own one."""
    return "/".join(relative.split("/")[:3]) if "{own}" in row else folder  # platform/backends/<name>


def sources(root):
    """The project's own sources (not the build's, nor the check's own wrong tree)."""
    for top in sorted({folder.split("/")[0] for folder in ALLOWED} | set(UNROWED)):
        for path in sorted((root / top).rglob("*")):
            inside_fixture = path.relative_to(root).as_posix().startswith(FIXTURE)
            if path.suffix in (".h", ".cpp", ".c", ".mm") and path.is_file() and not inside_fixture:
                yield path


def breaches(root):
    for path in sources(root):
        relative = path.relative_to(root).as_posix()
        folder, row = row_of(relative)
        lines = list(enumerate(path.read_text(encoding="utf-8").splitlines(), 1))
        for number, line in lines:
            quoted = ANY_QUOTED.match(line)
            if quoted and not quoted.group(1).startswith(ROOT_FOLDERS):
                yield f"{relative}:{number}: includes {quoted.group(1)}; write it from the root"
        if row is None:
            continue  # tests, tools and benchmarks may reach anything, from the root
        folder = own_folder(relative, folder, row)
        prefixes = [folder if entry == "{own}" else entry for entry in row]
        for number, line in lines:
            match = INCLUDE.match(line)
            if match and not any(match.group(1).startswith(p + "/") for p in prefixes):
                yield f"{relative}:{number}: includes {match.group(1)}; {folder}/ may include only {', '.join(p + '/' for p in prefixes)}"
            system = SYSTEM_INCLUDE.match(line)
            if system and not any(relative.startswith(p + "/") for p in SYSTEM_ALLOWED):
                yield f"{relative}:{number}: includes <{system.group(1)}>; only a backend or a font engine may"


def seam_naming_backends(root):
    """Each line of the seam's headers that names a backend by its folder's name."""
    backends = root / BACKENDS
    names = {path.name.lower() for path in backends.iterdir() if path.is_dir()} if backends.is_dir() else set()
    seam = root / SEAM
    for path in sorted(seam.glob("*.h")) if seam.is_dir() else []:
        relative = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for name in sorted({word.lower() for word in WORD.findall(line)} & names):
                yield f"{relative}:{number}: names the backend {name}; the seam names none"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = list(breaches(root)) + list(seam_naming_backends(root))
    for breach in found:
        print(breach)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
