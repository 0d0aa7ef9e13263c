#!/usr/bin/python3
"""Makes the faces the Windows build carries: the same cut-down faces as the web page's
(tools/web_fonts.py), written as TrueType for GDI rather than as woff2.

Usage: windows_fonts.py PAGE_TEXT OUT_DIR NAME=FAMILY=SOURCE...
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_fonts  # noqa: E402


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    characters = web_fonts.page_characters(argv[1])
    os.makedirs(argv[2], exist_ok=True)
    for face in argv[3:]:
        name, family, source = face.split("=", 2)
        web_fonts.make_face(source, family, characters, os.path.join(argv[2], name + ".ttf"), flavor=None)


if __name__ == "__main__":
    main(sys.argv)
