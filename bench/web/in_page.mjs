// What the bench measures from inside the page and the floor alike, in every engine: two
// scripts the bench's server writes into both ahead of their own (the page's security
// policy follows them, so it does not apply to them), and an expression it evaluates.
import { BOARD } from "../../tests/web/board.mjs";

// The viewport, in CSS pixels, both pages are measured in.
export const VIEWPORT = { width: 1024, height: 640, dpr: 1 };

// Resolves window.__wholeBoard with the time, from the navigation's start, at which a
// frame first shows the whole board: the game's board window up, or the floor's canvas,
// with apples, all 22 tiles and the grid, and its title bar's caption in the page's face
// (the page's caption is text in that face; the floor draws it once the face is in). The
// time is read as the frame is checked, not taken from the frame's own timestamp: that is
// when the frame was due, and after a long task it can come before the drawing it shows.
export const WHOLE_BOARD = `(() => {
  let resolve;
  window.__wholeBoard = new Promise((r) => { resolve = r; });
  const homes = [];
  for (let d = 0; d < 10; d++) homes.push([16 + 40 * d, 192], [16 + 40 * d, 232]);
  homes.push([416, 192], [416, 232]);
  const slots = [24, 64, 104, 144, 184, 240, 280, 320, 360];
  const gridPoints = [[70, 115], [370, 115], [100, 80], [300, 150]];
  const captioned = () => document.fonts.check('bold 12px "Piyopoko PGothic"', "ぴよぽこ") &&
    (document.querySelector('.window[data-caption="${BOARD}"]:not([hidden]) .caption') ||
     document.querySelector('canvas#frame[data-caption="drawn"]'));
  const check = () => {
    const now = performance.now();
    const canvas = document.querySelector('.window[data-caption="${BOARD}"]:not([hidden]) canvas.client, canvas#floor');
    if (canvas && canvas.width && canvas.width % 464 === 0 && captioned()) {
      const s = canvas.width / 464, w = canvas.width;
      const copy = new OffscreenCanvas(w, canvas.height).getContext("2d", { willReadFrequently: true });
      copy.drawImage(canvas, 0, 0);
      const data = copy.getImageData(0, 0, w, canvas.height).data;
      const is = (x, y, rgb) => { const i = (y * s * w + x * s) * 4; return data[i] === rgb[0] && data[i + 1] === rgb[1] && data[i + 2] === rgb[2]; };
      const any = (left, top, rgb) => { for (let y = 0; y < 33; y++) for (let x = 0; x < 33; x++) if (is(left + x, top + y, rgb)) return true; return false; };
      const white = [255, 255, 255];
      if (gridPoints.every(([x, y]) => is(x, y, white)) && homes.every(([x, y]) => any(x, y, white)) &&
          any(slots[0], 24, [255, 0, 0]) && slots.some((x) => any(x, 24, [0, 255, 0]))) {
        resolve(now);
        return;
      }
    }
    requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
})();`;

// Keeps in window.__moveTimes, for each pointermove, the time from a listener on the
// window in the capture phase, the first to hear of it, to one on the window in the
// bubble phase, the last: what lies between is the page's own handling of the move (the
// game's handler on its desk hands the move to the program, which moves the tile and
// presents it before returning; the floor's canvas redraws two squares), and neither
// page stops the event on its way. No engine but Chromium gives a trace of its main
// thread here, so this is the figure every engine has.
export const MOVE_TIMES = `(() => {
  const times = window.__moveTimes = [];
  let start = null;
  addEventListener("pointermove", () => { start = performance.now(); }, { capture: true });
  addEventListener("pointermove", () => {
    if (start !== null) times.push(performance.now() - start);
    start = null;
  });
})();`;

// The smallest step of performance.now() seen in 100 steps: engines coarsen it, Firefox
// and WebKit to 1 ms but for a cross-origin isolated page.
export const TIMER_STEP = `(() => {
  let least = Infinity, last = performance.now();
  for (let steps = 0; steps < 100; ) {
    const now = performance.now();
    if (now !== last) { least = Math.min(least, now - last); last = now; steps++; }
  }
  return least;
})()`;
