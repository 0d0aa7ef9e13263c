// The desk in browsers' windows of many shapes and densities: it fits the viewport, it
// is drawn at a scale that suits the density, and every window, the board, Form2 and
// Form3 all up, is where the program put it, at its screen place.
// Usage: node tests/web/layout.mjs [BUILT_PAGE_DIR [ENGINE]]   (build/web, chromium)
import assert from "node:assert/strict";
import { test } from "node:test";

import { BOARD, BOX, Board, RIGHT, WRONG, home } from "./board.mjs";
import { cannot, driver, servedPage } from "./served_page.mjs";

const served = servedPage();

// Why the engine cannot show the page at a density, or false.
function cannotScale(dpr) {
  if (dpr === 1) return false;
  if (cannot("deviceScale")) return cannot("deviceScale");
  const scales = driver.deviceScales ?? [1, 2, 3];
  return scales.includes(dpr) ? false : `${served.engine} cannot: a device pixel ratio of ${dpr} (only ${scales.join(", ")})`;
}

const VIEWPORTS = [
  { name: "1x landscape", width: 1280, height: 800, dpr: 1 },
  { name: "1x portrait", width: 800, height: 1280, dpr: 1 },
  { name: "2x landscape tablet", width: 1024, height: 768, dpr: 2 },
  { name: "2x portrait tablet", width: 768, height: 1024, dpr: 2 },
  { name: "3x landscape phone", width: 844, height: 390, dpr: 3 },
  { name: "3x portrait phone", width: 390, height: 844, dpr: 3 },
];

// The windows' screen places in layout pixels: the outer corner of each, the client
// size of the board, the outer size of the other two.
const PLACES = {
  [BOARD]: { x: 233, y: 107, client: [464, 281] },
  [RIGHT]: { x: 90, y: 82, outer: [167, 153] },
  [WRONG]: { x: 90, y: 238, outer: [160, 196] },
};

// Run in the page: the desk and each window, rectangles as [x, y, width, height] in
// layout pixels, turned back from the page's CSS pixels.
function layoutOf() {
  const desk = document.getElementById("desk"), data = desk.dataset, box = desk.getBoundingClientRect();
  const fit = Number(data.fit), originX = Number(data.originX), originY = Number(data.originY);
  const layout = (r) => [(r.left - box.left) / fit + originX, (r.top - box.top) / fit + originY, r.width / fit, r.height / fit];
  const windows = {};
  for (const element of document.querySelectorAll(".window")) {
    const canvas = element.querySelector("canvas.client");
    windows[element.dataset.caption] = {
      shown: !element.hidden,
      outer: layout(element.getBoundingClientRect()),
      client: layout(canvas.getBoundingClientRect()),
      program: element.dataset.client.split(",").map(Number),
      canvas: [canvas.width, canvas.height],
    };
  }
  return { viewport: [innerWidth, innerHeight], dpr: devicePixelRatio, fit, scale: Number(data.scale),
           desk: [box.left, box.top, box.right, box.bottom], windows };
}

// Layout pixels on the page come back through fractional CSS pixels: equal to within a
// small part of a pixel.
function near(actual, expected, what) {
  assert.ok(actual.length === expected.length && actual.every((v, i) => Math.abs(v - expected[i]) < 0.1),
    `${what}: ${actual.map((v) => +v.toFixed(3))} is not ${expected}`);
}

function checkLayout(seen, captions) {
  const [left, top, right, bottom] = seen.desk, [width, height] = seen.viewport;
  assert.ok(left >= -0.5 && top >= -0.5 && right <= width + 0.5 && bottom <= height + 0.5,
    `the desk ${seen.desk} lies inside the ${width} x ${height} viewport`);
  assert.ok(Math.abs(right - left - width) < 1 || Math.abs(bottom - top - height) < 1, "and fills it one way");
  assert.equal(seen.scale, Math.max(1, Math.round(seen.dpr * seen.fit)), `the scale suits ${seen.dpr} at a fit of ${seen.fit}`);
  for (const caption of captions) {
    const w = seen.windows[caption], place = PLACES[caption];
    assert.ok(w.shown, `${caption} is up`);
    near(w.client, w.program, `${caption}'s client area on the page and in the program`);
    near(w.outer.slice(0, 2), [place.x, place.y], `${caption}'s outer corner`);
    if (place.client) near(w.client.slice(2), place.client, `${caption}'s client size`);
    if (place.outer) near(w.outer.slice(2), place.outer, `${caption}'s outer size`);
    assert.deepEqual(w.canvas, w.program.slice(2).map((v) => v * seen.scale), `${caption}'s canvas has a pixel per screen pixel`);
  }
}

for (const viewport of VIEWPORTS) {
  test(`${viewport.name} (${viewport.width} x ${viewport.height}): the desk fits, the windows are at their places`,
    { timeout: 60000, skip: cannotScale(viewport.dpr) }, async () => {
    const board = await Board.open(served.browser, served.url, viewport);
    try {
      await board.drag("mouse", home(0, 2), BOX[1]);  // a 0 is never right: Form3
      await board.solve("mouse");
      await board.advanceUntil(() => board.shown(RIGHT), 550);
      checkLayout(await board.call(layoutOf), [BOARD, RIGHT, WRONG]);
      assert.deepEqual(await board.problems(), [], "no error or warning in the console");
    } finally {
      await board.close();
    }
  });
}

test("a tablet turned from landscape to portrait: the desk follows", { timeout: 60000, skip: cannotScale(2) }, async () => {
  const board = await Board.open(served.browser, served.url, { width: 1024, height: 768, dpr: 2 });
  try {
    await board.drag("mouse", home(0, 2), BOX[1]);
    await board.page.setViewport({ width: 768, height: 1024, dpr: 2 });
    await board.frame();  // by which the page has had its resize
    const seen = await board.call(layoutOf);
    assert.deepEqual(seen.viewport, [768, 1024], "the viewport turned");
    checkLayout(seen, [BOARD, WRONG]);
    assert.ok(await board.tileAt(BOX[1]), "the board is drawn anew at the new scale");
    assert.deepEqual(await board.problems(), [], "no error or warning in the console");
  } finally {
    await board.close();
  }
});
