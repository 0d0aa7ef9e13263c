"""tools/bench_page.py: the page of measured figures from the bench's JSON files."""

import importlib.util
import json
import os
import pathlib
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "bench_page.py"
found = importlib.util.spec_from_file_location("bench_page", TOOL)
bench_page = importlib.util.module_from_spec(found)
found.loader.exec_module(bench_page)


def figure(label, unit, median, low=None, high=None, n=1):
    return {"label": label, "unit": unit, "median": median, "min": low, "max": high, "n": n}


DESKTOP = {
    "figures": {
        "startup_ms.game@2": figure("start-up to the whole board, game, S=2", "ms", 120.5, 110.3, 150.9, 15),
        "idle_cpu_s_per_hour.game": figure("idle CPU per hour, game", "s", None, n=0),
    },
    "budgets": [
        {"budget": "start-up, game / floor (median ratio), S=2", "value": 1.1, "limit": 1.3, "met": True},
        {"budget": "idle CPU, game / floor", "value": None, "limit": 1.5, "met": False},
    ],
}

# WebKit's figure comes first, and Firefox has none of the second row.
WEB = {
    "figures": {
        "web_page_gzip_kb": figure("the page, as gzip sends it", "KB", 67.25),
        "web_startup_ms.game.webkit": figure("navigation to the whole board, page, webkit", "ms", 198, 150, 260, 17),
        "web_startup_ms.game.chromium": figure("navigation to the whole board, page, chromium", "ms", 227, 200, 300, 61),
        "web_startup_ms.game.firefox": figure("navigation to the whole board, page, firefox", "ms", 337, 310, 390, 31),
        "web_idle_task_ms_per_s.page.webkit": figure("idle main-thread tasks per second, page, webkit", "ms", 4.9),
        "web_idle_task_ms_per_s.page.chromium": figure("idle main-thread tasks per second, page, chromium", "ms", 5.1),
    },
    "budgets": [
        {"budget": "start-up, page / floor (median ratio), webkit", "value": 1.79, "limit": 1.3, "met": False},
        {"budget": "start-up, page / JS floor (median ratio), webkit", "value": 3.9, "limit": None, "met": None},
    ],
}


WINE = {
    "figures": {
        "wine_startup_ms.game@2": figure("Wine: start-up to the whole board, game, 192 dpi", "ms", 181, 105, 259, 15),
    },
    "budgets": [{"budget": "Wine: start-up, game / floor (median ratio), 192 dpi", "value": 1.36, "limit": 1.3, "met": False}],
}


class BenchPage(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def written(self, name, content, mtime):
        with open(self.path(name), "w", encoding="utf-8") as file:
            json.dump(content, file)
        os.utime(self.path(name), (mtime, mtime))
        return self.path(name)

    def page(self, *args):
        self.assertEqual(bench_page.main([*args, self.path("bench.md"), "--commit", "abc1234"]), 0)
        return pathlib.Path(self.path("bench.md")).read_text(encoding="utf-8")

    def test_both_files_give_budgets_figures_and_each_engine_its_column(self):
        # The newer of the two files dates the run, in UTC: 2001-09-09 01:46:40 and a day before.
        desktop = self.written("results.json", DESKTOP, 1_000_000_000)
        web = self.written("web.json", WEB, 1_000_000_000 - 86_400)
        text = self.page(desktop, web)
        self.assertIn("- run: 2001-09-09, at commit abc1234", text)
        self.assertIn("| idle CPU, game / floor | – | 1.5 | **no** |", text)
        self.assertIn("| start-up, game / floor (median ratio), S=2 | 1.1 | 1.3 | yes |", text)
        self.assertIn("| start-up to the whole board, game, S=2 | ms | 120.5 | 110.3 | 150.9 | 15 |", text)
        self.assertIn("| idle CPU per hour, game | s | – |  |  | 0 |", text)
        self.assertIn("| start-up, page / floor (median ratio), webkit | 1.79 | 1.3 | **no** |", text)
        self.assertIn("| start-up, page / JS floor (median ratio), webkit | 3.9 | – | no budget |", text)
        self.assertIn("| the page, as gzip sends it | KB | 67.25 |", text)
        self.assertIn("| navigation to the whole board, page | ms | 227 (200–300) | 337 (310–390) | 198 (150–260) |", text)
        self.assertIn("| idle main-thread tasks per second, page | ms | 5.1 |  | 4.9 |", text)
        self.assertLess(text.index("## The desktop program"), text.index("## The web page"))

    def test_the_wine_figures_have_a_section_of_their_own_between_the_desktop_and_the_page(self):
        desktop = self.written("results.json", DESKTOP, 1_000_000_000 - 86_400)
        web = self.written("web.json", WEB, 1_000_000_000 - 86_400)
        wine = self.written("wine.json", WINE, 1_000_000_000)
        text = self.page(desktop, web, "--wine", wine)
        self.assertIn("- run: 2001-09-09, at commit abc1234", text)
        section = text[text.index("## The Windows program, under Wine"):text.index("## The web page")]
        self.assertIn("Wine's figures, not Windows'", section)
        self.assertIn("| Wine: start-up, game / floor (median ratio), 192 dpi | 1.36 | 1.3 | **no** |", section)
        self.assertIn("| Wine: start-up to the whole board, game, 192 dpi | ms | 181 | 105 | 259 | 15 |", section)
        self.assertLess(text.index("## The desktop program"), text.index("## The Windows program, under Wine"))
        # Asked for but not there, it says so; not asked for, there is no such section.
        missing = self.page(desktop, web, "--wine", self.path("none.json"))
        self.assertIn("Not measured in this run.", missing[missing.index("## The Windows program"):missing.index("## The web page")])
        self.assertNotIn("## The Windows program", self.page(desktop, web))

    def test_a_missing_file_leaves_its_section_saying_so(self):
        web = self.written("web.json", WEB, 1_000_000_000)
        text = self.page(self.path("results.json"), web)
        desktop_section = text[text.index("## The desktop program"):text.index("## The web page")]
        self.assertIn("Not measured in this run.", desktop_section)
        self.assertIn("| navigation to the whole board, page |", text)

    def test_no_file_at_all_writes_no_page(self):
        stderr, sys.stderr = sys.stderr, open(os.devnull, "w")
        try:
            status = bench_page.main([self.path("results.json"), self.path("web.json"), self.path("bench.md")])
        finally:
            sys.stderr.close()
            sys.stderr = stderr
        self.assertEqual(status, 1)
        self.assertFalse(os.path.exists(self.path("bench.md")))


if __name__ == "__main__":
    unittest.main()
