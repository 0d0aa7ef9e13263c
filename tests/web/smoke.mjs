// A quick look at the built page in any engine: it comes up with the board, a tile
// follows the mouse and one a finger, a wrong tile brings up Form3 and OK takes it away,
// and closing the board ends the game. It leaves a screenshot of the board and one of
// the end beside the page's folder, named for the engine.
// Usage: node tests/web/smoke.mjs [BUILT_PAGE_DIR [ENGINE]]   (build/web, chromium)
import assert from "node:assert/strict";
import path from "node:path";

import { BOARD, BOX, Board, OK, WRONG, home } from "./board.mjs";
import { engineName, loadEngine } from "./engines/index.mjs";
import { serve } from "./server.mjs";

const root = process.argv[2] ?? "build/web";
const engine = engineName();
const server = await serve(root);
const browser = await (await loadEngine(engine)).launch();
const shot = (what) => path.join(root, "..", `web-smoke-${engine}-${what}.png`);
try {
  const board = await Board.open(browser, server.url, { width: 1024, height: 640 });
  await board.page.screenshot(shot("board"));
  const { a } = await board.problem();
  await board.drag("mouse", home((a % 9) + 1, 1), BOX[1]);
  assert.ok(await board.shown(WRONG), "a wrong tile brings up Form3");
  await board.tap("mouse", WRONG, OK.x, OK.y);
  assert.equal(await board.shown(WRONG), false, "its OK takes it away");
  await board.drag("touch", home("+"), BOX[2]);
  await board.frame();
  assert.ok(await board.tileAt(BOX[2]), "a finger puts the plus sign into box 2");
  await board.tapElement("mouse", `.window[data-caption="${BOARD}"] .close`);
  await board.waitFor("!document.getElementById('ended').hidden");
  await board.page.screenshot(shot("end"));
  assert.deepEqual(await board.problems(), [], "no error or warning in the console");
  console.log(`${engine}: the page plays; screenshots ${shot("board")} and ${shot("end")}`);
} finally {
  await browser.close();
  await server.close();
}
