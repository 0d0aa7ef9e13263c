// Draws the board where the game's page shows it and at the scale it picks (the desk's
// fit and scale as web_layout.js works them out), then the green, the 22 tiles at home,
// the apples of 3 + 4 and the grid, by fillRect from the game's own pixel art (art.js);
// and around it the board's window as the page draws it: the frame, the title bar with
// the apple, the caption in the page's own face (loaded as the page loads it) and the
// close box. A tile can be dragged, as little as a page can do it.
"use strict";

const DESK = { x: 82, y: 74, width: 629, height: 368 };   // every window's outer rectangle and a margin
const BOARD = { x: 236, y: 131, width: 464, height: 281 }; // the board's client area on the desk
const SLOTS = [24, 64, 104, 144, 184, 240, 280, 320, 360];

const fit = Math.min(innerWidth / DESK.width, innerHeight / DESK.height);
const scale = Math.max(1, Math.round(devicePixelRatio * fit));
// A canvas over a rectangle of the desk: its pixels at the scale, its place fitted.
const placed = (id, rect) => {
  const canvas = document.getElementById(id);
  canvas.width = rect.width * scale;
  canvas.height = rect.height * scale;
  canvas.style.left = `${(innerWidth - DESK.width * fit) / 2 + (rect.x - DESK.x) * fit}px`;
  canvas.style.top = `${(innerHeight - DESK.height * fit) / 2 + (rect.y - DESK.y) * fit}px`;
  canvas.style.width = `${rect.width * fit}px`;
  canvas.style.height = `${rect.height * fit}px`;
  return canvas;
};
const canvas = placed("floor", BOARD);

const g = canvas.getContext("2d", { alpha: false });
const draw = (picture, left, top) => {
  for (const [x, y, length, colour] of picture) {
    g.fillStyle = colour;
    g.fillRect((left + x) * scale, (top + y) * scale, length * scale, scale);
  }
};

// The tiles at home: [art, left, top].
const TILES = [];
for (let digit = 0; digit <= 9; digit++) TILES.push([ART.digits[digit], 16 + 40 * digit, 192], [ART.digits[digit], 16 + 40 * digit, 232]);
TILES.push([ART.plus, 416, 192], [ART.equals, 416, 232]);

g.fillStyle = "#008000";
g.fillRect(0, 0, canvas.width, canvas.height);
for (const [art, left, top] of TILES) draw(art, left, top);
SLOTS.slice(0, 7).forEach((left, slot) => draw(slot < 3 ? ART.redApple : ART.greenApple, left, 24));
// A pen 2 wide covers c - 1 and c across each line.
g.fillStyle = "#ffffff";
for (const x of [70, 130, 190, 250, 310, 370]) g.fillRect((x - 1) * scale, 79 * scale, 2 * scale, 72 * scale);
for (const y of [80, 150]) g.fillRect(69 * scale, (y - 1) * scale, 302 * scale, 2 * scale);

// [SECTION] The window around the board

const FRAME = { left: 3, top: 24, right: 3, bottom: 3 }, TITLE = { inset: 3, height: 20 };
const outer = { x: BOARD.x - FRAME.left, y: BOARD.y - FRAME.top,
                width: BOARD.width + FRAME.left + FRAME.right, height: BOARD.height + FRAME.top + FRAME.bottom };
const frame = placed("frame", outer);

const f = frame.getContext("2d", { alpha: false });
const at = (x, y, width, height, colour) => { f.fillStyle = colour; f.fillRect(x * scale, y * scale, width * scale, height * scale); };
at(0, 0, outer.width, outer.height, "#d4d0c8");
at(0, 0, outer.width, 1, "#f4f2ee");
at(0, 0, 1, outer.height, "#f4f2ee");
at(0, outer.height - 1, outer.width, 1, "#404040");
at(outer.width - 1, 0, 1, outer.height, "#404040");
const bar = { x: TITLE.inset, y: TITLE.inset, width: outer.width - 2 * TITLE.inset, height: TITLE.height };
const gradient = f.createLinearGradient(bar.x * scale, 0, (bar.x + bar.width) * scale, 0);
gradient.addColorStop(0, "#0a246a");
gradient.addColorStop(1, "#a6caf0");
f.fillStyle = gradient;
f.fillRect(bar.x * scale, bar.y * scale, bar.width * scale, bar.height * scale);
// The apple, 32 x 32 art in a 16 x 16 icon.
for (const [x, y, length, colour] of ART.redApple) {
  f.fillStyle = colour;
  f.fillRect((bar.x + 2) * scale + (x * scale) / 2, (bar.y + 2) * scale + (y * scale) / 2, (length * scale) / 2, scale / 2);
}
const close = { x: bar.x + bar.width - 18, y: bar.y + 3, width: 16, height: 14 };
at(close.x, close.y, close.width, close.height, "#404040");
at(close.x + 1, close.y + 1, close.width - 2, close.height - 2, "#d4d0c8");
f.strokeStyle = "#000000";
f.lineWidth = 2 * scale;
f.beginPath();
f.moveTo((close.x + 4) * scale, (close.y + 3) * scale);
f.lineTo((close.x + 12) * scale, (close.y + 11) * scale);
f.moveTo((close.x + 12) * scale, (close.y + 3) * scale);
f.lineTo((close.x + 4) * scale, (close.y + 11) * scale);
f.stroke();

// Canvas text never waits for a web font: the caption is drawn once the face is in.
const CAPTION_FONT = `bold ${12 * scale}px "Piyopoko PGothic"`;
document.fonts.load(CAPTION_FONT, "ぴよぽこ").then(() => {
  f.fillStyle = "#ffffff";
  f.font = CAPTION_FONT;
  f.textBaseline = "middle";
  f.fillText("ぴよぽこ", (bar.x + 21) * scale, (bar.y + bar.height / 2) * scale);
  frame.dataset.caption = "drawn";
});

// [SECTION] A dragged tile

// The least a page does to drag a tile, to measure the game's moves against: a press on
// a tile captures the pointer, and each move puts back the square the tile left, from a
// copy of the board taken at the press, and draws the tile on its new square from the
// art. The tile goes nowhere when let go.
const TILE = 33;
const under = document.createElement("canvas");
let held = null;  // { art, left, top, dx, dy, id }: its corner, and the pointer's place in it

const boardPoint = (event) => {
  const box = canvas.getBoundingClientRect();
  return { x: Math.floor(((event.clientX - box.left) * BOARD.width) / box.width),
           y: Math.floor(((event.clientY - box.top) * BOARD.height) / box.height) };
};
const putBack = () => {
  const [x, y, side] = [held.left * scale, held.top * scale, TILE * scale];
  g.drawImage(under, x, y, side, side, x, y, side, side);
};

canvas.addEventListener("pointerdown", (event) => {
  if (held) return;
  const { x, y } = boardPoint(event);
  const tile = TILES.find(([, left, top]) => x >= left && x < left + TILE && y >= top && y < top + TILE);
  if (!tile) return;
  event.preventDefault();
  canvas.setPointerCapture(event.pointerId);
  under.width = canvas.width;
  under.height = canvas.height;
  under.getContext("2d").drawImage(canvas, 0, 0);
  const [art, left, top] = tile;
  held = { art, left, top, dx: x - left, dy: y - top, id: event.pointerId };
});
canvas.addEventListener("pointermove", (event) => {
  if (!held || event.pointerId !== held.id) return;
  const { x, y } = boardPoint(event);
  putBack();
  held.left = x - held.dx;
  held.top = y - held.dy;
  draw(held.art, held.left, held.top);
});
const letGo = (event) => {
  if (!held || event.pointerId !== held.id) return;
  putBack();
  held = null;
};
canvas.addEventListener("pointerup", letGo);
canvas.addEventListener("lostpointercapture", letGo);
