// The page and the network, in headless Chromium: every request the page and its service
// worker make stays with the page's origin, and once the page has been visited it plays
// with its server gone, from the service worker's copy.
// Usage: node tests/web/offline.mjs [BUILT_PAGE_DIR]   (default build/web)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { BOX, Board, WRONG, home } from "./board.mjs";
import { launch, pageDir, serve } from "./browser.mjs";

const root = pageDir();
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Every request of the page's tab and of any service worker, as "who url". A worker is
// held at its start until its requests are watched, so that its first ones count too.
async function watchRequests() {
  const requests = [];
  const watch = async (session, who) => {
    session.on("Network.requestWillBeSent", ({ request }) => requests.push(`${who} ${request.url}`));
    await session.send("Network.enable");
  };
  browser.on("Target.attachedToTarget", async ({ sessionId, targetInfo, waitingForDebugger }) => {
    const session = browser.session(sessionId);
    if (targetInfo.type === "service_worker") await watch(session, "worker");
    if (waitingForDebugger) await session.send("Runtime.runIfWaitingForDebugger");
  });
  await browser.send("Target.setAutoAttach", {
    autoAttach: true, waitForDebuggerOnStart: true, flatten: true, filter: [{ type: "service_worker" }],
  });
  return { requests, watchPage: (page) => watch(page, "page") };
}

test("the page and its service worker ask only the page's origin, and the page plays offline once visited", { timeout: 90000 }, async () => {
  const { requests, watchPage } = await watchRequests();
  const server = await serve(root);
  const origin = new URL(server.url).origin;
  const board = new Board(await browser.newPage());
  try {
    await watchPage(board.page);
    await board.page.send("Emulation.setDeviceMetricsOverride", { width: 1024, height: 640, deviceScaleFactor: 1, mobile: false });
    await board.page.goto(server.url);
    await board.page.waitFor(`document.querySelector('.window:not([hidden])')`);
    const policy = await board.page.eval(`document.querySelector('meta[http-equiv="Content-Security-Policy"]').content`);
    assert.doesNotMatch(policy, /unsafe-inline/, "the scripts and style written into the page are allowed by their hashes alone");
    // The worker takes the page over once it has kept every file.
    await board.page.eval(`new Promise((resolve) => navigator.serviceWorker.controller ? resolve()
      : navigator.serviceWorker.addEventListener("controllerchange", resolve))`);
    // Away from the page, so that nothing of the first visit is still on its way, and
    // then no server, and no network either.
    await board.page.goto("about:blank");
    await server.close();
    assert.ok(requests.some((r) => r.startsWith("page ") && r.endsWith("/piyopoko.wasm")), "the page's requests are watched");
    assert.ok(requests.some((r) => r.startsWith("worker ") && r.endsWith("/piyopoko.wasm")), "so are the worker's");

    await board.page.send("Network.emulateNetworkConditions", { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const responses = [];
    board.page.on("Network.responseReceived", ({ response }) => responses.push(response));
    await board.page.goto(server.url);
    await board.page.waitFor(`document.querySelector('.window:not([hidden])')`);
    const cameBack = (end) => responses.some((r) => r.url.endsWith(end));
    assert.ok(cameBack("/") && cameBack("/piyopoko.wasm") && cameBack("/fonts/piyopoko-pgothic.woff2"),
              "the page (its scripts and style written in), the program's code and the caption's face came back");
    assert.deepEqual(responses.filter((r) => !r.fromServiceWorker).map((r) => r.url), [], "all of them from the worker");
    const { a } = await board.problem();
    await board.drag("mouse", home((a % 9) + 1, 1), BOX[1]);
    assert.ok(await board.shown(WRONG), "and the game plays");
    assert.ok(await board.page.eval(`document.fonts.check('16px "Piyopoko Maru"')`), "with its own fonts");
    assert.deepEqual(requests.filter((r) => !r.split(" ")[1].startsWith(`${origin}/`)), [], "nothing went elsewhere");
    assert.deepEqual(board.problems, [], "no error or warning in the console");
  } finally {
    await board.close();
    await server.close();
  }
});
