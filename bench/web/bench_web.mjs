// The web page's budgets, in each engine the page's checks run in (Chromium, Firefox ESR,
// WebKitGTK), beside two floors that draw the same board (floors.mjs): a bare C++ program
// built as the page's is, which the budgets are on, and a bare page of canvas calls, all
// from local servers: the page's size as gzip sends it, then in each engine navigation
// to the whole board (startup.mjs) and the time per dragged-tile move (drag.mjs), and in
// Chromium CPU while idle (idle.mjs). Prints a table as bench_piyopoko does and writes the
// same figures as JSON; `make bench` runs it.
// Usage: node bench/web/bench_web.mjs PAGE_DIR FLOOR_DIR JS_FLOOR_DIR [--out FILE]
//          [--engines chromium,firefox,webkit] [--runs N] [--moves N] [--drag-rounds N] [--idle-seconds S] [--quick]
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { ENGINES, loadEngine } from "../../tests/web/engines/index.mjs";
import { serve } from "../../tests/web/server.mjs";
import { drags } from "./drag.mjs";
import { FLOORS } from "./floors.mjs";
import { idle } from "./idle.mjs";
import { MOVE_TIMES, WHOLE_BOARD } from "./in_page.mjs";
import { Report, progress, single } from "./report.mjs";
import { startups } from "./startup.mjs";

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// Start-up runs in each engine, each run the page and the floors. A WebKit tab is a browser of
// its own, some 3 s to open on the two-core machine the budgets are set on, and each run
// waits for the page's service worker; these keep the start-ups to some four minutes of
// the web bench there.
const RUNS = { chromium: 61, firefox: 31, webkit: 17 };

function parse(argv) {
  const options = { out: "web-bench.json", engines: ENGINES, runs: RUNS, moves: 400, dragRounds: 5, idleSeconds: 60 };
  const [pageDir, floorDir, jsFloorDir, ...rest] = argv;
  if (!pageDir || !floorDir || !jsFloorDir || jsFloorDir.startsWith("--")) {
    console.error("usage: bench_web.mjs PAGE_DIR FLOOR_DIR JS_FLOOR_DIR [--out FILE] [--engines chromium,firefox,webkit] [--runs N] [--moves N] [--drag-rounds N] [--idle-seconds S] [--quick]");
    process.exit(2);
  }
  const every = (n) => Object.fromEntries(ENGINES.map((engine) => [engine, n]));
  for (let i = 0; i < rest.length; ++i) {
    const value = () => rest[++i];
    if (rest[i] === "--out") options.out = value();
    else if (rest[i] === "--engines") options.engines = value().split(",");
    else if (rest[i] === "--runs") options.runs = every(Number(value()));
    else if (rest[i] === "--moves") options.moves = Number(value());
    else if (rest[i] === "--drag-rounds") options.dragRounds = Number(value());
    else if (rest[i] === "--idle-seconds") options.idleSeconds = Number(value());
    else if (rest[i] === "--quick") Object.assign(options, { runs: every(3), moves: 100, dragRounds: 1, idleSeconds: 5 });
    else console.error(`ignoring ${rest[i]}`);
  }
  const unknown = options.engines.filter((engine) => !ENGINES.includes(engine));
  if (unknown.length) {
    console.error(`no engine ${unknown.join(", ")}: of ${ENGINES.join(", ")}`);
    process.exit(2);
  }
  return { pageDir, floors: { floor: floorDir, js_floor: jsFloorDir }, ...options };
}

// tools/web_size.sh's total: every file but the licences, each as gzip -9 sends it.
function size(pageDir, report) {
  const total = execFileSync(path.join(source, "tools/web_size.sh"), [pageDir], { encoding: "utf8" })
    .split("\n").find((line) => line.startsWith("the page"));
  const [raw, gzipped] = total.trim().split(/\s+/).slice(-2).map(Number);
  report.figure("web_page_kb", "the page, as stored", "KB", single(raw / 1000));
  report.figure("web_page_gzip_kb", "the page, as gzip sends it", "KB", single(gzipped / 1000));
  report.budget("the page as gzip sends it, KB", gzipped / 1000, 250);
}

// One engine's figures. An engine that is not installed fails a budget line of its own,
// rather than leaving its figures out unsaid.
async function bench(engine, servers, options, report) {
  const { missing, launch } = await loadEngine(engine);
  const absent = missing();
  if (absent) {
    progress(`${engine}: needs ${absent}`);
    report.budget(`${engine}'s figures, which need ${absent}`, NaN, 0);
    return;
  }
  const browser = await launch();
  const took = [];
  const timed = async (what, section) => {
    const start = Date.now();
    await section();
    took.push(`${what} ${Math.round((Date.now() - start) / 1000)} s`);
  };
  try {
    await timed("start-up", () => startups(browser, servers.plain, options.runs[engine], report));
    await timed("drag", () => drags(browser, servers.isolated, { moves: options.moves, rounds: options.dragRounds }, report));
    if (engine === "chromium") await timed("idle", () => idle(browser, servers.plain, options.idleSeconds, report));
  } finally {
    await browser.close();
  }
  progress(`${engine}: ${took.join(", ")}`);
}

const options = parse(process.argv.slice(2));
const report = new Report();
size(options.pageDir, report);
const mounts = Object.fromEntries(FLOORS.map(({ who, mount }) => [mount, options.floors[who]]));
// The drag's served isolated, so that Firefox and WebKit time its moves in steps of 20 us,
// not of 1 ms. The start-up's is not: isolated, WebKit now and then brings the floor up
// some 20 ms late, a third of its visits in one run of fifteen.
const scripts = [WHOLE_BOARD, MOVE_TIMES];
const servers = {
  plain: await serve(options.pageDir, mounts, { clock: false, scripts }),
  isolated: await serve(options.pageDir, mounts, { clock: false, scripts, isolated: true }),
};
try {
  for (const engine of options.engines) await bench(engine, servers, options, report);
} finally {
  await Promise.all(Object.values(servers).map((server) => server.close()));
}
report.print();
writeFileSync(options.out, report.json());
console.log(`\nfigures written to ${options.out}`);
