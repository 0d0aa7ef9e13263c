// The time per dragged-tile move, in one engine, on the page and on each floor alike
// (floors.mjs): a tile picked up from its home and carried round an ellipse over the
// board, one mouse move at a time, each timed inside the page (in_page.mjs's MOVE_TIMES).
// Firefox and WebKit coarsen performance.now() to 1 ms, but not for a cross-origin
// isolated page, as the bench serves them for the drag: there it steps by 20 us, a fifth
// of a move or less. The figure is the mean over all the moves. In Chromium each move is
// also traced, and the budgets are on the trace, the browser's own account of its main
// thread; the in-page figures stand beside it, to compare with the other engines'.
import { BOARD, Board, home } from "../../tests/web/board.mjs";
import { FLOORS } from "./floors.mjs";
import { TIMER_STEP, VIEWPORT } from "./in_page.mjs";
import { progress, single, statOf } from "./report.mjs";

const BOARD_WIDTH = 464;

// The tile's top-left corner on its ith step: round an ellipse over the board.
const around = (i) => ({ x: 230 + Math.round(150 * Math.cos(i / 20)), y: 120 + Math.round(80 * Math.sin(i / 20)) });

const mean = (times) => times.reduce((sum, ms) => sum + ms, 0) / times.length;

// Rounds of the drag, each in a fresh tab of each subject in turn: a page's own move differs
// by a tenth or more from one tab to the next, its floors' far less, so a single round
// can land either side of a budget. The figures and budgets are the medians over rounds.
export async function drags(browser, server, { moves, rounds }, report) {
  const engine = browser.name, traces = engine === "chromium";
  progress(`${engine}: time per dragged-tile move, page and floors, ${rounds} rounds of ${moves} moves each${traces ? ", traced" : ""}`);
  const subjects = [{ who: "page", label: "page", hold: () => holdOnPage(browser, server.url, moves) },
    ...FLOORS.map((floor) => ({ ...floor, hold: () => holdOnFloor(browser, server.url + floor.mount.slice(1), moves) }))];
  const step = { value: NaN };
  for (const subject of subjects) subject.rounds = [];
  for (let round = 0; round < rounds; ++round)
    for (const subject of subjects) subject.rounds.push(await measure(await subject.hold(), traces, step));
  report.figure(`web_timer_step_ms.${engine}`, `performance.now()'s step, ${engine}`, "ms", single(step.value));
  const perRound = (subject, figure) => statOf(subject.rounds.map(figure));
  for (const subject of subjects) {
    const { who, label } = subject;
    report.figure(`web_drag_move_ms.${who}.${engine}`, `drag, in the page per pointermove (mean), ${label}, ${engine}`, "ms",
      perRound(subject, ({ times }) => mean(times)));
    if (!traces) continue;
    report.figure(`web_drag_task_ms_per_move.${who}.${engine}`, `drag, all main-thread tasks per move, ${label}, ${engine}`, "ms",
      perRound(subject, ({ tasks }) => tasks));
    report.figure(`web_drag_pointermove_ms.${who}.${engine}`, `drag, main thread per pointermove dispatch (traced), ${label}, ${engine}`, "ms",
      statOf(subject.rounds.flatMap(({ traced }) => traced)));
    report.figure(`web_drag_pointermove_mean_ms.${who}.${engine}`, `drag, main thread per pointermove (traced, mean), ${label}, ${engine}`, "ms",
      perRound(subject, ({ traced }) => mean(traced)));
  }
  // What a budget is on: the traced mean in Chromium, the in-page one elsewhere, the
  // median over rounds. A browser may fold moves it has not yet dispatched into one; the
  // mean is over those the page heard of, and a round with too few of them fails the budget.
  const ofRound = ({ times, traced }) => {
    if (traces) return traced.length >= moves ? mean(traced) : NaN;
    return times.length >= moves * 0.9 ? mean(times) : NaN;
  };
  const perMove = (subject) => {
    const each = subject.rounds.map(ofRound);
    return each.every(Number.isFinite) ? statOf(each).median : NaN;
  };
  const basis = traces ? "main thread per move (traced, mean)" : "in the page per move (mean)";
  const [page, ...floors] = subjects;
  report.budget(`drag, ${basis}, median of ${rounds} rounds, ${engine}, ms`, perMove(page), 1);
  for (const floor of floors)
    report.budget(`drag, page / ${floor.label}, ${basis}, median of ${rounds} rounds, ${engine}`, perMove(page) / perMove(floor), floor.budget);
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

// A tab with a tile held in it: { page, points, close }.
async function holdOnFloor(browser, url, moves) {
  const page = await browser.newPage(VIEWPORT);
  try {
    await page.goto(url);
    await page.eval("window.__wholeBoard");
    const [first, second] = await page.eval(`(() => {
      const box = document.getElementById("floor").getBoundingClientRect(), fit = box.width / ${BOARD_WIDTH};
      return [{ x: box.left + 0.5 * fit, y: box.top + 0.5 * fit }, { x: box.left + 1.5 * fit, y: box.top + 1.5 * fit }];
    })()`);
    return { page, points: await pickUp(page, mapping(first, second), moves), close: () => page.close() };
  } catch (error) {
    await page.close();
    throw error;
  }
}

async function holdOnPage(browser, url, moves) {
  const board = await Board.open(browser, url, VIEWPORT);
  try {
    const at = mapping(await board.at(BOARD, 0, 0), await board.at(BOARD, 1, 1));
    return { page: board.page, points: await pickUp(board.page, at, moves), close: () => board.close() };
  } catch (error) {
    await board.close();
    throw error;
  }
}

// The moves timed in the page; in Chromium also traced, and the browser's own count of all
// its main-thread work meanwhile. The tile is let go after, the tab closed, and the timer's
// step kept where none is yet.
async function measure({ page, points, close }, traces, step) {
  try {
    if (Number.isNaN(step.value)) step.value = await page.eval(TIMER_STEP);
    await page.eval("(window.__moveTimes.length = 0, true)");
    const cdp = traces ? page.cdp : null;
    if (cdp) await cdp.send("Performance.enable");
    const before = cdp && (await metrics(cdp));
    const traced = cdp ? await dispatches(cdp, page, points) : [];
    if (!cdp) await moveThrough(page, points);
    const times = await page.eval("window.__moveTimes");
    const tasks = cdp ? (((await metrics(cdp)).TaskDuration - before.TaskDuration) * 1000) / points.length : NaN;
    await page.mouse("up", points.at(-1));
    return { times, tasks, traced };
  } finally {
    await close();
  }
}

async function moveThrough(page, points) {
  for (const point of points) await page.mouse("move", point);
}

// Chromium's main-thread time of each pointermove the page dispatches, from a DevTools
// timeline trace: the dispatch holds the program's move and its present.
async function dispatches(cdp, page, points) {
  const events = [];
  const offData = cdp.on("Tracing.dataCollected", ({ value }) => events.push(...value));
  const complete = new Promise((resolve) => { const off = cdp.on("Tracing.tracingComplete", () => { off(); resolve(); }); });
  await cdp.send("Tracing.start", { traceConfig: { includedCategories: ["devtools.timeline"] }, transferMode: "ReportEvents" });
  await moveThrough(page, points);
  await cdp.send("Tracing.end");
  await complete;
  offData();
  return events.filter((e) => e.name === "EventDispatch" && e.ph === "X" && e.args?.data?.type === "pointermove")
    .map((e) => e.dur / 1000);
}

export async function metrics(cdp) {
  const { metrics: list } = await cdp.send("Performance.getMetrics");
  return Object.fromEntries(list.map(({ name, value }) => [name, value]));
}
