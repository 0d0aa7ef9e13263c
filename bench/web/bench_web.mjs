// The web page's budgets, in headless Chromium beside a bare page that draws the same
// board with canvas calls (bench/web/floor), both from one local server: the page's size
// as gzip sends it, navigation to the whole board (runs taken in turns), main-thread time
// per dragged-tile move (traced), and CPU while idle. Prints a table as bench_piyopoko
// does and writes the same figures as JSON; `make bench` runs it.
// Usage: node bench/web/bench_web.mjs PAGE_DIR FLOOR_DIR [--out FILE] [--runs N]
//          [--moves N] [--idle-seconds S] [--quick]
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { BOARD, Board, home } from "../../tests/web/board.mjs";
import { launch } from "../../tests/web/engines/chromium.mjs";
import { serve } from "../../tests/web/server.mjs";

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const VIEWPORT = { width: 1024, height: 640, dpr: 1 };

function parse(argv) {
  const options = { out: "web-bench.json", runs: 61, moves: 400, idleSeconds: 60 };
  const [pageDir, floorDir, ...rest] = argv;
  if (!pageDir || !floorDir) {
    console.error("usage: bench_web.mjs PAGE_DIR FLOOR_DIR [--out FILE] [--runs N] [--moves N] [--idle-seconds S] [--quick]");
    process.exit(2);
  }
  for (let i = 0; i < rest.length; ++i) {
    const value = () => rest[++i];
    if (rest[i] === "--out") options.out = value();
    else if (rest[i] === "--runs") options.runs = Number(value());
    else if (rest[i] === "--moves") options.moves = Number(value());
    else if (rest[i] === "--idle-seconds") options.idleSeconds = Number(value());
    else if (rest[i] === "--quick") Object.assign(options, { runs: 3, moves: 100, idleSeconds: 5 });
    else console.error(`ignoring ${rest[i]}`);
  }
  return { pageDir, floorDir, ...options };
}

const progress = (what) => console.error(`bench: ${what}`);

// [SECTION] The report, as bench/report.cpp prints and writes it

function statOf(values) {
  const sorted = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  const n = sorted.length;
  if (!n) return { median: NaN, min: NaN, max: NaN, n: 0 };
  const median = n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  return { median, min: sorted[0], max: sorted[n - 1], n };
}
const single = (value) => statOf([value]);

class Report {
  figures = [];
  budgets = [];
  figure(key, label, unit, stat) { this.figures.push({ key, label, unit, stat }); }
  budget(label, value, limit) { this.budgets.push({ label, value, limit, met: Number.isFinite(value) && value <= limit }); }

  print() {
    const g = (v, digits) => (Number.isFinite(v) ? String(Number(v.toPrecision(digits))) : "-");
    const row = (...cells) => `${cells[0].padEnd(52)} ${cells[1].padEnd(6)} ${cells.slice(2, 5).map((c) => c.padStart(10)).join(" ")} ${cells[5].padStart(4)}`;
    const lines = [row("figure", "unit", "median", "min", "max", "n")];
    for (const { label, unit, stat } of this.figures) {
      const range = stat.n > 1;
      lines.push(row(label, unit, g(stat.median, 4), range ? g(stat.min, 4) : "", range ? g(stat.max, 4) : "", String(stat.n)));
    }
    lines.push("", `${"budget".padEnd(52)} ${"value".padStart(10)} ${"limit".padStart(10)} ${"met".padStart(5)}`);
    for (const b of this.budgets) lines.push(`${b.label.padEnd(52)} ${g(b.value, 3).padStart(10)} ${g(b.limit, 3).padStart(10)} ${(b.met ? "yes" : "NO").padStart(5)}`);
    console.log(lines.join("\n"));
  }

  json() {
    const number = (v) => (Number.isFinite(v) ? Number(v.toPrecision(6)) : null);
    const figures = Object.fromEntries(this.figures.map(({ key, unit, stat }) =>
      [key, { unit, median: number(stat.median), min: number(stat.min), max: number(stat.max), n: stat.n }]));
    const budgets = this.budgets.map(({ label, value, limit, met }) => ({ budget: label, value: number(value), limit, met }));
    return `${JSON.stringify({ figures, budgets }, null, 2)}\n`;
  }
}

// [SECTION] Size

// tools/web_size.sh's total: every file but the licences, each as gzip -9 sends it.
function size(pageDir, report) {
  const total = execFileSync(path.join(source, "tools/web_size.sh"), [pageDir], { encoding: "utf8" })
    .split("\n").find((line) => line.startsWith("the page"));
  const [raw, gzipped] = total.trim().split(/\s+/).slice(-2).map(Number);
  report.figure("web_page_kb", "the page, as stored", "KB", single(raw / 1000));
  report.figure("web_page_gzip_kb", "the page, as gzip sends it", "KB", single(gzipped / 1000));
  report.budget("the page as gzip sends it, KB", gzipped / 1000, 250);
}

// [SECTION] Start-up

// Put into every document before its own scripts: resolves window.__wholeBoard with the
// time, from the navigation's start, at which a frame first shows the whole board: the
// game's board window up, or the floor's canvas, with apples, all 22 tiles and the grid,
// and its title bar's caption in the page's face (the page's caption is text in that
// face; the floor draws it once the face is in). The time is read as the frame is checked,
// not taken from the frame's own timestamp: that is when the frame was due, and after a
// long task it can come before the drawing it shows.
const WHOLE_BOARD = `(() => {
  let resolve;
  window.__wholeBoard = new Promise((r) => { resolve = r; });
  const homes = [];
  for (let d = 0; d < 10; d++) homes.push([16 + 40 * d, 192], [16 + 40 * d, 232]);
  homes.push([416, 192], [416, 232]);
  const slots = [24, 64, 104, 144, 184, 240, 280, 320, 360];
  const gridPoints = [[70, 115], [370, 115], [100, 80], [300, 150]];
  const captioned = () => document.fonts.check('bold 12px "Piyopoko PGothic"', "ぴよぽこ") &&
    (document.querySelector('.window[data-caption="${BOARD}"]:not([hidden]) .caption') ||
     document.querySelector('canvas#frame[data-caption="drawn"]'));
  const check = () => {
    const now = performance.now();
    const canvas = document.querySelector('.window[data-caption="${BOARD}"]:not([hidden]) canvas.client, canvas#floor');
    if (canvas && canvas.width && canvas.width % 464 === 0 && captioned()) {
      const s = canvas.width / 464, w = canvas.width;
      const copy = new OffscreenCanvas(w, canvas.height).getContext("2d", { willReadFrequently: true });
      copy.drawImage(canvas, 0, 0);
      const data = copy.getImageData(0, 0, w, canvas.height).data;
      const is = (x, y, rgb) => { const i = (y * s * w + x * s) * 4; return data[i] === rgb[0] && data[i + 1] === rgb[1] && data[i + 2] === rgb[2]; };
      const any = (left, top, rgb) => { for (let y = 0; y < 33; y++) for (let x = 0; x < 33; x++) if (is(left + x, top + y, rgb)) return true; return false; };
      const white = [255, 255, 255];
      if (gridPoints.every(([x, y]) => is(x, y, white)) && homes.every(([x, y]) => any(x, y, white)) &&
          any(slots[0], 24, [255, 0, 0]) && slots.some((x) => any(x, 24, [0, 255, 0]))) {
        resolve(now);
        return;
      }
    }
    requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
})();`;

// Navigation to the whole board in a new tab of a new browser context: a first visit, with
// no cache, no service worker and nothing else left by an earlier run.
async function startup({ cdp: browser }, url) {
  const { browserContextId } = await browser.send("Target.createBrowserContext", { disposeOnDetach: true });
  const { targetId } = await browser.send("Target.createTarget", { url: "about:blank", browserContextId });
  const { sessionId } = await browser.send("Target.attachToTarget", { targetId, flatten: true });
  const page = browser.session(sessionId);
  try {
    await page.send("Page.enable");
    await page.send("Emulation.setDeviceMetricsOverride",
      { width: VIEWPORT.width, height: VIEWPORT.height, deviceScaleFactor: VIEWPORT.dpr, mobile: false });
    await page.send("Page.addScriptToEvaluateOnNewDocument", { source: WHOLE_BOARD });
    await page.goto(url);
    return await page.eval("window.__wholeBoard");
  } finally {
    await browser.send("Target.closeTarget", { targetId });
    await browser.send("Target.disposeBrowserContext", { browserContextId });
  }
}

async function startups(browser, server, options, report) {
  progress(`navigation to the whole board, page and floor in turn, ${options.runs} runs each`);
  const game = [], floor = [], ratio = [];
  await startup(browser, server.url);  // the browser's own first start-up costs, for neither
  await startup(browser, `${server.url}floor/`);
  for (let run = 0; run < options.runs; ++run) {
    game.push(await startup(browser, server.url));
    floor.push(await startup(browser, `${server.url}floor/`));
    ratio.push(game.at(-1) / floor.at(-1));
  }
  report.figure("web_startup_ms.game", "navigation to the whole board, page", "ms", statOf(game));
  report.figure("web_startup_ms.floor", "navigation to the whole board, floor", "ms", statOf(floor));
  const ratios = statOf(ratio);
  report.figure("web_startup_ms.ratio", "navigation to the whole board, page / floor", "x", ratios);
  report.budget("start-up, page / floor (median ratio)", ratios.median, 1.3);
}

// [SECTION] Drag

// Main-thread time of each pointermove the page dispatches while a tile is dragged, from
// a DevTools timeline trace: the page's handler hands the move to the program, which
// moves the tile and presents it before the dispatch ends.
async function drag(browser, server, options, report) {
  progress(`main-thread time per dragged-tile move, ${options.moves} moves, traced`);
  const board = await Board.open(browser, server.url, VIEWPORT);
  try {
    const events = [];
    board.page.cdp.on("Tracing.dataCollected", ({ value }) => events.push(...value));
    const complete = new Promise((resolve) => { const off = board.page.cdp.on("Tracing.tracingComplete", () => { off(); resolve(); }); });
    const around = (i) => ({ x: 230 + Math.round(150 * Math.cos(i / 20)), y: 120 + Math.round(80 * Math.sin(i / 20)) });
    await board.hold("mouse", home(5, 1), around(0));
    const points = [];
    for (let i = 1; i <= options.moves; ++i) points.push(await board.at(BOARD, around(i).x + 16, around(i).y + 16));
    const moveAround = async () => { for (const point of points) await board.page.mouse("move", point); };
    // Once untraced, for the browser's own count of all its main-thread work, then traced.
    await board.page.cdp.send("Performance.enable");
    const before = await metrics(board.page.cdp);
    await moveAround();
    const after = await metrics(board.page.cdp);
    await board.page.cdp.send("Tracing.start", { traceConfig: { includedCategories: ["devtools.timeline"] }, transferMode: "ReportEvents" });
    await moveAround();
    await board.page.cdp.send("Tracing.end");
    await complete;
    await board.release("mouse");
    const moves = events.filter((e) => e.name === "EventDispatch" && e.ph === "X" && e.args?.data?.type === "pointermove")
      .map((e) => e.dur / 1000);
    const mean = moves.reduce((sum, ms) => sum + ms, 0) / moves.length;
    report.figure("web_drag_pointermove_ms", "drag, main thread per pointermove dispatch", "ms", statOf(moves));
    report.figure("web_drag_pointermove_mean_ms", "drag, main thread per pointermove, mean", "ms", single(mean));
    report.figure("web_drag_task_ms_per_move", "drag, all main-thread tasks per move", "ms",
      single(((after.TaskDuration - before.TaskDuration) * 1000) / options.moves));
    report.budget("drag, main thread per move (mean), ms", moves.length >= options.moves ? mean : NaN, 1);
  } finally {
    await board.close();
  }
}

async function metrics(page) {
  const { metrics: list } = await page.send("Performance.getMetrics");
  return Object.fromEntries(list.map(({ name, value }) => [name, value]));
}

// [SECTION] Idle

// The page and the floor, each in its own tab, left alone side by side; their main
// threads' busy time from the browser's own counters.
async function idle(browser, server, options, report) {
  progress(`idle CPU, page and floor side by side, ${options.idleSeconds} s`);
  const game = await Board.open(browser, server.url, VIEWPORT);
  const floor = await browser.newPage();
  try {
    await floor.goto(`${server.url}floor/`);
    const tabs = [["page", game.page.cdp], ["floor", floor.cdp]];
    for (const [, page] of tabs) await page.send("Performance.enable");
    const before = await Promise.all(tabs.map(([, page]) => metrics(page)));
    const start = Date.now();
    await new Promise((resolve) => setTimeout(resolve, options.idleSeconds * 1000));
    const after = await Promise.all(tabs.map(([, page]) => metrics(page)));
    const seconds = (Date.now() - start) / 1000;
    tabs.forEach(([who], i) => {
      const perSecond = (name) => ((after[i][name] - before[i][name]) * 1000) / seconds;
      report.figure(`web_idle_task_ms_per_s.${who}`, `idle main-thread tasks per second, ${who}`, "ms", single(perSecond("TaskDuration")));
      report.figure(`web_idle_script_ms_per_s.${who}`, `idle script per second, ${who}`, "ms", single(perSecond("ScriptDuration")));
    });
    report.budget("idle main-thread tasks, page, ms per second", (after[0].TaskDuration - before[0].TaskDuration) * 1000 / seconds, 20);
  } finally {
    await game.close();
    await floor.close();
  }
}

// [SECTION] Main

const options = parse(process.argv.slice(2));
const report = new Report();
size(options.pageDir, report);
const server = await serve(options.pageDir, { "/floor/": options.floorDir }, { clock: false });
const browser = await launch();
try {
  await startups(browser, server, options, report);
  await drag(browser, server, options, report);
  await idle(browser, server, options, report);
} finally {
  await browser.close();
  await server.close();
}
report.print();
writeFileSync(options.out, report.json());
console.log(`\nfigures written to ${options.out}`);
