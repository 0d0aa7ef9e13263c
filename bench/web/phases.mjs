// Where the start-up goes, the page's and each floor's side by side, in one engine: marks
// from the navigation's start, timed inside each page by a script the server writes in
// ahead of its own (PHASES), taken in turns over fresh tabs as startup.mjs takes them, and
// printed as the medians of each mark. A diagnosis for the notes, not a budget.
// Usage: node bench/web/phases.mjs PAGE_DIR FLOOR_DIR JS_FLOOR_DIR [ENGINE [RUNS]]
import { loadEngine } from "../../tests/web/engines/index.mjs";
import { serve } from "../../tests/web/server.mjs";
import { FLOORS } from "./floors.mjs";
import { VIEWPORT, WHOLE_BOARD } from "./in_page.mjs";
import { statOf } from "./report.mjs";

// Each mark once, at its first time: the document read; the code's bytes in, compiled and
// instantiated; the program's main called and returned (the programs' scripts define
// create* functions, wrapped as they are defined); the first pixels put into a canvas, and
// the last before the whole board; the first paint where the engine tells of it.
const PHASES = `(() => {
  const marks = window.__marks = {};
  const mark = (name, at = performance.now()) => { if (!(name in marks)) marks[name] = at; };
  document.addEventListener("DOMContentLoaded", () => mark("DOMContentLoaded"));
  const timed = (name, target) => new Proxy(target, { construct(t, args) {
    const start = performance.now(), made = Reflect.construct(t, args);
    mark(name + " starts", start); mark(name + " ends");
    return made;
  } });
  WebAssembly.Module = timed("compile", WebAssembly.Module);
  WebAssembly.Instance = timed("instantiate", WebAssembly.Instance);
  const buffer = Response.prototype.arrayBuffer;
  Response.prototype.arrayBuffer = function () { return buffer.call(this).then((bytes) => { mark("code in"); return bytes; }); };
  for (const name of ["createPiyopoko", "createFloor"]) {
    let wrapped;
    Object.defineProperty(window, name, { configurable: true, get: () => wrapped, set: (create) => {
      wrapped = (options) => create(options).then((program) => {
        const callMain = program.callMain;
        program.callMain = (args) => { mark("main starts"); const result = callMain(args); mark("main returns"); return result; };
        return program;
      });
    } });
  }
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    mark("first pixels put");
    if (!("whole board" in marks)) marks["last pixels put"] = performance.now();
    return put.apply(this, args);
  };
  try {
    new PerformanceObserver((list) => { for (const e of list.getEntries()) mark(e.name, e.startTime); })
      .observe({ type: "paint", buffered: true });
  } catch {}
  Promise.resolve().then(() => window.__wholeBoard).then((at) => mark("whole board", at));
})();`;

const ORDER = ["DOMContentLoaded", "code in", "compile starts", "compile ends", "instantiate ends", "main starts",
  "first pixels put", "main returns", "first-paint", "first-contentful-paint", "last pixels put", "whole board"];

const [pageDir, floorDir, jsFloorDir, engine = "webkit", runs = "17"] = process.argv.slice(2);
const dirs = { floor: floorDir, js_floor: jsFloorDir };
const server = await serve(pageDir, Object.fromEntries(FLOORS.map(({ who, mount }) => [mount, dirs[who]])),
  { clock: false, scripts: [WHOLE_BOARD, PHASES] });
const browser = await (await loadEngine(engine)).launch();
const subjects = [["page", server.url], ...FLOORS.map(({ label, mount }) => [label, server.url + mount.slice(1)])];
const marks = subjects.map(() => ({}));
try {
  for (let run = 0; run <= Number(runs); ++run) {
    for (const [i, [, url]] of subjects.entries()) {
      const page = await browser.newPage(VIEWPORT);
      try {
        await page.goto(url);
        await page.eval("window.__wholeBoard");
        const got = await page.eval("new Promise((resolve) => setTimeout(() => resolve(window.__marks), 100))");
        if (run === 0) continue;  // the engine's own first start-up costs, for none
        for (const [name, at] of Object.entries(got)) (marks[i][name] ??= []).push(at);
      } finally {
        await page.close();
      }
    }
  }
} finally {
  await browser.close();
  await server.close();
}
const names = ORDER.filter((name) => marks.some((m) => m[name]));
console.log(`| moment (${engine}, medians of ${runs}, ms) | ${subjects.map(([who]) => who).join(" | ")} |`);
console.log(`|---|${subjects.map(() => "---:").join("|")}|`);
for (const name of names) {
  console.log(`| ${name} | ${marks.map((m) => (m[name] ? statOf(m[name]).median.toFixed(0) : "")).join(" | ")} |`);
}
