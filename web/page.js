// The page's own script, written into the page's head after program_code.js: fetches the
// program's code at once, starts the program once the document is read and the code is
// in, then loads the faces of its text and registers the service worker that keeps the
// page working offline, and says when the game has ended.
"use strict";

// The page's face for each family the program draws with (its substitutes, ui/fonts.cpp),
// and for any other. Canvas text never waits for a web font, so the program takes no
// event before all are in: its windows show text only in answer to one.
const FONT_FACES = {
  IPAGothic: "Piyopoko Gothic",
  IPAPGothic: "Piyopoko PGothic",
  MotoyaLMaru: "Piyopoko Maru",
  fallback: "Piyopoko PGothic",
};

// On a first visit the worker fetches every file of the page again.
function keepOffline() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("sw.js").catch((error) => console.warn("no offline copy:", error));
}

function showPanel(id) {
  document.getElementById("desk").hidden = true;
  document.getElementById(id).hidden = false;
}

function loadFonts() {
  const faces = [...new Set(Object.values(FONT_FACES))];
  return Promise.all(faces.map((face) => document.fonts.load(`16px "${face}"`))).then((loaded) => {
    if (loaded.some((list) => list.length === 0)) throw new Error("a font of the page did not load");
  });
}

// The title bar's face, the page's own, turned from the preloaded file into a face now:
// left to the first layout that needs it, it would come a frame after the board, whose
// caption stays blank until then.
document.fonts.load('bold 16px "Piyopoko PGothic"', "ぴよぽこ").catch(() => {});

// The program's code, asked for first of all (program_code.js).
const instantiate = fetchProgram("piyopoko.wasm", failed);

// Once the frame with the board is out: what is fetched or done before it holds it up.
function afterFirstFrame() {
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

function failed(error) {
  console.error(error);
  showPanel("failed");
}

async function start() {
  // The program takes events once the faces of its text are in, loaded after the board is up.
  let boardUp;
  const faces = new Promise((resolve) => { boardUp = resolve; }).then(loadFonts);
  faces.catch(failed);
  try {
    const program = await createPiyopoko({
      desk: document.getElementById("desk"),
      fontFaces: FONT_FACES,
      readyForEvents: faces,
      instantiateWasm: instantiate,
      onEnd: () => showPanel("ended"),
      onAbort: () => showPanel("failed"),
    });
    program.callMain([]);  // returns once the board is up and the program waits for input
  } catch (error) {
    failed(error);
    return;
  }
  await afterFirstFrame();
  boardUp();
  keepOffline();
}

// The program's own script stands at the end of the page: it has run by the time the
// document is read.
document.addEventListener("DOMContentLoaded", () => {
  document.getElementById("restart").addEventListener("click", () => location.reload());
  if (typeof createPiyopoko === "function") start();
  else showPanel("failed");
});
