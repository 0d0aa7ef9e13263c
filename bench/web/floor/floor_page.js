// The floor's own script, written into its head as the page's is: fetches the program's
// code at once and compiles it on the spot once its bytes are in, as the page does (one
// loader for both, web/program_code.js), starts the program once the document is read,
// and turns the caption's face into a face at once, as the page does.
"use strict";

const captionFace = document.fonts.load('bold 16px "Piyopoko PGothic"', "ぴよぽこ");

const instantiate = fetchProgram("floor.wasm", (error) => console.error(error));

document.addEventListener("DOMContentLoaded", () => {
  createFloor({ captionFace, instantiateWasm: instantiate })
    .then((program) => program.callMain([]))
    .catch((error) => console.error(error));
});
