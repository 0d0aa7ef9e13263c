// Draws the board where the game's page shows it and at the scale it picks (the desk's
// fit and scale as web_backend.js works them out), then the green, the 22 tiles at home,
// the apples of 3 + 4 and the grid, by fillRect from the game's own pixel art (art.js).
"use strict";

const DESK = { x: 82, y: 74, width: 629, height: 368 };   // every window's outer rectangle and a margin
const BOARD = { x: 236, y: 131, width: 464, height: 281 }; // the board's client area on the desk
const SLOTS = [24, 64, 104, 144, 184, 240, 280, 320, 360];

const fit = Math.min(innerWidth / DESK.width, innerHeight / DESK.height);
const scale = Math.max(1, Math.round(devicePixelRatio * fit));
const canvas = document.getElementById("floor");
canvas.width = BOARD.width * scale;
canvas.height = BOARD.height * scale;
canvas.style.left = `${(innerWidth - DESK.width * fit) / 2 + (BOARD.x - DESK.x) * fit}px`;
canvas.style.top = `${(innerHeight - DESK.height * fit) / 2 + (BOARD.y - DESK.y) * fit}px`;
canvas.style.width = `${BOARD.width * fit}px`;
canvas.style.height = `${BOARD.height * fit}px`;

const g = canvas.getContext("2d", { alpha: false });
const draw = (picture, left, top) => {
  for (const [x, y, length, colour] of picture) {
    g.fillStyle = colour;
    g.fillRect((left + x) * scale, (top + y) * scale, length * scale, scale);
  }
};

g.fillStyle = "#008000";
g.fillRect(0, 0, canvas.width, canvas.height);
for (let digit = 0; digit <= 9; digit++) {
  draw(ART.digits[digit], 16 + 40 * digit, 192);
  draw(ART.digits[digit], 16 + 40 * digit, 232);
}
draw(ART.plus, 416, 192);
draw(ART.equals, 416, 232);
SLOTS.slice(0, 7).forEach((left, slot) => draw(slot < 3 ? ART.redApple : ART.greenApple, left, 24));
// A pen 2 wide covers c - 1 and c across each line.
g.fillStyle = "#ffffff";
for (const x of [70, 130, 190, 250, 310, 370]) g.fillRect((x - 1) * scale, 79 * scale, 2 * scale, 72 * scale);
for (const y of [80, 150]) g.fillRect(69 * scale, (y - 1) * scale, 302 * scale, 2 * scale);
