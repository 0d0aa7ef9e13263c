// The time per dragged-tile move, in one engine, on the page and on the floor alike: a
// tile picked up from its home and carried round an ellipse over the board, one mouse
// move at a time, each timed inside the page (in_page.mjs's MOVE_TIMES). Firefox and
// WebKit coarsen performance.now() to 1 ms (Firefox is told not to, down to its 20 us
// floor; WebKit cannot be), so the figure is the mean over all the moves: a move shorter
// than a tick reads 0 or 1 ms, 1 as often as it is long against the tick, since the
// moves come at no set phase of the ticks. In Chromium each move of the page is also traced, and its budget
// is on the trace, the browser's own account of its main thread; its in-page figure
// stands beside it, to compare with the other engines'.
import { BOARD, Board, home } from "../../tests/web/board.mjs";
import { TIMER_STEP, VIEWPORT } from "./in_page.mjs";
import { of, progress, single, statOf } from "./report.mjs";

const BOARD_WIDTH = 464;

// The tile's top-left corner on its ith step: round an ellipse over the board.
const around = (i) => ({ x: 230 + Math.round(150 * Math.cos(i / 20)), y: 120 + Math.round(80 * Math.sin(i / 20)) });

export async function drags(browser, server, moves, report) {
  const engine = browser.name;
  progress(`${engine}: time per dragged-tile move, page and floor, ${moves} moves each${engine === "chromium" ? ", then the page's traced" : ""}`);
  const floor = await onFloor(browser, `${server.url}floor/`, moves);
  const game = await onPage(browser, server.url, moves, report);
  report.figure(`web_timer_step_ms.${engine}`, `performance.now()'s step, ${engine}`, "ms", single(floor.step));
  const mean = (times) => times.reduce((sum, ms) => sum + ms, 0) / times.length;
  // A browser may fold moves it has not yet dispatched into one; the mean is over those
  // the page heard of, and too few of them fail the budget.
  const enough = (times) => times.length >= moves * 0.9;
  for (const [who, { times }] of [["page", game], ["floor", floor]]) {
    report.figure(`web_drag_move_ms.${who}.${engine}`, `drag, in the page per pointermove (mean), ${who}, ${engine}`, "ms",
      of(mean(times), times.length));
  }
  if (engine !== "chromium") {
    report.budget(`drag, in the page per move (mean), ${engine}, ms`, enough(game.times) ? mean(game.times) : NaN, 1);
  }
}

// The mapping from a pixel of the board (its client area, in layout pixels) to the CSS
// pixels of its centre on the page, from where two pixels are.
function mapping(first, second) {
  return (x, y) => ({ x: first.x + x * (second.x - first.x), y: first.y + y * (second.y - first.y) });
}

// Presses on the tile at home 5 (row 1) by its centre, carries it to the ellipse's start
// (on the way, as a hand would, not in one jump), and resolves to the points of `moves`
// more moves round it, the tile still held.
async function pickUp(page, at, moves) {
  const from = home(5, 1), to = around(0);
  const start = at(from.x + 16, from.y + 16);
  await page.mouse("move", start);
  await page.mouse("down", start);
  await page.mouse("move", at((from.x + to.x) / 2 + 16, (from.y + to.y) / 2 + 16));
  await page.mouse("move", at(to.x + 16, to.y + 16));
  const points = [];
  for (let i = 1; i <= moves; ++i) points.push(at(around(i).x + 16, around(i).y + 16));
  return points;
}

// The page's own times of the moves through the points.
async function timed(page, points) {
  await page.eval("(window.__moveTimes.length = 0, true)");
  for (const point of points) await page.mouse("move", point);
  return page.eval("window.__moveTimes");
}

async function onFloor(browser, url, moves) {
  const page = await browser.newPage(VIEWPORT);
  try {
    await page.goto(url);
    await page.eval("window.__wholeBoard");
    const step = await page.eval(TIMER_STEP);
    const [first, second] = await page.eval(`(() => {
      const box = document.getElementById("floor").getBoundingClientRect(), fit = box.width / ${BOARD_WIDTH};
      return [{ x: box.left + 0.5 * fit, y: box.top + 0.5 * fit }, { x: box.left + 1.5 * fit, y: box.top + 1.5 * fit }];
    })()`);
    const points = await pickUp(page, mapping(first, second), moves);
    const times = await timed(page, points);
    await page.mouse("up", points.at(-1));
    return { times, step };
  } finally {
    await page.close();
  }
}

async function onPage(browser, url, moves, report) {
  const board = await Board.open(browser, url, VIEWPORT);
  const { page } = board;
  try {
    const points = await pickUp(page, mapping(await board.at(BOARD, 0, 0), await board.at(BOARD, 1, 1)), moves);
    // In Chromium, also the browser's own count of all its main-thread work meanwhile.
    const cdp = browser.name === "chromium" ? page.cdp : null;
    if (cdp) await cdp.send("Performance.enable");
    const before = cdp && (await metrics(cdp));
    const times = await timed(page, points);
    if (cdp) {
      const after = await metrics(cdp);
      report.figure("web_drag_task_ms_per_move.chromium", "drag, all main-thread tasks per move, chromium", "ms",
        single(((after.TaskDuration - before.TaskDuration) * 1000) / moves));
      await traced(cdp, page, points, report);
    }
    await page.mouse("up", points.at(-1));
    return { times };
  } finally {
    await board.close();
  }
}

// Chromium's main-thread time of each pointermove the page dispatches, from a DevTools
// timeline trace: the dispatch holds the program's move and its present.
async function traced(cdp, page, points, report) {
  const events = [];
  const offData = cdp.on("Tracing.dataCollected", ({ value }) => events.push(...value));
  const complete = new Promise((resolve) => { const off = cdp.on("Tracing.tracingComplete", () => { off(); resolve(); }); });
  await cdp.send("Tracing.start", { traceConfig: { includedCategories: ["devtools.timeline"] }, transferMode: "ReportEvents" });
  for (const point of points) await page.mouse("move", point);
  await cdp.send("Tracing.end");
  await complete;
  offData();
  const moves = events.filter((e) => e.name === "EventDispatch" && e.ph === "X" && e.args?.data?.type === "pointermove")
    .map((e) => e.dur / 1000);
  const mean = moves.reduce((sum, ms) => sum + ms, 0) / moves.length;
  report.figure("web_drag_pointermove_ms.chromium", "drag, main thread per pointermove dispatch (traced), chromium", "ms", statOf(moves));
  report.figure("web_drag_pointermove_mean_ms.chromium", "drag, main thread per pointermove (traced, mean), chromium", "ms", of(mean, moves.length));
  report.budget("drag, main thread per move (traced, mean), chromium, ms", moves.length >= points.length ? mean : NaN, 1);
}

export async function metrics(cdp) {
  const { metrics: list } = await cdp.send("Performance.getMetrics");
  return Object.fromEntries(list.map(({ name, value }) => [name, value]));
}
