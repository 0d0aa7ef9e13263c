// Headless Firefox for the page's checks, driven over WebDriver BiDi, the browser's own
// remote protocol, with no driver binary and no npm package: Firefox listens on a port
// of 127.0.0.1 that it picks and names on stderr, and a small WebSocket client of our
// own talks to it. The browser gets a fresh profile whose preferences keep it off the
// network, and its home and caches point into it, so that it writes nothing anywhere else.
import { spawn } from "node:child_process";
import { randomBytes } from "node:crypto";
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";

const FIREFOX = process.env.FIREFOX ?? "/usr/bin/firefox-esr";

// What WebDriver BiDi in Firefox cannot express.
export const cannot = {
  touchCancel: "WebDriver's input actions have no cancel: a finger only ever lifts",
  workerRequests: "Firefox reports a tab's requests, but none of its service worker's",
};

export function missing() {
  return existsSync(FIREFOX) ? null : `Firefox ESR (${FIREFOX}; FIREFOX names another)`;
}

// [SECTION] The profile

// The checks want no network but loopback: everything that would call home is off or
// pointed nowhere, every name resolves to 127.0.0.1 without asking a DNS server, and the
// browser refuses any other address (MOZ_DISABLE_NONLOCAL_CONNECTIONS, in start()).
// Service workers are on by default, and 127.0.0.1 counts as a secure origin, so the
// page's worker needs no testing switch.
const PREFS = {
  "network.dns.native-is-localhost": true,
  // Updates of the browser, its add-ons, search engines and system add-ons.
  "app.update.disabledForTesting": true,
  "app.update.auto": false,
  "extensions.update.enabled": false,
  "extensions.systemAddon.update.enabled": false,
  "extensions.getAddons.cache.enabled": false,
  "extensions.blocklist.enabled": false,
  "browser.search.update": false,
  // Telemetry, studies and the like.
  "toolkit.telemetry.enabled": false,
  "toolkit.telemetry.unified": false,
  "toolkit.telemetry.archive.enabled": false,
  "toolkit.telemetry.server": "",
  "datareporting.healthreport.uploadEnabled": false,
  "datareporting.policy.dataSubmissionEnabled": false,
  "app.normandy.enabled": false,
  "app.normandy.api_url": "",
  "app.shield.optoutstudies.enabled": false,
  "browser.discovery.enabled": false,
  "browser.crashReports.unsubmittedCheck.enabled": false,
  // Safe browsing's lists.
  "browser.safebrowsing.malware.enabled": false,
  "browser.safebrowsing.phishing.enabled": false,
  "browser.safebrowsing.downloads.enabled": false,
  "browser.safebrowsing.blockedURIs.enabled": false,
  "browser.safebrowsing.provider.google4.updateURL": "",
  "browser.safebrowsing.provider.google.updateURL": "",
  "browser.safebrowsing.provider.mozilla.updateURL": "",
  // Probes for a captive portal and for connectivity, DNS over HTTPS, push.
  "network.captive-portal-service.enabled": false,
  "captivedetect.canonicalURL": "",
  "network.connectivity-service.enabled": false,
  "network.trr.mode": 5,
  "doh-rollout.disable-heuristics": true,
  "dom.push.connection.enabled": false,
  "dom.push.serverURL": "",
  // Remote settings, and what they would bring: certificate lists, translation models.
  "services.settings.server": "data:,#remote-settings-dummy/v1",
  "security.remote_settings.crlite_filters.enabled": false,
  "security.remote_settings.intermediates.enabled": false,
  "browser.translations.enable": false,
  "browser.ml.enable": false,
  // Media plugins, which come from Mozilla's servers and Google's.
  "media.gmp-provider.enabled": false,
  "media.gmp-manager.updateEnabled": false,
  "media.gmp-manager.url": "",
  "media.gmp-manager.chromium-update-url": "",
  "media.gmp-gmpopenh264.enabled": false,
  "media.gmp-widevinecdm.enabled": false,
  "media.gmp-widevinecdm.allow-chromium-update": false,
  // Location, region, accounts.
  "geo.provider.network.url": "",
  "browser.region.network.url": "",
  "browser.region.update.enabled": false,
  "identity.fxaccounts.enabled": false,
  // Guesses ahead of the user: prefetching, speculative connections, suggestions.
  "network.dns.disablePrefetch": true,
  "network.prefetch-next": false,
  "network.predictor.enabled": false,
  "network.http.speculative-parallel-limit": 0,
  "browser.places.speculativeConnect.enabled": false,
  "browser.urlbar.suggest.searches": false,
  "browser.search.suggest.enabled": false,
  // A blank start, with nothing on the new tab page to fetch.
  "browser.startup.page": 0,
  "browser.startup.homepage": "about:blank",
  "browser.newtabpage.enabled": false,
  "browser.newtabpage.activity-stream.feeds.system.topstories": false,
  "browser.newtabpage.activity-stream.feeds.section.topstories": false,
  "browser.newtabpage.activity-stream.feeds.telemetry": false,
  "browser.newtabpage.activity-stream.telemetry": false,
  "browser.topsites.contile.enabled": false,
  "browser.aboutwelcome.enabled": false,
  "browser.shell.checkDefaultBrowser": false,
  "browser.sessionstore.resume_from_crash": false,
  "toolkit.startup.max_resumed_crashes": -1,
  "dom.serviceWorkers.enabled": true,
};

function makeProfile(extraPrefs) {
  const profile = mkdtempSync(path.join(tmpdir(), "piyopoko-firefox-"));
  const prefs = Object.entries({ ...PREFS, ...extraPrefs }).map(([name, value]) => `user_pref("${name}", ${JSON.stringify(value)});\n`);
  writeFileSync(path.join(profile, "user.js"), prefs.join(""));
  for (const dir of ["home", "config", "cache", "data"]) mkdirSync(path.join(profile, dir));
  return profile;
}

// [SECTION] The browser

// Starts Firefox and resolves to its process and the WebDriver BiDi address it names
// on stderr once it listens; `limitMs` only bounds a hang.
function start(firefox, profile, limitMs = 60000) {
  const env = { ...process.env, HOME: path.join(profile, "home"), XDG_CONFIG_HOME: path.join(profile, "config"),
                XDG_CACHE_HOME: path.join(profile, "cache"), XDG_DATA_HOME: path.join(profile, "data"),
                MOZ_CRASHREPORTER_DISABLE: "1",
                // Refuses a connection to any address but a local one, saying so on stderr;
                // it also lets the remote settings address above count on a release build.
                MOZ_DISABLE_NONLOCAL_CONNECTIONS: "1" };
  const flags = ["--headless", "--remote-debugging-port=0", "--profile", profile, "--no-remote", "about:blank"];
  const child = spawn(firefox, flags, { stdio: ["ignore", "ignore", "pipe"], env });
  let stderr = "";
  const exited = new Promise((resolve) => {
    child.once("exit", (code, signal) => resolve(signal ?? code));
    child.once("error", (error) => resolve(error.message));  // could not start it at all
  });
  const listening = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`firefox named no port within ${limitMs} ms\n${stderr}`)), limitMs);
    child.stderr.on("data", (data) => {
      stderr += data;
      const match = /WebDriver BiDi listening on (ws:\/\/\S+)/.exec(stderr);
      if (match) { clearTimeout(timer); resolve(match[1]); }
    });
    exited.then((code) => { clearTimeout(timer); reject(new Error(`firefox ended (${code})\n${stderr}`)); });
  });
  return { child, exited, listening, stderr: () => stderr };
}

// `prefs` adds to the profile's preferences, or overrides them.
export async function launch({ firefox = FIREFOX, prefs = {} } = {}) {
  const profile = makeProfile(prefs);
  const browser = start(firefox, profile);
  let bidi;
  try {
    bidi = await connectBiDi(`${await browser.listening}/session`);
    await bidi.send("session.new", { capabilities: {} });
    await bidi.send("session.subscribe", { events: ["log.entryAdded", "network.beforeRequestSent"] });
  } catch (error) {
    bidi?.close();
    browser.child.kill("SIGKILL");
    await browser.exited;
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  browser.exited.then((code) => bidi.fail(new Error(`firefox ended (${code})\n${browser.stderr()}`)));
  // Nothing ends the browser when this process does, as a closed pipe ends Chromium: a
  // check that exits without close() takes it along.
  const leftOpen = () => {
    browser.child.kill("SIGKILL");
    try { rmSync(profile, { recursive: true, force: true }); } catch { /* a child still writing */ }
  };
  process.once("exit", leftOpen);

  return {
    name: "firefox",
    cannot,
    // Each tab in a container of its own, with its own cache, storage and service
    // workers, as in a fresh profile: a worker that an earlier tab of the page left
    // would answer this one's requests. Touches need no switch: every tab takes them.
    async newPage(viewport = {}) {
      const { userContext } = await bidi.send("browser.createUserContext");
      const { context } = await bidi.send("browsingContext.create", { type: "tab", userContext });
      const page = makePage(bidi, context, userContext);
      await page.setViewport(viewport);
      return page;
    },
    async close() {
      try { await bidi.send("browser.close"); } catch { /* gone already */ }
      bidi.close();
      const timer = setTimeout(() => browser.child.kill("SIGKILL"), 5000);
      await browser.exited;
      clearTimeout(timer);
      process.off("exit", leftOpen);
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// [SECTION] A tab

function makePage(bidi, context, userContext) {
  const problems = [];
  const requests = [];
  const offs = [
    // Exceptions (type "javascript"), console errors and warnings, and the browser's own
    // errors, a refusal under the page's content security policy among them (Firefox
    // passes on none of its own warnings).
    bidi.on("log.entryAdded", (entry) => {
      if (entry.source?.context !== context) return;
      if (entry.level === "error" || entry.level === "warn") problems.push(entry.text);
    }),
    bidi.on("network.beforeRequestSent", ({ context: from, request }) => {
      if (from === context) requests.push(`page ${request.url}`);
    }),
  ];
  // One tick of one pointer source's actions. Sources keep their state (a button or a
  // finger down, the place) from one call to the next, as the protocol's input state does.
  const act = (id, pointerType, actions) => bidi.send("input.performActions", {
    context, actions: [{ type: "pointer", id, parameters: { pointerType }, actions }],
  });
  const moveTo = ({ x, y }) => ({ type: "pointerMove", x, y, origin: "viewport" });

  const page = {
    context,
    problems,
    // Only the tab's own: Firefox reports none of the service worker's (cannot).
    requests,
    async goto(url, { until = "load" } = {}) {
      const wait = until === "document" ? "interactive" : "complete";
      await bidi.send("browsingContext.navigate", { context, url, wait });
    },
    // The value travels as JSON text, which spares decoding the protocol's own form.
    async eval(expression) {
      const { result, exceptionDetails } = await bidi.send("script.evaluate", {
        target: { context }, awaitPromise: true,
        expression: `Promise.resolve((${expression}\n)).then((value) => JSON.stringify(value))`,
      });
      if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
      return result.type === "string" ? JSON.parse(result.value) : undefined;
    },
    setViewport({ width = 1024, height = 640, dpr = 1 }) {
      return bidi.send("browsingContext.setViewport", { context, viewport: { width, height }, devicePixelRatio: dpr });
    },
    async screenshot(file) {
      const { data } = await bidi.send("browsingContext.captureScreenshot", { context, origin: "viewport" });
      writeFileSync(file, Buffer.from(data, "base64"));
    },
    // Firefox rounds the point to whole CSS pixels, as its events' clientX and clientY are.
    async mouse(action, point) {
      if (action === "move") return act("mouse", "mouse", [moveTo(point)]);
      const type = { down: "pointerDown", up: "pointerUp" }[action];
      if (!type) throw new Error(`no mouse action "${action}"`);
      return act("mouse", "mouse", [moveTo(point), { type, button: 0 }]);
    },
    // A finger lifts where it last was.
    async touch(action, id, point) {
      const finger = `finger${id}`;
      if (action === "down") return act(finger, "touch", [moveTo(point), { type: "pointerDown", button: 0 }]);
      if (action === "move") return act(finger, "touch", [moveTo(point)]);
      if (action === "up") return act(finger, "touch", [{ type: "pointerUp", button: 0 }]);
      throw new Error(action === "cancel" ? `touch cancel: ${cannot.touchCancel}` : `no touch action "${action}"`);
    },
    // The tab's requests fail and navigator.onLine turns false; those a service worker
    // makes itself still go out, as Firefox cuts a tab and not a worker.
    setOffline(offline) {
      const networkConditions = offline ? { type: "offline" } : null;
      return bidi.send("emulation.setNetworkConditions", { contexts: [context], networkConditions });
    },
    async close() {
      for (const off of offs) off();
      await bidi.send("browser.removeUserContext", { userContext });  // and its tab
    },
  };
  return page;
}

// [SECTION] WebDriver BiDi

// Commands and their answers, and events, over the browser's WebSocket. A browser that
// ends fails whatever waits on it (fail()), rather than leaving it waiting.
async function connectBiDi(url) {
  let nextId = 1;
  let gone = null;
  const pending = new Map();
  const listeners = new Set();
  const fail = (error) => {
    gone ??= error;
    for (const waiting of pending.values()) waiting.reject(new Error(`${waiting.method}: ${gone.message}`));
    pending.clear();
  };
  const onMessage = (text) => {
    const message = JSON.parse(text);
    if (message.type === "event") {
      for (const listener of [...listeners]) listener(message);
      return;
    }
    const waiting = pending.get(message.id);
    if (!waiting) return;
    pending.delete(message.id);
    if (message.type === "error") waiting.reject(new Error(`${waiting.method}: ${message.error}: ${message.message}`));
    else waiting.resolve(message.result);
  };
  const socket = await connectWebSocket(url, onMessage, () => fail(new Error("the browser closed the connection")));
  return {
    send: (method, params = {}) => new Promise((resolve, reject) => {
      if (gone) return reject(new Error(`${method}: ${gone.message}`));
      const id = nextId++;
      pending.set(id, { resolve, reject, method });
      socket.send(JSON.stringify({ id, method, params }));
    }),
    on(method, handler) {
      const listener = (message) => { if (message.method === method) handler(message.params); };
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    fail,
    close: () => socket.close(),
  };
}

// [SECTION] WebSocket

// A WebSocket client, just enough for the browser's server on loopback: text frames
// only, masked as a client's must be. (Node 20 has one only behind a flag.)
function connectWebSocket(url, onMessage, onClose) {
  return new Promise((resolve, reject) => {
    const asked = request(url.replace(/^ws:/, "http:"), {
      headers: { Connection: "Upgrade", Upgrade: "websocket", "Sec-WebSocket-Version": "13",
                 "Sec-WebSocket-Key": randomBytes(16).toString("base64") },
    });
    asked.on("response", (response) => reject(new Error(`${url}: HTTP ${response.statusCode}`)));
    asked.on("error", reject);
    asked.on("upgrade", (response, socket, head) => resolve(webSocket(socket, head, onMessage, onClose)));
    asked.end();
  });
}

function webSocket(socket, head, onMessage, onClose) {
  const chunks = head.length ? [head] : [];
  let size = head.length;
  let needed = 2;  // bytes of the next frame known to be wanted, so a long one is joined once
  let parts = [];  // the frames of a message sent in pieces

  const frame = (opcode, payload) => {
    const length = payload.length;
    const header = Buffer.alloc(length < 126 ? 2 : length < 65536 ? 4 : 10);
    header[0] = 0x80 | opcode;
    if (length < 126) header[1] = 0x80 | length;
    else if (length < 65536) { header[1] = 0x80 | 126; header.writeUInt16BE(length, 2); }
    else { header[1] = 0x80 | 127; header.writeBigUInt64BE(BigInt(length), 2); }
    const mask = randomBytes(4);
    const body = Buffer.from(payload);
    for (let i = 0; i < body.length; i++) body[i] ^= mask[i & 3];
    socket.write(Buffer.concat([header, mask, body]));
  };

  // Takes whole frames off the front of what has come; the rest waits for more.
  const read = () => {
    while (size >= needed) {
      let data = chunks.length > 1 ? Buffer.concat(chunks) : chunks[0];
      chunks.splice(0, chunks.length, data);
      const opcode = data[0] & 0x0f, fin = data[0] & 0x80;
      let length = data[1] & 0x7f, start = 2;
      if (length === 126) start = 4;
      else if (length === 127) start = 10;
      if (size < start) { needed = start; return; }
      if (start === 4) length = data.readUInt16BE(2);
      else if (start === 10) length = Number(data.readBigUInt64BE(2));
      if (size < start + length) { needed = start + length; return; }
      const payload = data.subarray(start, start + length);
      data = data.subarray(start + length);
      chunks.splice(0, chunks.length, ...(data.length ? [data] : []));
      size = data.length;
      needed = 2;
      if (opcode === 0x8) { socket.end(); return; }
      if (opcode === 0x9) frame(0xa, payload);
      else if (opcode === 0x1 || opcode === 0x0) {
        parts.push(payload);
        if (fin) { const text = Buffer.concat(parts).toString("utf8"); parts = []; onMessage(text); }
      }
    }
  };
  socket.on("data", (chunk) => { chunks.push(chunk); size += chunk.length; read(); });
  socket.on("close", () => onClose());
  socket.on("error", () => {});  // "close" follows
  read();
  return {
    send: (text) => frame(0x1, Buffer.from(text, "utf8")),
    close: () => { if (!socket.destroyed) { frame(0x8, Buffer.alloc(0)); socket.end(); } },
  };
}
