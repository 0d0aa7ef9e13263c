#!/usr/bin/env python3
"""Writes the page of measured figures, docs/bench.md, from the JSON files of one
`make bench`: the desktop program's (bench/report.cpp), the web page's
(bench/web/report.mjs) and, given with --wine, the Windows program's under Wine (the
same report.cpp's). The figures move from run to run, so they live on this page
with the run's date, machine and commit; the README keeps only the budgets.

Usage: bench_page.py DESKTOP_JSON WEB_JSON OUT_MD [--wine WINE_JSON] [--date YYYY-MM-DD] [--commit REV]

A JSON file that is not there leaves its section saying so. The date is the newer
file's, the commit the source tree's; both can be given instead, for figures written
down at another time.
"""

import argparse
import datetime
import json
import os
import subprocess
import sys

ENGINES = {"chromium": "Chromium", "firefox": "Firefox", "webkit": "WebKit"}
SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load(path):
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file)
    except FileNotFoundError:
        return None


def number(value):
    return "–" if value is None else f"{value:.4g}"


def table(header, rows, text_columns=1):
    """A Markdown table, its number columns (all after the first text_columns) set right."""
    align = ["---"] * text_columns + ["---:"] * (len(header) - text_columns)
    lines = ["| " + " | ".join(header) + " |", "|" + "|".join(align) + "|"]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return lines


def met(budget):
    """A line with no limit is a figure shown beside the budgets, held to none."""
    if budget["limit"] is None:
        return "no budget"
    return "yes" if budget["met"] else "**no**"


def budget_rows(budgets):
    return [[b["budget"], number(b["value"]), number(b["limit"]), met(b)] for b in budgets]


def label_of(key, figure):
    return figure.get("label") or key


def figures_section(title, results, intro=()):
    """The budgets, then every figure with its range: a JSON file of bench/report.cpp's."""
    lines = [f"## {title}", "", *intro]
    if results is None:
        return lines + ["Not measured in this run.", ""]
    lines += table(["budget", "value", "at most", "met"], budget_rows(results["budgets"]), 1) + [""]
    rows = []
    for key, f in results["figures"].items():
        ranged = f["n"] > 1
        rows.append([label_of(key, f), f["unit"], number(f["median"]),
                     number(f["min"]) if ranged else "", number(f["max"]) if ranged else "", str(f["n"])])
    return lines + table(["figure", "unit", "median", "min", "max", "n"], rows, 2) + [""]


def desktop_section(results):
    return figures_section("The desktop program", results)


WINE_INTRO = [
    "Wine's figures, not Windows': `piyopoko.exe` and the bare Win32 floor (`bench/win32_floor/`)",
    "under Wine on the bench's own Xvfb with openbox, at 96 and at 192 dpi (the prefix's LogPixels).",
    "",
]


def wine_section(wine):
    return figures_section("The Windows program, under Wine", wine, WINE_INTRO)


def split_engine(key, label):
    """web_startup_ms.game.webkit, "…, page, webkit" -> ("web_startup_ms.game", "…, page", "webkit")."""
    stem, _, engine = key.rpartition(".")
    if engine not in ENGINES:
        return key, label, None
    suffix = ", " + engine
    return stem, label[: -len(suffix)] if label.endswith(suffix) else label, engine


def engine_cell(f):
    """The median, with the range of the samples after it when there is one."""
    if f is None:
        return ""
    cell = number(f["median"])
    if f["n"] > 1 and f["min"] is not None and f["max"] is not None:
        cell += f" ({number(f['min'])}–{number(f['max'])})"
    return cell


def web_section(web):
    lines = ["## The web page", ""]
    if web is None:
        return lines + ["Not measured in this run.", ""]
    lines += table(["budget", "value", "at most", "met"], budget_rows(web["budgets"]), 1) + [""]
    page_wide, by_engine = [], {}
    for key, f in web["figures"].items():
        stem, label, engine = split_engine(key, label_of(key, f))
        if engine is None:
            page_wide.append([label, f["unit"], number(f["median"])])
        else:
            row = by_engine.setdefault(stem, {"label": label, "unit": f["unit"]})
            row[engine] = f
    if page_wide:
        lines += table(["figure", "unit", "value"], page_wide, 2) + [""]
    rows = [[row["label"], row["unit"]] + [engine_cell(row.get(e)) for e in ENGINES] for row in by_engine.values()]
    if rows:
        lines += ["Each engine's median, and the range of the samples after it where it has one:", ""]
        lines += table(["figure", "unit"] + list(ENGINES.values()), rows, 2) + [""]
    return lines


def run_date(paths):
    times = [os.path.getmtime(p) for p in paths if os.path.exists(p)]
    if not times:
        return "unknown"
    return datetime.datetime.fromtimestamp(max(times), datetime.timezone.utc).strftime("%Y-%m-%d")


def source_commit():
    def git(*args):
        return subprocess.run(["git", "-C", SOURCE, *args], capture_output=True, text=True).stdout.strip()
    try:
        rev = git("rev-parse", "--short", "HEAD")
        return (rev + " with changes not yet committed") if git("status", "--porcelain", "--untracked-files=no") else rev
    except OSError:
        return ""


def value_in(path, name, separator):
    """The value of the first `name SEPARATOR value` line of a file such as /proc/cpuinfo."""
    try:
        with open(path, encoding="utf-8") as file:
            lines = (line.split(separator, 1) for line in file if line.startswith(name) and separator in line)
            return next((value.strip() for _, value in lines), "")
    except OSError:
        return ""


def machine():
    cpu = value_in("/proc/cpuinfo", "model name", ":") or "a processor of unknown model"
    memory_kib = value_in("/proc/meminfo", "MemTotal", ":").split()
    memory = f", {int(memory_kib[0]) / 2**20:.1f} GiB of memory" if memory_kib else ""
    system = value_in("/etc/os-release", "PRETTY_NAME", "=").strip('"')
    return f"{cpu}, {os.cpu_count()} cores{memory}" + (f", {system}" if system else "")


def page(results, web, date, commit, machine_text, wine=None, with_wine=False):
    lines = [
        "# Measured figures",
        "",
        "The figures of the last `make bench`, which writes this page (`tools/bench_page.py`)",
        "from its JSON files. The budgets, and how each figure is taken, are in the README;",
        "what the web page's start-up in WebKit is spent on is in [bench-notes.md](bench-notes.md).",
        "The web page's budgets are on its floor, a bare C++ program built as the page's is; its",
        "ratios to the JS floor, a bare page of canvas calls, are the cost of writing the game in",
        "C++ at all, shown beside them with no budget.",
        "",
        f"- run: {date}" + (f", at commit {commit}" if commit else ""),
        f"- machine: {machine_text}",
        "",
    ]
    sections = desktop_section(results) + (wine_section(wine) if with_wine else []) + web_section(web)
    return "\n".join(lines + sections).rstrip("\n") + "\n"


def main(argv):
    parser = argparse.ArgumentParser(prog="bench_page.py")
    parser.add_argument("desktop_json")
    parser.add_argument("web_json")
    parser.add_argument("out")
    parser.add_argument("--wine")
    parser.add_argument("--date")
    parser.add_argument("--commit")
    args = parser.parse_args(argv)
    results, web = load(args.desktop_json), load(args.web_json)
    wine = load(args.wine) if args.wine else None
    if results is None and web is None and wine is None:
        print(f"bench_page: none of {args.desktop_json}, {args.web_json} or the Wine figures is there", file=sys.stderr)
        return 1
    date = args.date or run_date([args.desktop_json, args.web_json] + ([args.wine] if args.wine else []))
    commit = args.commit if args.commit is not None else source_commit()
    with open(args.out, "w", encoding="utf-8") as out:
        out.write(page(results, web, date, commit, machine(), wine, args.wine is not None))
    print(f"figures written to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
