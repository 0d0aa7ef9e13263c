#!/usr/bin/env python3
"""Writes the page: web/index.html with its style sheet and scripts written into it.

Each <link rel="stylesheet" href="F"> becomes <style>F</style> and each
<script src="F"></script> becomes <script>F</script>, and the SHA-256 of each goes into
the page's content security policy (style-src, script-src), which still allows no other
inline code. On a static host the policy can only be a <meta> tag, and Chromium then asks
for nothing the page names until it has read that far: written in, the scripts and the
style sheet wait for no server.

Usage: web_page.py TEMPLATE OUTPUT FILE...
  TEMPLATE  the page (web/index.html)
  OUTPUT    where the written page goes
  FILE      the files it names, each found by its base name (page.js, piyopoko.js, ...)
"""
import base64
import hashlib
import os
import re
import sys

POLICY = re.compile(r'(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(">)')
STYLE_SHEET = re.compile(r'<link rel="stylesheet" href="([^"]+)">')
SCRIPT = re.compile(r'<script src="([^"]+)"></script>')


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def inline(page, pattern, element, files, hashes):
    def replace(match):
        name = match.group(1)
        if name not in files:
            sys.exit(f"web_page.py: {name} is named by the page but not given")
        with open(files[name], encoding="utf-8") as file:
            text = file.read()
        if f"</{element}" in text.lower():
            sys.exit(f"web_page.py: {name} holds </{element}, which would end it early")
        hashes.append(digest(text))
        return f"<{element}>{text}</{element}>"
    return pattern.sub(replace, page)


def add_to_policy(policy, directive, hashes):
    rules = [rule.strip() for rule in policy.split(";")]
    for i, rule in enumerate(rules):
        if rule.split()[:1] == [directive]:
            rules[i] = " ".join([rule] + hashes)
            return "; ".join(rules)
    sys.exit(f"web_page.py: the page's policy has no {directive}")


def main(template, output, paths):
    files = {os.path.basename(path): path for path in paths}
    with open(template, encoding="utf-8") as file:
        page = file.read()
    style_hashes, script_hashes = [], []
    page = inline(page, STYLE_SHEET, "style", files, style_hashes)
    page = inline(page, SCRIPT, "script", files, script_hashes)
    policy = POLICY.search(page)
    if not policy:
        sys.exit("web_page.py: the page has no content security policy")
    rules = add_to_policy(add_to_policy(policy.group(2), "style-src", style_hashes), "script-src", script_hashes)
    page = page[:policy.start(2)] + rules + page[policy.end(2):]
    with open(output, "w", encoding="utf-8") as file:
        file.write(page)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
