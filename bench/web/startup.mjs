// Navigation to the whole board, the page's and each floor's (floors.mjs), in one engine.
// Each run is a first visit in a fresh tab of the engine's driver, a context of its own
// with no cache and no service worker; runs of the page and the floors are taken in turns,
// so that a slow spell of the machine falls on all; the budget is on the median of the
// ratios of the page to the floor. The time is the page's own (in_page.mjs's
// WHOLE_BOARD), from its navigation's start, so the cost of opening a tab, large in
// WebKit, counts for none.
import { FLOORS } from "./floors.mjs";
import { VIEWPORT } from "./in_page.mjs";
import { progress, statOf } from "./report.mjs";

// What each page goes on to do once the board is up is let finish before its tab
// closes, so that none of it falls on the next run: the faces of the game's text, and on
// a first visit its service worker fetching every file of the page again for keeping,
// which Firefox goes on with after the tab has gone; the floors' caption face. A hang is
// bounded.
const settled = (what) => `Promise.race([${what}, new Promise((resolve) => setTimeout(resolve, 10000))]).then(() => true)`;
const PAGE_SETTLED = settled("Promise.all([document.fonts.ready, navigator.serviceWorker.ready])");
const FLOOR_SETTLED = settled("document.fonts.ready");

async function visit(browser, url, settledExpression) {
  const page = await browser.newPage(VIEWPORT);
  try {
    await page.goto(url);
    const wholeBoard = await page.eval("window.__wholeBoard");
    await page.eval(settledExpression);
    return wholeBoard;
  } finally {
    await page.close();
  }
}

export async function startups(browser, server, runs, report) {
  const engine = browser.name;
  progress(`${engine}: navigation to the whole board, page and floors in turn, ${runs} runs each`);
  const subjects = [{ who: "page", label: "page", url: server.url, settled: PAGE_SETTLED },
    ...FLOORS.map((floor) => ({ ...floor, url: server.url + floor.mount.slice(1), settled: FLOOR_SETTLED }))];
  // The engine's own first start-up costs, for none.
  for (const { url, settled: done } of subjects) await visit(browser, url, done);
  const times = subjects.map(() => []);
  for (let run = 0; run < runs; ++run) {
    for (const [i, { url, settled: done }] of subjects.entries()) times[i].push(await visit(browser, url, done));
  }
  subjects.forEach(({ who, label }, i) =>
    report.figure(`web_startup_ms.${who}.${engine}`, `navigation to the whole board, ${label}, ${engine}`, "ms", statOf(times[i])));
  // Ratios of runs taken side by side: the page to each floor, and the floor to the JS floor.
  const index = (who) => subjects.findIndex((subject) => subject.who === who);
  const ratio = (a, b) => statOf(times[index(a)].map((ms, run) => ms / times[index(b)][run]));
  for (const { who, label, budget } of FLOORS) {
    const ratios = ratio("page", who);
    report.figure(`web_startup_ms.page_over_${who}.${engine}`, `navigation to the whole board, page / ${label}, ${engine}`, "x", ratios);
    report.budget(`start-up, page / ${label} (median ratio), ${engine}`, ratios.median, budget);
  }
  report.figure(`web_startup_ms.floor_over_js_floor.${engine}`, `navigation to the whole board, floor / JS floor, ${engine}`, "x",
    ratio("floor", "js_floor"));
}
