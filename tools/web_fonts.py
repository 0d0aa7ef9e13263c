#!/usr/bin/python3
"""Makes the web page's fonts: each Japanese face the desktop uses, cut down to exactly the
characters the page can show, hints removed, renamed and written as woff2.

The characters are those of the list of page texts (web/page_text.txt, checked against
the program's windows by tests/web); the page itself (index.html, the manifest's name)
must show none outside it, or this stops. The IPA Font License forbids a derived font the
original's name, so every face gets a name of its own, and says in its description that
it was changed, as the Apache License asks of the Motoya face.

Usage: web_fonts.py PAGE_TEXT INDEX_HTML MANIFEST OUT_DIR NAME=FAMILY=SOURCE...
  e.g. piyopoko-gothic="Piyopoko Gothic"=/usr/share/fonts/.../ipag.ttf
Needs fontTools and brotli (Debian: fonttools, python3-brotli).
"""
import html.parser
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

CHANGED = ("Modified from the original: cut down to the characters of one program, "
           "hints removed, renamed.")


def page_characters(path):
    """Every character of the list, notes (lines starting with #) left out."""
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if not line.startswith("#")]
    return set("".join(lines))


class TextOf(html.parser.HTMLParser):
    """The text a page shows: its title and body text, not its scripts or styles."""

    def __init__(self):
        super().__init__()
        self.text, self.skip = [], 0

    def handle_starttag(self, tag, attrs):
        self.skip += tag in ("script", "style")

    def handle_endtag(self, tag):
        self.skip -= tag in ("script", "style")

    def handle_data(self, data):
        if not self.skip:
            self.text.append(data)


def shown_by_page(index_html, manifest):
    parser = TextOf()
    with open(index_html, encoding="utf-8") as f:
        parser.feed(f.read())
    with open(manifest, encoding="utf-8") as f:
        names = json.load(f)
    shown = "".join(parser.text) + names.get("name", "") + names.get("short_name", "")
    return {c for c in shown if not c.isspace()}


def rename(font, family):
    """The new family in every name record that names the font; the copyright, version
    and licence records stay, the rest go."""
    name = font["name"]
    plain = family.replace(" ", "")
    new = {1: family, 3: plain + "-Regular", 4: family, 6: plain + "-Regular", 10: CHANGED,
           16: family, 17: "Regular"}
    for record in list(name.names):
        if record.nameID in new:
            name.setName(new[record.nameID], record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID not in (0, 2, 5, 13, 14):
            name.removeNames(nameID=record.nameID)
    if not name.getName(10, 3, 1, 0x409):
        name.setName(CHANGED, 10, 3, 1, 0x409)


def make_face(source, family, characters, output, flavor="woff2"):
    options = subset.Options()
    options.flavor = flavor
    options.hinting = False
    options.layout_features = []  # one line of plain text needs no shaping
    options.drop_tables += ["vhea", "vmtx", "GDEF", "GSUB", "GPOS", "gasp", "mort", "morx"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    cmap = font.getBestCmap()
    missing = sorted(c for c in characters if ord(c) not in cmap)
    if missing:
        sys.exit(f"{source} has no glyph for {''.join(missing)!r}")
    rename(font, family)
    subset.save_font(font, output, options)


def main(argv):
    if len(argv) < 6:
        sys.exit(__doc__)
    page_text, index_html, manifest, out_dir = argv[1:5]
    characters = page_characters(page_text)
    outside = shown_by_page(index_html, manifest) - characters
    if outside:
        sys.exit(f"{index_html} or {manifest} shows {''.join(sorted(outside))!r}, missing from {page_text}")
    os.makedirs(out_dir, exist_ok=True)
    for face in argv[5:]:
        name, family, source = face.split("=", 2)
        make_face(source, family, characters, os.path.join(out_dir, name + ".woff2"))


if __name__ == "__main__":
    main(sys.argv)
