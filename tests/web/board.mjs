// The game as the page's tests see it, from outside: where a point of a window's client
// area is on the page, which windows are up, the colours in a window's canvas, the
// problem read from the apples, tiles dragged by mouse or finger, and the page's clock
// when a test steps it. Layout pixels are the program's own; CSS pixels the page's.
//
// It works in any engine, through the operations every engine's driver offers
// (engines/index.mjs). Inputs reach the program as the browser dispatches them
// (web_pointer.js), so a press, a release and a mouse move have had their effect once the
// driver's call returns. Touch moves are the exception: a browser may hand them to the
// page with the next frame, so a test that looks at a held tile waits for one (frame()).

// Window captions.
export const BOARD = "ぴよぽこ";
export const RIGHT = "Form2";  // the cat
export const WRONG = "Form3";  // the maroon window

export const COLOUR = {
  white: [255, 255, 255],
  red: [255, 0, 0],        // the first addend's apples
  green: [0, 255, 0],      // the second addend's
  maroon: [128, 0, 0],     // Form3
  catOrange: [255, 181, 49],
};

export const TILE = 33;  // tiles and slots are 33 x 33
const SLOT_LEFTS = [24, 64, 104, 144, 184, 240, 280, 320, 360];
const SLOT_TOP = 24;
// Form2's cat and Form3's OK button, in their windows' client areas.
export const CAT = { x: 32, y: 40, width: 89, height: 73 };
export const OK = { x: 40 + 36, y: 120 + 16 };

// A tile's home: digits 0..9 in row 1 or 2, "+" (row 1) and "=" (row 2).
export function home(symbol, row = 1) {
  if (symbol === "+") return { x: 416, y: 192 };
  if (symbol === "=") return { x: 416, y: 232 };
  return { x: 16 + 40 * symbol, y: row === 1 ? 192 : 232 };
}

// A tile's top-left corner well inside each box's drop zone, boxes 1..5.
export const BOX = [null, { x: 80, y: 100 }, { x: 140, y: 100 }, { x: 200, y: 100 }, { x: 260, y: 100 }, { x: 320, y: 100 }];

export const HOMES = [..."0123456789"].flatMap((d) => [home(Number(d), 1), home(Number(d), 2)]).concat([home("+"), home("=")]);

// [SECTION] Functions run in the page (self-contained: they travel as source)

// CSS pixels of the centre of a window's client pixel.
function pointOf(caption, x, y) {
  const desk = document.getElementById("desk"), box = desk.getBoundingClientRect(), data = desk.dataset;
  const fit = Number(data.fit);
  const [left, top] = document.querySelector(`.window[data-caption="${caption}"]`).dataset.client.split(",").map(Number);
  return { x: box.left + (left + x + 0.5 - Number(data.originX)) * fit, y: box.top + (top + y + 0.5 - Number(data.originY)) * fit };
}

// For each rectangle of a window's client area (layout pixels), whether any of its
// screen pixels has each colour. Read through a copy: reading the page's own canvas back
// would slow the page down for good.
function coloursIn(caption, rects, colours) {
  const canvas = document.querySelector(`.window[data-caption="${caption}"] canvas.client`);
  const s = Number(document.getElementById("desk").dataset.scale);
  const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext("2d", { willReadFrequently: true });
  copy.drawImage(canvas, 0, 0);
  return rects.map((r) => {
    const data = copy.getImageData(r.x * s, r.y * s, r.width * s, r.height * s).data;
    return colours.map(([red, green, blue]) => {
      for (let i = 0; i < data.length; i += 4) if (data[i] === red && data[i + 1] === green && data[i + 2] === blue) return true;
      return false;
    });
  });
}

// Whether a window's title-bar icon has a pixel of the colour, read through a copy too.
function iconHas(caption, [red, green, blue]) {
  const icon = document.querySelector(`.window[data-caption="${caption}"] canvas.icon`);
  if (!icon.width || !icon.height) return false;
  const copy = new OffscreenCanvas(icon.width, icon.height).getContext("2d", { willReadFrequently: true });
  copy.drawImage(icon, 0, 0);
  const data = copy.getImageData(0, 0, icon.width, icon.height).data;
  for (let i = 0; i < data.length; i += 4) if (data[i] === red && data[i + 1] === green && data[i + 2] === blue) return true;
  return false;
}

// [SECTION] The board

export class Board {
  // A new tab showing the page at `url` in a viewport of CSS pixels, at a device pixel
  // ratio, with touch input or without; resolves once the board is up and takes input.
  // `beforeLoad` as for loading().
  static async open(browser, url, options = {}) {
    const board = await Board.loading(browser, url, options);
    await board.waitFor("!document.getElementById('desk').hasAttribute('data-holding')");
    return board;
  }

  // The same, resolving once the board is up, whether it takes input yet or not; with
  // `beforeLoad`, called with the tab before it loads the page. Waits for the document,
  // not for the page's load event, which a request held back by `beforeLoad` may hold up.
  static async loading(browser, url, { width = 1024, height = 640, dpr = 1, touch = false, beforeLoad } = {}) {
    const board = new Board(await browser.newPage({ width, height, dpr, touch }));
    if (beforeLoad) await beforeLoad(board.page);
    await board.page.goto(url, { until: "document" });
    await board.waitFor(`document.querySelector('.window[data-caption="${BOARD}"]:not([hidden])')`);
    return board;
  }

  constructor(page) {
    this.page = page;
  }

  // Exceptions, console errors and warnings, and the browser's own complaints (a refusal
  // under the page's content security policy among them): those the engine heard, and
  // those the page heard itself (page_problems.js), which an engine that hears no
  // console leaves to it; an engine that hears both may name one twice.
  async problems() {
    const heard = await this.page.eval("window.pageProblems ?? []");
    return [...this.page.problems, ...heard];
  }

  close() { return this.page.close(); }

  // Resolves once the expression holds, looked at again on every change to the DOM, so
  // nothing polls; `limitMs` only bounds a hang.
  async waitFor(expression, limitMs = 30000) {
    let timer;
    const limit = new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error(`still waiting after ${limitMs} ms for ${expression}`)), limitMs);
    });
    const holds = this.page.eval(`new Promise((resolve) => {
      const check = () => { if (${expression}) { observer.disconnect(); resolve(true); } };
      const observer = new MutationObserver(check);
      observer.observe(document, { subtree: true, childList: true, attributes: true });
      check();
    })`);
    holds.catch(() => {});  // a page closed while waiting: the limit has said so already
    try {
      await Promise.race([holds, limit]);
    } finally {
      clearTimeout(timer);
    }
  }

  // The same for a page that a reload or a link brings: a wait that the old page's end
  // cuts short is taken up again in the new one.
  async afterReload(expression, limitMs = 30000) {
    const deadline = Date.now() + limitMs;
    for (;;) {
      try {
        return await this.waitFor(expression, Math.max(1, deadline - Date.now()));
      } catch (error) {
        if (Date.now() >= deadline) throw error;
        await new Promise((resolve) => setTimeout(resolve, 50));  // while the new page comes
      }
    }
  }

  // The value of a page function called with JSON arguments.
  call(fn, ...args) { return this.page.eval(`(${fn})(${args.map((a) => JSON.stringify(a)).join(", ")})`); }

  at(caption, x, y) { return this.call(pointOf, caption, x, y); }
  shown(caption) { return this.page.eval(`!document.querySelector('.window[data-caption="${caption}"]').hidden`); }
  iconHas(caption, colour) { return this.call(iconHas, caption, colour); }
  async has(caption, rect, colour) { return (await this.call(coloursIn, caption, [rect], [colour]))[0][0]; }

  // Of the given tile places (top-left corners), those that show no tile (no white).
  async emptyOf(places) {
    const seen = await this.call(coloursIn, BOARD, places.map((p) => ({ ...p, width: TILE, height: TILE })), [COLOUR.white]);
    return places.filter((_, i) => !seen[i][0]);
  }
  async tileAt(place) { return (await this.emptyOf([place])).length === 0; }

  // The problem, from the apples: slots 1..a red, the next b green, the rest empty.
  async problem() {
    const slots = SLOT_LEFTS.map((x) => ({ x, y: SLOT_TOP, width: TILE, height: TILE }));
    const seen = await this.call(coloursIn, BOARD, slots, [COLOUR.red, COLOUR.green]);
    const row = seen.map(([red, green]) => (red && green ? "?" : red ? "r" : green ? "g" : "."));
    const match = /^(r+)(g+)(\.*)$/.exec(row.join(""));
    if (!match) throw new Error(`the slots show no problem: ${row.join("")}`);
    return { a: match[1].length, b: match[2].length };
  }

  // [SECTION] Input: "mouse" or "touch" (one finger, id 1, unless said)

  // Presses at `point` (CSS pixels), moves through `points`, and leaves it held.
  async press(input, point, finger = 1) {
    if (input === "mouse") {
      await this.page.mouse("move", point);
      await this.page.mouse("down", point);
    } else {
      await this.page.touch("down", finger, point);
    }
    this.held = point;
  }
  async move(input, point, finger = 1) {
    if (input === "mouse") await this.page.mouse("move", point);
    else await this.page.touch("move", finger, point);
    this.held = point;
  }
  release(input, finger = 1) {
    return input === "mouse" ? this.page.mouse("up", this.held) : this.page.touch("up", finger, this.held);
  }

  // Picks up the tile at `from` and carries it so that its top-left corner is at `to`:
  // the pointer holds a tile by its centre pixel (16, 16).
  async hold(input, from, to) {
    const start = await this.at(BOARD, from.x + 16, from.y + 16);
    const middle = await this.at(BOARD, (from.x + to.x) / 2 + 16, (from.y + to.y) / 2 + 16);
    const end = await this.at(BOARD, to.x + 16, to.y + 16);
    await this.press(input, start);
    await this.move(input, middle);
    await this.move(input, end);
  }
  async drag(input, from, to) {
    await this.hold(input, from, to);
    await this.release(input);
  }

  // Solves the problem on the board. The last tile lands with the page's clock stopped,
  // so that the ticks after it are stepped (advance).
  async solve(input) {
    const { a, b } = await this.problem();
    const moves = [[home(a, 1), BOX[1]], [home("+"), BOX[2]], [home(b, 2), BOX[3]], [home("="), BOX[4]]];
    for (const [from, to] of moves) await this.drag(input, from, to);
    await this.hold(input, home(a + b, 1), BOX[5]);
    await this.pauseTime();
    await this.release(input);
    await this.frame();  // by which a touch's end has been handed over
    return { a, b };
  }

  // A click or a tap on a point of a window's client area.
  async tap(input, caption, x, y) {
    await this.press(input, await this.at(caption, x, y));
    await this.release(input);
  }

  // A click or a tap on the middle of the element the selector finds.
  async tapElement(input, selector) {
    const point = await this.page.eval(`(() => {
      const box = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
    await this.press(input, point);
    await this.release(input);
  }

  // The next rendering frame, by which the browser has handed the page every touch move.
  frame() { return this.page.eval("new Promise((resolve) => requestAnimationFrame(() => resolve(true)))"); }

  // [SECTION] The page's clock (page_clock.js, written into the page by the test server)

  // From here on the page's time (performance.now, timeouts, the program's ticks) stands
  // still but for advance(). Input still reaches the program. `stepped` counts the time
  // advanced since, which the page's clock should have moved by.
  async pauseTime() {
    this.pausedAt = await this.page.eval("(pageClock.pause(), pageClock.now())");
    this.stepped = 0;
  }

  async advance(ms) {
    await this.page.eval(`pageClock.advance(${ms})`);
    this.stepped += ms;
  }

  clock() { return this.page.eval("performance.now()"); }

  // Steps the page's time until `holds()` resolves true; returns the page time it took.
  async advanceUntil(holds, limitMs, stepMs = 50) {
    for (let spent = 0; ; spent += stepMs) {
      if (await holds()) return spent;
      if (spent >= limitMs) throw new Error(`not within ${limitMs} ms of page time: ${holds}`);
      await this.advance(stepMs);
    }
  }
}
