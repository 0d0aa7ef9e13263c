// A quick look at the built page in headless Chromium: it comes up with the board, tiles
// follow the mouse and a finger, a wrong tile brings up Form3 and OK takes it away, a
// cancelled touch sends the held tile home, and closing the board ends the game. It
// leaves a screenshot of the board and one of the end beside the page.
// Usage: node tests/web/smoke.mjs [BUILT_PAGE_DIR]   (default build/web)
import assert from "node:assert/strict";
import path from "node:path";

import { launch, serve } from "./browser.mjs";

const root = process.argv[2] ?? "build/web";
const server = await serve(root);
const browser = await launch();
const page = await browser.newPage();
const problems = [];
page.on("Runtime.exceptionThrown", (p) => problems.push(p.exceptionDetails.exception?.description ?? p.exceptionDetails.text));
page.on("Runtime.consoleAPICalled", (p) => {
  if (p.type === "error" || p.type === "warning") problems.push(p.args.map((a) => a.value ?? a.description).join(" "));
});
// The browser's own complaints, a refusal under the page's content security policy among them.
page.on("Log.entryAdded", ({ entry }) => { if (entry.level === "error" || entry.level === "warning") problems.push(entry.text); });

try {
  await page.send("Emulation.setDeviceMetricsOverride", { width: 1024, height: 640, deviceScaleFactor: 1, mobile: false });
  await page.goto(server.url);
  await page.waitFor("document.querySelector('.window[data-caption=\"ぴよぽこ\"]:not([hidden])')");

  // A point of a window's client area, in layout pixels, as CSS pixels of the page.
  const at = (caption, x, y) => page.eval(`(() => {
    const desk = document.getElementById("desk"), box = desk.getBoundingClientRect();
    const fit = Number(desk.dataset.fit), originX = Number(desk.dataset.originX), originY = Number(desk.dataset.originY);
    const [left, top] = document.querySelector('.window[data-caption="${caption}"]').dataset.client.split(",").map(Number);
    return { x: box.left + (left + ${x} + 0.5 - originX) * fit, y: box.top + (top + ${y} + 0.5 - originY) * fit };
  })()`);
  const shown = (caption) => page.eval(`!document.querySelector('.window[data-caption="${caption}"]').hidden`);
  // Whether the board shows white (a tile's stroke) anywhere in the 33 x 33 square at a tile's place.
  const inkAt = (left, top) => page.eval(`(() => {
    const canvas = document.querySelector('.window[data-caption="ぴよぽこ"] canvas.client');
    const s = Number(document.getElementById("desk").dataset.scale);
    // Read through a copy: reading the page's own canvas back would slow it down.
    const copy = new OffscreenCanvas(33 * s, 33 * s).getContext("2d", { willReadFrequently: true });
    copy.drawImage(canvas, -${left} * s, -${top} * s);
    const data = copy.getImageData(0, 0, 33 * s, 33 * s).data;
    for (let i = 0; i < data.length; i += 4) if (data[i] === 255 && data[i + 1] === 255 && data[i + 2] === 255) return true;
    return false;
  })()`);
  // The page hands each input to the program as it dispatches it, so its effect is there
  // once the browser has taken the input: no waiting.
  await page.screenshot(path.join(root, "..", "web-smoke-board.png"));

  // The 0 tiles are never right: every addend is at least 1. First row's 0 by mouse into box 1.
  await page.mouseDrag([await at("ぴよぽこ", 32, 208), await at("ぴよぽこ", 60, 150), await at("ぴよぽこ", 96, 116)]);
  assert.ok(await inkAt(80, 100), "the tile dropped into box 1 shows there");
  assert.ok(await shown("Form3"), "a wrong tile brings up Form3");
  await page.click(await at("Form3", 76, 136));  // its OK button
  assert.ok(!(await shown("Form3")), "OK takes Form3 away");

  // Second row's 0 by touch into box 3.
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await page.touchDrag([await at("ぴよぽこ", 32, 248), await at("ぴよぽこ", 120, 180), await at("ぴよぽこ", 216, 116)]);
  assert.ok(await inkAt(200, 100), "the tile dropped into box 3 shows there");
  assert.ok(await shown("Form3"), "the wrong tile brings up Form3 again");

  // A cancelled touch: the tile held (second row's 9) goes home, not where the finger was.
  await page.touchDrag([await at("ぴよぽこ", 392, 248), await at("ぴよぽこ", 300, 60)], "touchCancel");
  assert.ok(await inkAt(376, 232), "the tile of a cancelled drag is home");
  assert.ok(!(await inkAt(284, 44)), "and not where the finger was");
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: false });

  // Closing the board ends the game; the page says so.
  const close = await page.eval(`(() => {
    const box = document.querySelector('.window[data-caption="ぴよぽこ"] .close').getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  })()`);
  await page.click(close);
  await page.waitFor("!document.getElementById('ended').hidden");
  assert.equal(await page.eval("document.querySelectorAll('.window').length"), 0, "no window is left");
  await page.screenshot(path.join(root, "..", "web-smoke-end.png"));

  const foreign = server.requests.filter((request) => request.startsWith("//") || request.includes(":"));
  assert.deepEqual(foreign, [], "the page asks only for its own files");
  assert.deepEqual(problems, [], "no error or warning in the console");
  console.log("web smoke check passed");
} finally {
  await browser.close();
  await server.close();
}
