// Headless Chromium behind the engines' common operations (index.mjs), over the DevTools
// protocol (cdp.mjs). It can do all of them.
import { launch as launchCdp, missing } from "./cdp.mjs";

export { missing };

export const cannot = {};

export async function launch(options = {}) {
  const cdp = await launchCdp(options);
  // Requests of service workers, which have tabs of their own: each is held at its start
  // until it is watched, so that its first requests count too. The tab that registered
  // it is not known here; every open tab hears of them.
  const workerWatchers = new Set();
  cdp.on("Target.attachedToTarget", async ({ sessionId, targetInfo, waitingForDebugger }) => {
    const session = cdp.session(sessionId);
    try {
      if (targetInfo.type === "service_worker") {
        session.on("Network.requestWillBeSent", ({ request }) => { for (const watch of workerWatchers) watch(request.url); });
        await session.send("Network.enable");
      }
      if (waitingForDebugger) await session.send("Runtime.runIfWaitingForDebugger");
    } catch {
      // Its tab closed, or the browser, while it was starting: nothing left to watch.
    }
  });
  await cdp.send("Target.setAutoAttach", {
    autoAttach: true, waitForDebuggerOnStart: true, flatten: true, filter: [{ type: "service_worker" }],
  });
  return {
    name: "chromium",
    cannot,
    async newPage(viewport = {}) {
      const page = await openPage(cdp, workerWatchers);
      await page.setViewport(viewport);
      if (viewport.touch) await page.cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
      return page;
    },
    close: () => cdp.close(),
  };
}

async function openPage(cdp, workerWatchers) {
  const tab = await cdp.newPage();
  const problems = [], requests = [];
  watchProblems(tab, problems);
  tab.on("Network.requestWillBeSent", ({ request }) => requests.push(`page ${request.url}`));
  await tab.send("Network.enable");
  const watchWorker = (url) => requests.push(`worker ${url}`);
  workerWatchers.add(watchWorker);
  const fingers = new Map();  // id -> { x, y }, the fingers down
  const touch = (type) => tab.send("Input.dispatchTouchEvent", {
    type, touchPoints: [...fingers].map(([id, { x, y }]) => ({ id, x, y, radiusX: 1, radiusY: 1, force: 1 })),
  });
  return {
    cdp: tab,
    problems,
    requests,
    async goto(url, { until = "load" } = {}) {
      const event = until === "document" ? "Page.domContentEventFired" : "Page.loadEventFired";
      const reached = new Promise((resolve) => { const off = tab.on(event, () => { off(); resolve(); }); });
      const { errorText } = await tab.send("Page.navigate", { url });
      if (errorText) throw new Error(`${url}: ${errorText}`);
      await reached;
    },
    eval: (expression) => tab.eval(expression),
    setViewport: ({ width = 1024, height = 640, dpr = 1 }) =>
      tab.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: dpr, mobile: false }),
    screenshot: (file) => tab.screenshot(file),
    mouse(action, { x, y }) {
      const type = { move: "mouseMoved", down: "mousePressed", up: "mouseReleased" }[action];
      const buttons = action === "down" || (action === "move" && this.mouseDown) ? 1 : 0;
      this.mouseDown = buttons === 1;
      return tab.send("Input.dispatchMouseEvent", {
        type, x, y, button: action === "move" && !buttons ? "none" : "left", buttons, clickCount: 1,
      });
    },
    async touch(action, id, point) {
      if (action === "cancel") {
        fingers.clear();
        return touch("touchCancel");
      }
      if (action === "up") {
        fingers.delete(id);
        return touch("touchEnd");
      }
      fingers.set(id, point);
      return touch(action === "down" ? "touchStart" : "touchMove");
    },
    setOffline: (offline) =>
      tab.send("Network.emulateNetworkConditions", { offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1 }),
    close() {
      workerWatchers.delete(watchWorker);
      return tab.close();
    },
  };
}

// Exceptions, console errors and warnings, and the browser's own complaints (a refusal
// under the page's content security policy among them).
function watchProblems(tab, problems) {
  tab.on("Runtime.exceptionThrown", (p) => problems.push(p.exceptionDetails.exception?.description ?? p.exceptionDetails.text));
  tab.on("Runtime.consoleAPICalled", (p) => {
    if (p.type === "error" || p.type === "warning") problems.push(p.args.map((a) => a.value ?? a.description).join(" "));
  });
  tab.on("Log.entryAdded", ({ entry }) => {
    if (entry.level === "error" || entry.level === "warning") problems.push(entry.url ? `${entry.text} (${entry.url})` : entry.text);
  });
}
