// Headless Chromium over the DevTools protocol, with no npm package, for the page's
// checks (through chromium.mjs) and its benchmark: driven through a
// pipe (--remote-debugging-pipe: NUL-framed JSON on file descriptors 3 and 4). The
// browser gets a fresh profile, and its home and caches point into it, so that it writes
// nothing anywhere else.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const CHROMIUM = process.env.CHROMIUM ?? "/usr/bin/chromium";

export function missing() {
  return existsSync(CHROMIUM) ? null : `Chromium (${CHROMIUM}; CHROMIUM names another)`;
}

export async function launch({ chromium = CHROMIUM } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), "piyopoko-chromium-"));
  const flags = ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-default-browser-check", "--mute-audio",
                 `--user-data-dir=${profile}`, "--remote-debugging-pipe", "about:blank"];
  const env = { ...process.env, HOME: profile, XDG_CONFIG_HOME: path.join(profile, "config"),
                XDG_CACHE_HOME: path.join(profile, "cache"), XDG_DATA_HOME: path.join(profile, "data") };
  const child = spawn(chromium, flags, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"], env });
  let stderr = "";
  child.stderr.on("data", (data) => { stderr += data; });
  const exited = new Promise((resolve) => {
    child.once("exit", resolve);
    child.once("error", (error) => resolve(error.message));  // could not start it at all
  });

  let nextId = 1;
  const pending = new Map();
  const listeners = new Set();
  let buffer = "";
  child.stdio[4].setEncoding("utf8");
  child.stdio[4].on("data", (chunk) => {
    buffer += chunk;
    for (let end; (end = buffer.indexOf("\0")) >= 0; buffer = buffer.slice(end + 1)) {
      const message = JSON.parse(buffer.slice(0, end));
      const waiting = pending.get(message.id);
      if (waiting) {
        pending.delete(message.id);
        if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
        else waiting.resolve(message.result);
      } else if (message.method) {
        for (const listener of [...listeners]) listener(message);
      }
    }
  });
  // A browser that dies fails whatever waits on it, rather than leaving it waiting.
  let gone = null;
  child.stdio[3].on("error", () => {});  // a write after the end: `gone` says why
  exited.then((code) => {
    gone = new Error(`chromium ended (${code})\n${stderr}`);
    for (const waiting of pending.values()) waiting.reject(new Error(`${waiting.method}: ${gone.message}`));
    pending.clear();
  });
  const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    if (gone) return reject(gone);
    const id = nextId++;
    pending.set(id, { resolve, reject, method });
    child.stdio[3].write(JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) }) + "\0");
  });
  try {
    await send("Browser.getVersion");
  } catch (error) {
    child.kill("SIGKILL");
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }

  return {
    send,
    stderr: () => stderr,
    // The browser's own events (those of no page), such as Target.attachedToTarget.
    on(method, handler) {
      const listener = (m) => { if (m.method === method && !m.sessionId) handler(m.params); };
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    // A session on any target, such as a service worker, by its id.
    session: (sessionId) => makePage(send, listeners, sessionId),
    // A tab in a browser context of its own, with no cache, storage or service worker of
    // any other, gone with the tab.
    async newPage() {
      const { browserContextId } = await send("Target.createBrowserContext", { disposeOnDetach: true });
      const { targetId } = await send("Target.createTarget", { url: "about:blank", browserContextId });
      const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
      const page = makePage(send, listeners, sessionId);
      page.close = async () => {
        await send("Target.closeTarget", { targetId });
        await send("Target.disposeBrowserContext", { browserContextId });
      };
      await page.send("Page.enable");
      await page.send("Runtime.enable");
      await page.send("Log.enable");
      return page;
    },
    async close() {
      try { await send("Browser.close"); } catch { /* gone already */ }
      const timer = setTimeout(() => child.kill("SIGKILL"), 5000);
      await exited;
      clearTimeout(timer);
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

function makePage(send, listeners, sessionId) {
  const page = {
    send: (method, params) => send(method, params, sessionId),
    on(method, handler) {
      const listener = (m) => { if (m.method === method && m.sessionId === sessionId) handler(m.params); };
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    // The JSON value of an expression, promises awaited.
    async eval(expression) {
      const result = await page.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
      if (result.exceptionDetails) {
        throw new Error(`${expression}: ${result.exceptionDetails.exception?.description ?? result.exceptionDetails.text}`);
      }
      return result.result.value;
    },
    async screenshot(file) {
      const { data } = await page.send("Page.captureScreenshot", { format: "png" });
      writeFileSync(file, Buffer.from(data, "base64"));
    },
  };
  return page;
}
