// WebKitGTK behind the engines' common operations (index.mjs), over W3C WebDriver: HTTP
// and JSON to WebKitWebDriver on 127.0.0.1, with Node's fetch. MiniBrowser has no
// headless mode, so the browser draws on an X server of its own (Xvfb). Its home and
// XDG folders point into a fresh profile, and in automation mode it keeps the pages'
// data in memory only, so nothing is written anywhere else.
//
// Each page is a WebDriver session of its own, with its own driver and MiniBrowser: the
// driver takes one session at a time, and WebKitGTK takes its device pixel ratio from the
// browser's environment (GDK_SCALE) when it starts. A fresh session also starts with no
// service worker and nothing stored.
//
// This WebKitWebDriver has no WebDriver BiDi (a session asking for "webSocketUrl" is not
// created), and classic WebDriver sees no console, no requests and no network: what
// needs those is in `cannot`.
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";

const DRIVER = process.env.WEBKIT_WEBDRIVER ?? "/usr/bin/WebKitWebDriver";
const MINIBROWSER = process.env.MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// Bounds on a hang only: a page's script or load that never ends fails rather than waits.
const SCRIPT_LIMIT_MS = 120000;
const LOAD_LIMIT_MS = 60000;
const START_LIMIT_MS = 30000;

// MiniBrowser's toolbar, its buttons and address as narrow as they go. As they come they
// keep the window at least 447 CSS pixels wide, wider than a phone's viewport; so, 290.
const NARROW_TOOLBAR = "button, entry { min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; }\n";

export const cannot = {
  touch: "WebKitGTK's WebDriver sends a touch pointer's actions as a mouse's (pointerType \"mouse\", one pointer), and the page has no touch events",
  touchCancel: "WebDriver actions have no cancel, and WebKitGTK's have no touch",
  requestLog: "classic WebDriver sees no requests, and this WebKitWebDriver has no BiDi",
  networkOff: "classic WebDriver cannot cut the network",
  problems: "classic WebDriver sees no console, and MiniBrowser writes none out in automation mode (its pages are private), so `problems` stays empty",
};

export function missing() {
  const absent = [];
  if (!existsSync(DRIVER)) absent.push(`WebKitWebDriver (${DRIVER}; WEBKIT_WEBDRIVER names another; webkit2gtk-driver)`);
  if (!existsSync(MINIBROWSER)) absent.push(`MiniBrowser (${MINIBROWSER}; MINIBROWSER names another)`);
  if (!onPath("Xvfb")) absent.push("Xvfb (xvfb)");
  return absent.length ? absent.join(" and ") : null;
}

function onPath(program) {
  return (process.env.PATH ?? "").split(":").some((bin) => existsSync(path.join(bin, program)));
}

export async function launch({ driver = DRIVER, browser = MINIBROWSER } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), "piyopoko-webkit-"));
  let xvfb;
  try {
    xvfb = await startXvfb();
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  const runtime = path.join(profile, "runtime");
  mkdirSync(runtime, { mode: 0o700 });
  mkdirSync(path.join(profile, "config", "gtk-3.0"), { recursive: true });
  writeFileSync(path.join(profile, "config", "gtk-3.0", "gtk.css"), NARROW_TOOLBAR);
  // GDK_BACKEND: the private X server even where a Wayland one is about; NO_AT_BRIDGE and
  // no session bus: nothing to reach, or start, outside the profile.
  const env = {
    ...process.env, DISPLAY: xvfb.display, GDK_BACKEND: "x11", NO_AT_BRIDGE: "1", DBUS_SESSION_BUS_ADDRESS: "disabled:",
    HOME: profile, XDG_CONFIG_HOME: path.join(profile, "config"), XDG_CACHE_HOME: path.join(profile, "cache"),
    XDG_DATA_HOME: path.join(profile, "data"), XDG_STATE_HOME: path.join(profile, "state"), XDG_RUNTIME_DIR: runtime,
  };
  const pages = new Set();
  return {
    name: "webkit",
    cannot,
    async newPage({ width = 1024, height = 640, dpr = 1, touch = false } = {}) {
      if (touch) throw new Error(`webkit: ${cannot.touch}`);
      if (!Number.isInteger(dpr) || dpr < 1) throw new Error(`webkit: a device pixel ratio of ${dpr}: GDK_SCALE takes whole numbers`);
      const session = await startSession(driver, browser, { ...env, GDK_SCALE: String(dpr), GDK_DPI_SCALE: "1" });
      const page = makePage(session, dpr, () => pages.delete(page));
      pages.add(page);
      try {
        await page.setViewport({ width, height });
      } catch (error) {
        await page.close();
        throw error;
      }
      return page;
    },
    async close() {
      await Promise.all([...pages].map((page) => page.close()));
      await xvfb.stop();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// [SECTION] The X server

// Xvfb picks a free display itself and writes its number to -displayfd once it takes
// connections (as tests/harness/private_xvfb.h); -noreset, since between two pages it has no
// client, and one that connects while it resets finds no display.
async function startXvfb() {
  const child = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"],
                      { stdio: ["ignore", "ignore", "pipe", "pipe"] });
  const ended = exitOf(child);
  let stderr = "", number = "";
  child.stderr.on("data", (data) => { stderr += data; });
  const ready = new Promise((resolve) => {
    child.stdio[3].on("data", (data) => {
      number += data;
      if (number.includes("\n")) resolve(number.trim());
    });
  });
  const display = await within(Promise.race([ready, ended.then(() => null)]), START_LIMIT_MS, null);
  if (display === null) {
    child.kill("SIGKILL");
    throw new Error(`Xvfb did not start: ${stderr || "it said nothing"}`);
  }
  return {
    display: `:${display}`,
    async stop() {
      // A server that ends as asked removes its lock and socket itself; one that had to
      // be killed leaves them behind.
      if ((await stop(child, ended)) !== 0) {
        rmSync(`/tmp/.X${display}-lock`, { force: true });
        rmSync(`/tmp/.X11-unix/X${display}`, { force: true });
      }
    },
  };
}

// [SECTION] WebDriver

// A driver on a free port of 127.0.0.1, and its one session, with MiniBrowser. The port
// is free when asked; should another program take it first, the driver ends at once and
// the next one is tried.
async function startSession(driver, browser, env) {
  for (let attempt = 1; ; attempt++) {
    const port = await freePort();
    const child = spawn(driver, [`--port=${port}`, "--host=127.0.0.1"], { stdio: ["ignore", "pipe", "pipe"], env });
    const ended = exitOf(child);
    let output = "";
    child.stdout.on("data", (data) => { output += data; });
    child.stderr.on("data", (data) => { output += data; });
    const base = `http://127.0.0.1:${port}`;
    if (!(await listening(base, ended))) {
      await stop(child, ended);
      if (attempt < 5 && /Unable to listen/.test(output)) continue;
      throw new Error(`WebKitWebDriver did not start: ${output || "it said nothing"}`);
    }
    try {
      const { sessionId } = await request(base, "POST", "/session", {
        capabilities: { alwaysMatch: {
          pageLoadStrategy: "normal",
          timeouts: { script: SCRIPT_LIMIT_MS, pageLoad: LOAD_LIMIT_MS, implicit: 0 },
          "webkitgtk:browserOptions": { binary: browser, args: ["--automation"] },
        } },
      });
      const send = (method, where, body) => request(`${base}/session/${sessionId}`, method, where, body);
      // The driver ends its browser with the session, but the browser's processes finish
      // in their own time, still writing into the profile; they are waited for. They are
      // found first, while the driver is still their forebear. With a script of the page
      // still running, the driver now and then drops the session's end unanswered and
      // leaves the browser be: then it is killed.
      const end = async () => {
        const browserProcesses = descendants(child.pid);
        let heard = true;
        try { await send("DELETE", ""); } catch { heard = false; }
        await stop(child, ended);
        await ending(browserProcesses, heard ? 5000 : 0);
      };
      return { send, end };
    } catch (error) {
      await stop(child, ended);
      throw new Error(`${error.message}\n${output}`);
    }
  }
}

// A command's value; a WebDriver error rejects with its name and message.
async function request(base, method, where, body) {
  const response = await fetch(base + where, {
    method, headers: { "Content-Type": "application/json" }, body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (value?.error) throw new Error(`${method} ${where}: ${value.error}${value.message ? `: ${value.message}` : ""}`);
  return value;
}

// The driver says nothing once it listens, so its status is asked until it answers, or
// until it has ended.
async function listening(base, ended) {
  let gone = false;
  ended.then(() => { gone = true; });
  for (const start = Date.now(); !gone && Date.now() - start < START_LIMIT_MS; await limit(20)) {
    try {
      await fetch(`${base}/status`);
      return true;
    } catch { /* not yet */ }
  }
  return false;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// [SECTION] Pages

// The one pointer of the page's mouse, as WebDriver keeps it between calls: its place
// and its button stay as the last actions left them.
const MOUSE = { type: "pointer", id: "mouse", parameters: { pointerType: "mouse" } };

function makePage(session, dpr, forget) {
  const { send } = session;
  let at = null;  // the mouse's place, once moved
  let closed = null;
  const unable = (capability) => () => Promise.reject(new Error(`webkit: ${cannot[capability]}`));
  const page = {
    problems: [],  // see cannot.problems
    get requests() { throw new Error(`webkit: ${cannot.requestLog}`); },

    // The load strategy is the session's, "normal": navigation returns at the load event,
    // once the document is read in any case. ("eager" returns at the document, but then
    // every command waits for the load and times out.)
    async goto(url) {
      await send("POST", "/url", { url });
      // A page that cannot be loaded (no server) leaves a blank one, and no error.
      if (url !== "about:blank" && (await send("GET", "/url")) === "about:blank") throw new Error(`${url}: not loaded`);
    },

    // The expression goes into the script's own text: the page's security policy, which
    // allows no eval, does not apply to WebDriver's scripts but would to an eval in them.
    // Its value crosses as JSON text, as nodes and the like would otherwise cross as
    // WebDriver's references.
    async eval(expression) {
      const script = `const done = arguments[arguments.length - 1];
        Promise.resolve().then(() => (${expression}
        )).then((value) => done({ json: JSON.stringify(value) }), (error) => done({ error: String(error) }));`;
      let result;
      try {
        result = await send("POST", "/execute/async", { script, args: [] });
      } catch (error) {
        throw new Error(`${expression}: ${error.message}`);
      }
      if (result.error !== undefined) throw new Error(`${expression}: ${result.error}`);
      return typeof result.json === "string" ? JSON.parse(result.json) : undefined;  // undefined crosses as null
    },

    // The window's size, less what is not the page's (MiniBrowser's toolbar, with no
    // window manager to add a frame), is the viewport. The page hears of a new size a
    // little after the window has it, and a window just opened may not take the first;
    // so the page is waited on, and asked again.
    async setViewport({ width = 1024, height = 640, dpr: ratio = dpr } = {}) {
      if (ratio !== dpr) throw new Error(`webkit: a page's device pixel ratio is its browser's from the start (${dpr}): open another page`);
      const sized = `innerWidth === ${width} && innerHeight === ${height}`;
      for (let attempt = 1; attempt <= 3; attempt++) {
        const [extraWidth, extraHeight] = await page.eval("[outerWidth - innerWidth, outerHeight - innerHeight]");
        await send("POST", "/window/rect", { width: width + extraWidth, height: height + extraHeight });
        const reached = page.eval(`new Promise((resolve) => {
          const check = () => { if (${sized}) resolve(true); };
          addEventListener("resize", check);
          check();
        })`);
        reached.catch(() => {});  // a page closed while waiting
        if (await within(reached, 2000, false)) return;
      }
      const [gotWidth, gotHeight] = await page.eval("[innerWidth, innerHeight]");
      throw new Error(`webkit: asked for a ${width} x ${height} viewport, got ${gotWidth} x ${gotHeight}`);
    },

    // The viewport, in the device's pixels.
    async screenshot(file) {
      writeFileSync(file, Buffer.from(await send("GET", "/screenshot"), "base64"));
    },

    // WebDriver takes whole pixels; the floor keeps a pixel's centre (x.5) in that pixel,
    // where rounding would move it to the next.
    async mouse(action, { x, y }) {
      const point = { x: Math.floor(x), y: Math.floor(y) };
      const steps = [];
      if (action === "move" || at?.x !== point.x || at?.y !== point.y) {
        steps.push({ type: "pointerMove", origin: "viewport", duration: 0, ...point });
      }
      if (action === "down") steps.push({ type: "pointerDown", button: 0 });
      if (action === "up") steps.push({ type: "pointerUp", button: 0 });
      await send("POST", "/actions", { actions: [{ ...MOUSE, actions: steps }] });
      at = point;
    },

    touch: unable("touch"),
    setOffline: unable("networkOff"),

    close() {
      closed ??= (async () => {
        forget();
        await session.end();
      })();
      return closed;
    },
  };
  return page;
}

// [SECTION] Processes

// Whatever is still running when Node ends, by an uncaught error among other ways, is
// killed then: the drivers, and the X server, without which MiniBrowser ends too.
const running = new Set();
process.once("exit", () => { for (const child of running) child.kill("SIGKILL"); });

function exitOf(child) {
  running.add(child);
  child.once("exit", () => running.delete(child));
  return new Promise((resolve) => {
    child.once("exit", (code, signal) => resolve(signal ?? code));
    child.once("error", (error) => resolve(error.message));  // could not start it at all
  });
}

// Asks a process to end, and makes it if it has not within a while; resolves to its
// exit code, or the signal that ended it.
async function stop(child, ended) {
  if (child.exitCode === null && child.signalCode === null) child.kill("SIGTERM");
  const timer = setTimeout(() => child.kill("SIGKILL"), 5000);
  const end = await ended;
  clearTimeout(timer);
  return end;
}

// The processes under `pid`, from each process's parent in /proc/*/stat.
function descendants(pid) {
  const children = new Map();
  for (const entry of readdirSync("/proc")) {
    const stat = processStat(entry);
    if (stat) children.set(stat.ppid, [...(children.get(stat.ppid) ?? []), Number(entry)]);
  }
  const found = [];
  for (let next = [pid]; next.length > 0; next = next.flatMap((p) => children.get(p) ?? [])) found.push(...next);
  return found.slice(1);
}

function processStat(pid) {
  if (!/^\d+$/.test(pid)) return null;
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const [state, ppid] = stat.slice(stat.lastIndexOf(")") + 2).split(" ");  // the name may hold anything
    return { state, ppid: Number(ppid) };
  } catch {
    return null;  // gone
  }
}

// Resolves once the processes have ended (or are only left for their parent to reap),
// killing any left after `graceMs`.
async function ending(pids, graceMs) {
  const alive = () => pids.filter((pid) => { const stat = processStat(String(pid)); return stat && stat.state !== "Z"; });
  for (const start = Date.now(); alive().length > 0; await limit(20)) {
    if (Date.now() - start < graceMs) continue;
    for (const pid of alive()) {
      try { process.kill(pid, "SIGKILL"); } catch { /* gone since */ }
    }
  }
}

function limit(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// The promise's value, or `otherwise` once `ms` have passed.
async function within(promise, ms, otherwise) {
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(() => resolve(otherwise), ms); });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}
