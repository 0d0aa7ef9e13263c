// The page and the network: every request the page and its service worker make stays
// with the page's origin, and once the page has been visited it plays with its server
// gone, from the service worker's copy.
// Usage: node tests/web/offline.mjs [BUILT_PAGE_DIR [ENGINE]]   (build/web, chromium)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { BOX, Board, WRONG, home } from "./board.mjs";
import { cannot, driver } from "./served_page.mjs";
import { pageDir, serve } from "./server.mjs";

const root = pageDir("build/web", [driver.missing()]);
let browser, server, board;

// The first visit, which the worker takes over once it has kept every file; then away
// from the page, so that nothing of the visit is still on its way, and no server.
before(async () => {
  browser = await driver.launch();
  server = await serve(root);
  board = new Board(await browser.newPage({ width: 1024, height: 640 }));
  await board.page.goto(server.url);
  await board.waitFor(`document.querySelector('.window:not([hidden])')`);
  board.policy = await board.page.eval(`document.querySelector('meta[http-equiv="Content-Security-Policy"]').content`);
  await board.page.eval(`new Promise((resolve) => navigator.serviceWorker.controller ? resolve()
    : navigator.serviceWorker.addEventListener("controllerchange", resolve))`);
  await board.page.goto("about:blank");
  await server.close();
  board.codeFetches = server.requests.filter((request) => request.endsWith("/piyopoko.wasm")).length;
});

after(async () => {
  await board?.close();
  await browser?.close();
  await server?.close();
});

test("the page's security policy allows inline code only by its hash", () => {
  assert.doesNotMatch(board.policy, /unsafe-inline/, "the scripts and style written into the page are allowed by their hashes alone");
});

test("a first visit fetches the program's code once for the page and once for the worker to keep", () => {
  assert.equal(board.codeFetches, 2, "the server was asked for piyopoko.wasm twice, no more");
});

test("once visited, the page plays with its server gone, from the worker's copy", { timeout: 90000 }, async (t) => {
  if (cannot("networkOff")) t.diagnostic(`${cannot("networkOff")}: the server is gone, the network is not cut`);
  else await board.page.setOffline(true);
  await board.page.goto(server.url);
  await board.waitFor(`document.querySelector('.window[data-caption="ぴよぽこ"]:not([hidden])')`);
  assert.ok(await board.page.eval("navigator.serviceWorker.controller !== null"), "the worker serves the page");
  await board.waitFor("!document.getElementById('desk').hasAttribute('data-holding')");
  const { a } = await board.problem();
  await board.drag("mouse", home((a % 9) + 1, 1), BOX[1]);
  assert.ok(await board.shown(WRONG), "the game plays");
  assert.ok(await board.page.eval(`document.fonts.check('16px "Piyopoko Maru"')`), "with its own fonts");
  assert.deepEqual(await board.problems(), [], "no error or warning in the console");
});

const elsewhere = (who) => {
  const origin = new URL(server.url).origin;
  const mine = board.page.requests.filter((r) => r.startsWith(`${who} `)).map((r) => r.slice(who.length + 1));
  assert.ok(mine.some((url) => url.endsWith("/piyopoko.wasm")), `the ${who}'s requests are watched`);
  return mine.filter((url) => !url.startsWith(`${origin}/`) && url !== "about:blank");
};

test("every request of the page stays with the page's origin", { skip: cannot("requestLog") }, () => {
  assert.deepEqual(elsewhere("page"), [], "nothing went elsewhere");
});

test("every request of the page's service worker stays with the page's origin", { skip: cannot("requestLog", "workerRequests") }, () => {
  assert.deepEqual(elsewhere("worker"), [], "nothing went elsewhere");
});

test("every resource the page loaded came from its origin, as the page itself sees it", async () => {
  const origin = new URL(server.url).origin;
  const loaded = await board.page.eval("performance.getEntriesByType('resource').map((entry) => entry.name)");
  assert.ok(loaded.some((url) => url.endsWith("/piyopoko.wasm")), "the program's code is among them");
  assert.deepEqual(loaded.filter((url) => !url.startsWith(`${origin}/`)), [], "nothing from elsewhere");
});
