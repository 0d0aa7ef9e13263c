// Navigation to the whole board, the page's and the floor's, in one engine. Each run is a
// first visit in a fresh tab of the engine's driver, a context of its own with no cache
// and no service worker; runs of the page and the floor are taken in turns, so that a
// slow spell of the machine falls on both; the budget is on the median of their ratios.
// The time is the page's own (in_page.mjs's WHOLE_BOARD), from its navigation's start,
// so the cost of opening a tab, large in WebKit, counts for neither.
import { VIEWPORT } from "./in_page.mjs";
import { progress, statOf } from "./report.mjs";

// What each page goes on to do once the board is up is let finish before its tab
// closes, so that none of it falls on the next run: the faces of the game's text, and on
// a first visit its service worker fetching every file of the page again for keeping,
// which Firefox goes on with after the tab has gone; the floor's caption face. A hang is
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
  progress(`${engine}: navigation to the whole board, page and floor in turn, ${runs} runs each`);
  const visitPage = () => visit(browser, server.url, PAGE_SETTLED);
  const visitFloor = () => visit(browser, `${server.url}floor/`, FLOOR_SETTLED);
  // The engine's own first start-up costs, for neither.
  await visitPage();
  await visitFloor();
  const game = [], floor = [], ratio = [];
  for (let run = 0; run < runs; ++run) {
    game.push(await visitPage());
    floor.push(await visitFloor());
    ratio.push(game.at(-1) / floor.at(-1));
  }
  report.figure(`web_startup_ms.game.${engine}`, `navigation to the whole board, page, ${engine}`, "ms", statOf(game));
  report.figure(`web_startup_ms.floor.${engine}`, `navigation to the whole board, floor, ${engine}`, "ms", statOf(floor));
  const ratios = statOf(ratio);
  report.figure(`web_startup_ms.ratio.${engine}`, `navigation to the whole board, page / floor, ${engine}`, "x", ratios);
  report.budget(`start-up, page / floor (median ratio), ${engine}`, ratios.median, 1.3);
}
