// The web page's picture for the README: the page in headless Chromium at a tablet's
// size, a wrong tile dropped into the first box and the maroon window up.
// Usage: node tools/web_screenshot.mjs BUILT_PAGE_DIR OUTPUT.png
import { BOX, Board, WRONG, home } from "../tests/web/board.mjs";
import { launch } from "../tests/web/engines/chromium.mjs";
import { serve } from "../tests/web/server.mjs";

const [root, output] = process.argv.slice(2);
if (!root || !output) {
  console.error("usage: web_screenshot.mjs BUILT_PAGE_DIR OUTPUT.png");
  process.exit(2);
}
const server = await serve(root);
const browser = await launch();
try {
  const board = await Board.open(browser, server.url, { width: 1024, height: 768, dpr: 1 });
  const { a } = await board.problem();
  await board.drag("mouse", home((a % 9) + 1, 1), BOX[1]);
  if (!(await board.shown(WRONG))) throw new Error("the maroon window did not come up");
  await board.page.mouse("move", { x: 0, y: 0 });  // the pointer off the board
  await board.page.screenshot(output);
} finally {
  await browser.close();
  await server.close();
}
