// The backend's JavaScript half, outside a browser: the page's pointer events as the
// records the program reads, word for word as they land in its memory. The browsers'
// checks play the game with the main button only; these give the other buttons, the
// modifier keys, a second button during a drag and a double click, where a wrong DOM
// number or a name that the built records do not have would go unseen. The half runs as
// the build links it: the records' file the build wrote, then the backend's own files.
// Usage: node tests/web/pointer_records.mjs RECORDS_JS BACKEND_DIR
//   RECORDS_JS   the web build's web_records.js; BACKEND_DIR  platform/backends/web
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import vm from "node:vm";

const [recordsFile, backendDir] = process.argv.slice(2);
const PARTS = ["desk", "layout", "windows", "pointer", "exports"];

// The numbers as the program reads them (web_records.h, platform/base/mouse.h).
const MouseDown = 1, MouseMove = 2, MouseUp = 3, CloseBox = 4, CaptureLost = 6;
const None = 0, Left = 1, Right = 2, Middle = 3;
const Shift = 1, Alt = 2, Ctrl = 4, HeldLeft = 8, HeldRight = 16, HeldMiddle = 32, Double = 64;

// The half with just enough of a page around it: one window, handle 7, whose client
// area is where every event lands, on a desk at the page's top-left corner at fit 1.
function loadHalf() {
  const heap = new Int32Array(16);
  const listen = { addEventListener() {}, removeEventListener() {} };
  const root = { ...listen, dataset: {}, style: {}, getBoundingClientRect: () => ({ left: 0, top: 0 }) };
  const context = vm.createContext({
    LibraryManager: { library: {} },
    mergeInto: (library, added) => Object.assign(library, added),
    Module: { desk: root },
    HEAP32: heap,
    document: listen,
    window: listen,
    matchMedia: () => listen,
    devicePixelRatio: 1,
  });
  const files = [recordsFile, ...PARTS.map((part) => join(backendDir, `web_${part}.js`))];
  for (const file of files) vm.runInContext(readFileSync(file, "utf8"), context, { filename: file });
  const library = context.LibraryManager.library;
  // Emscripten makes each $-object a variable of the module, as these are of the context.
  for (const name of Object.keys(library)) if (name.startsWith("$") && !name.includes("__")) context[name.slice(1)] = library[name];
  context.desk.open();
  const win = { handle: 7, owner: -1, element: { hidden: false, style: {} } };
  context.desk.windows.set(7, win);
  const client = {
    classList: { contains: (name) => name === "client" },
    parentElement: { dataset: { handle: "7" } },
    setPointerCapture() {},
  };
  const titlebar = { classList: { contains: () => false } };
  const closeBox = { closest: (selector) => (selector === ".close" ? closeBox : { dataset: { handle: "7" } }) };
  return { library, pointer: context.deskPointer, heap, client, titlebar, closeBox };
}

// Each record the program takes, in order: [type, window, x, y, button, shift].
function takeAll(half) {
  const records = [];
  while (half.library.webDeskTakeEvent(8)) records.push(Array.from(half.heap.subarray(2, 8)));
  return records;
}

function pointerEvent(half, fields) {
  return {
    pointerId: 1, button: -1, buttons: 0, clientX: 10, clientY: 20, timeStamp: 0,
    shiftKey: false, altKey: false, ctrlKey: false, target: half.client, preventDefault() {},
    ...fields,
  };
}

// What the page is sent, each step a pointer handler and the event's own fields.
const CASES = [
  {
    name: "the main button pressed, dragged and released",
    steps: [["onDown", { button: 0, buttons: 1 }], ["onMove", { buttons: 1, clientX: 15 }],
      ["onUp", { button: 0, buttons: 0, clientX: 16 }]],
    records: [[MouseDown, -1, 10, 20, Left, HeldLeft], [MouseMove, -1, 15, 20, None, HeldLeft],
      [MouseUp, -1, 16, 20, Left, 0]],
  },
  {
    name: "the secondary button, with Shift and Ctrl held",
    steps: [["onDown", { button: 2, buttons: 2, shiftKey: true, ctrlKey: true }],
      ["onUp", { button: 2, buttons: 0, shiftKey: true, ctrlKey: true }]],
    records: [[MouseDown, -1, 10, 20, Right, Shift | Ctrl | HeldRight], [MouseUp, -1, 10, 20, Right, Shift | Ctrl]],
  },
  {
    name: "the middle button, with Alt held",
    steps: [["onDown", { button: 1, buttons: 4, altKey: true }], ["onUp", { button: 1, buttons: 0 }]],
    records: [[MouseDown, -1, 10, 20, Middle, Alt | HeldMiddle], [MouseUp, -1, 10, 20, Middle, 0]],
  },
  {
    name: "a second button pressed and released during a drag",
    steps: [["onDown", { button: 0, buttons: 1 }], ["onMove", { button: 2, buttons: 3 }],
      ["onMove", { button: 2, buttons: 1 }], ["onUp", { button: 0, buttons: 0 }]],
    records: [[MouseDown, -1, 10, 20, Left, HeldLeft], [MouseDown, -1, 10, 20, Right, HeldLeft | HeldRight],
      [MouseUp, -1, 10, 20, Right, HeldLeft], [MouseUp, -1, 10, 20, Left, 0]],
  },
  {
    name: "a double click, and a third press that starts no other",
    steps: [["onDown", { button: 0, buttons: 1 }], ["onUp", { button: 0 }],
      ["onDown", { button: 0, buttons: 1, timeStamp: 200, clientX: 12 }], ["onUp", { button: 0, clientX: 12 }],
      ["onDown", { button: 0, buttons: 1, timeStamp: 300, clientX: 12 }]],
    records: [[MouseDown, -1, 10, 20, Left, HeldLeft], [MouseUp, -1, 10, 20, Left, 0],
      [MouseDown, -1, 12, 20, Left, HeldLeft | Double], [MouseUp, -1, 12, 20, Left, 0],
      [MouseDown, -1, 12, 20, Left, HeldLeft]],
  },
  {
    // How the drag ends is the program's; the page reports the cancel once, and nothing of
    // the pointer it no longer follows.
    name: "a drag the browser cancels is reported as the capture lost",
    steps: [["onDown", { button: 2, buttons: 2 }], ["onCancel", {}], ["onCancel", {}],
      ["onUp", { button: 2, buttons: 0 }]],
    records: [[MouseDown, -1, 10, 20, Right, HeldRight], [CaptureLost, -1, 0, 0, None, 0]],
  },
  {
    name: "hovering moves over a client area only, the latest place alone",
    steps: [["onMove", { clientX: 1 }], ["onMove", { clientX: 2 }], ["onMove", { clientX: 3, target: "titlebar" }]],
    records: [[MouseMove, -1, 2, 20, None, 0]],
  },
];

for (const { name, steps, records } of CASES) {
  test(name, () => {
    const half = loadHalf();
    for (const [handler, fields] of steps) {
      const target = fields.target === "titlebar" ? half.titlebar : half.client;
      half.pointer[handler](pointerEvent(half, { ...fields, target }));
    }
    assert.deepEqual(takeAll(half), records);
  });
}

test("a click on a close box names its window", () => {
  const half = loadHalf();
  half.pointer.onClick({ target: half.closeBox });
  assert.deepEqual(takeAll(half), [[CloseBox, 7, 0, 0, None, 0]]);
});
