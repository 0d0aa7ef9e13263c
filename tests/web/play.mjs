// The built page played as a child plays it, with the mouse and with a finger, judged
// from the windows' canvases and the page's DOM: a solved problem and its cat, a wrong
// tile and its OK, a second finger, a cancelled touch, the end. The cat's two seconds
// are stepped on the page's own clock, never waited for.
// Usage: node tests/web/play.mjs [BUILT_PAGE_DIR [ENGINE]]   (build/web, chromium)
import assert from "node:assert/strict";
import { test } from "node:test";

import { BOARD, BOX, Board, CAT, COLOUR, HOMES, OK, RIGHT, WRONG, home } from "./board.mjs";
import { cannot, servedPage } from "./served_page.mjs";

const served = servedPage();

// Runs `play` on a new tab of the page, then checks that the page complained of nothing.
async function onPage(options, play) {
  const board = await Board.open(served.browser, served.url, options);
  try {
    await play(board);
    assert.deepEqual(await board.problems(), [], "no error or warning in the console");
  } finally {
    await board.close();
  }
}

const boxes = BOX.slice(1);

// The success sequence, tick by tick, after the solving drop: the cat comes with the first
// tick, a new problem with the fourth, another with the fifth, which takes the cat away.
const TICKS = [
  { tick: 1, cat: true, solved: true },
  { tick: 2, cat: true, solved: true },
  { tick: 3, cat: true, solved: true },
  { tick: 4, cat: true, solved: false },
  { tick: 5, cat: false, solved: false },
];

for (const input of ["mouse", "touch"]) {
  const skip = input === "touch" && cannot("touch");
  test(`${input}: the problem read from the apples and solved brings the cat, then the next problem`, { timeout: 60000, skip }, () =>
    onPage({ touch: input === "touch" }, async (board) => {
      await board.solve(input);
      assert.equal(await board.shown(WRONG), false, "no tile was wrong");
      // Ticks come every 500 ms: the first shows the cat. Each later one is looked at in
      // the middle of its interval, the first being known to within a 50 ms step.
      await board.advanceUntil(() => board.shown(RIGHT), 550);
      let advance = 200, fourth;
      for (const { tick, cat, solved } of TICKS) {
        await board.advance(advance);
        advance = 500;
        assert.equal(await board.shown(RIGHT), cat, `after tick ${tick}, Form2 is ${cat ? "up" : "hidden"}`);
        if (cat) assert.ok(await board.has(RIGHT, CAT, COLOUR.catOrange), `after tick ${tick}, the cat shows`);
        if (solved) {
          assert.deepEqual(await board.emptyOf(boxes), [], `after tick ${tick}, the tiles are still in the boxes`);
        } else {
          assert.deepEqual(await board.emptyOf(HOMES), [], `after tick ${tick}, every tile is home`);
          assert.deepEqual(await board.emptyOf(boxes), boxes, `after tick ${tick}, the boxes are empty`);
        }
        if (tick === 4) fourth = await board.problem();
      }
      assert.ok(Math.abs((await board.clock()) - board.pausedAt - board.stepped) < 1, "the page's clock moved only as it was stepped");
      const next = await board.problem();
      assert.ok(next.a !== fourth.a && next.b !== fourth.b,
        `the problem of tick 5 (${next.a} + ${next.b}) differs in both numbers from that of tick 4 (${fourth.a} + ${fourth.b})`);
    }));

  test(`${input}: a wrong tile brings up the maroon window, and its OK takes it away`, { timeout: 60000, skip }, () =>
    onPage({ touch: input === "touch" }, async (board) => {
      const { a } = await board.problem();
      const wrong = (a % 9) + 1;
      await board.drag(input, home(wrong, 1), BOX[1]);
      assert.ok(await board.shown(WRONG), "Form3 is up");
      assert.ok(await board.has(WRONG, { x: 0, y: 0, width: 20, height: 20 }, COLOUR.maroon), "in maroon");
      assert.ok(await board.iconHas(WRONG, COLOUR.green) && !(await board.iconHas(WRONG, COLOUR.red)), "its icon the green apple");
      assert.ok(await board.iconHas(BOARD, COLOUR.red), "the board's the red apple");
      await board.tap(input, WRONG, OK.x, OK.y);
      assert.equal(await board.shown(WRONG), false, "OK hides Form3");
      assert.ok(await board.tileAt(BOX[1]), "the wrong tile stays where it was put");
    }));
}

test("mouse: a drop made before the faces of the windows' text are in is judged once they are", { timeout: 60000 }, async () => {
  // A fresh tab has no copy of them, so they come from the server, which holds them back.
  const faces = served.server.hold(["/piyopoko-gothic.woff2", "/piyopoko-maru.woff2"]);
  const board = await Board.loading(served.browser, served.url);
  try {
    while (faces.count() < 2) await board.frame();
    const { a } = await board.problem();
    await board.drag("mouse", home((a % 9) + 1, 1), BOX[1]);
    await board.frame();
    assert.equal(await board.shown(WRONG), false, "nothing is judged before the faces are in");
    assert.equal(await board.tileAt(BOX[1]), false, "nor does the tile move");
    faces.go();
    await board.waitFor(`!document.querySelector('.window[data-caption="${WRONG}"]').hidden`);
    assert.ok(await board.has(WRONG, { x: 0, y: 0, width: 20, height: 20 }, COLOUR.maroon), "then Form3 comes up for the wrong tile");
    assert.ok(await board.tileAt(BOX[1]), "which lies in box 1");
    assert.deepEqual(await board.problems(), [], "no error or warning in the console");
  } finally {
    faces.go();
    await board.close();
  }
});

test("mouse: where the browser compiles the program's code only in the background, the page plays all the same", { timeout: 60000 }, async () => {
  // As browsers did that refused to compile a module of more than 4 KB on the spot.
  const stop = served.server.writeIn(`
    for (const name of ["Module", "Instance"])
      WebAssembly[name] = function () { throw new RangeError("WebAssembly." + name + " is disallowed on the main thread"); };`);
  try {
    await onPage({}, async (board) => {
      const { a } = await board.problem();
      await board.drag("mouse", home((a % 9) + 1, 1), BOX[1]);
      assert.ok(await board.shown(WRONG), "a wrong tile brings up Form3");
      assert.ok(await board.page.eval("WebAssembly.Module.toString().includes('disallowed')"), "in a page that refused it");
    });
  } finally {
    stop();
  }
});

test("touch: a second finger changes nothing while a tile is held", { timeout: 60000, skip: cannot("touch") }, () =>
  onPage({ touch: true }, async (board) => {
    const aside = { x: 400, y: 100 };  // in no box
    const other = home(5, 1);
    await board.hold("touch", home("+"), aside);
    const centre = (place) => board.at(BOARD, place.x + 16, place.y + 16);
    await board.press("touch", await centre(other), 2);
    await board.move("touch", await centre(BOX[3]), 2);
    await board.frame();
    assert.ok(await board.tileAt(aside), "the held tile stays under the first finger");
    assert.ok(await board.tileAt(other), "the tile under the second finger stays home");
    assert.equal(await board.tileAt(BOX[3]), false, "and nothing follows the second finger");

    await board.move("touch", await centre(BOX[2]), 1);
    await board.frame();
    assert.ok(await board.tileAt(BOX[2]), "the held tile follows the first finger on");
    await board.release("touch", 1);
    await board.page.touch("up", 2, await centre(BOX[3]));
    await board.frame();
    assert.ok(await board.tileAt(BOX[2]), "and is put down where it lifts");
    assert.equal(await board.shown(WRONG), false, "the plus sign is right in box 2, and nothing else was judged");
    assert.ok(await board.tileAt(other), "the other tile never moved");
  }));

test("touch: a cancelled touch sends the held tile home", { timeout: 60000, skip: cannot("touch", "touchCancel") }, () =>
  onPage({ touch: true }, async (board) => {
    const tile = home(9, 2);
    await board.hold("touch", tile, BOX[3]);
    await board.frame();
    assert.ok(await board.tileAt(BOX[3]), "the tile follows the finger");
    await board.page.touch("cancel", 1, board.held);
    await board.frame();  // like a move, the cancel reaches the page with a frame
    assert.ok(await board.tileAt(tile), "a cancelled touch puts it home");
    assert.equal(await board.tileAt(BOX[3]), false, "not where the finger was");
    assert.equal(await board.shown(WRONG), false, "and nothing is judged");
  }));

test("mouse: the board's close box ends the game, the page says so and starts it again", { timeout: 60000 }, () =>
  onPage({}, async (board) => {
    await board.tapElement("mouse", `.window[data-caption="${BOARD}"] .close`);
    await board.waitFor("!document.getElementById('ended').hidden");
    assert.equal(await board.page.eval("document.querySelectorAll('.window').length"), 0, "no window is left");
    assert.equal(await board.page.eval("document.getElementById('desk').hidden"), true, "the desk is gone");
    await board.page.eval("window.endedPage = true");
    await board.tapElement("mouse", "#restart");
    await board.afterReload(`!window.endedPage && document.querySelector('.window[data-caption="${BOARD}"]:not([hidden])')`);
    assert.ok(await board.problem(), "a new game is on the board");
  }));
