// The floor's own script, written into its head as the page's is: fetches the program's
// code at once, compiles it on the spot once its bytes are in and starts the program once
// the document is read, as web/page.js does; and turns the caption's face into a face at
// once, as the page does.
"use strict";

const captionFace = document.fonts.load('bold 16px "Piyopoko PGothic"', "ぴよぽこ");

const code = fetch("floor.wasm", { credentials: "same-origin" }).then((response) => {
  if (!response.ok) throw new Error(`floor.wasm: ${response.status}`);
  return response.arrayBuffer();
});

function instantiate(imports, receive) {
  code.then((bytes) => {
    let module, instance;
    try {
      module = new WebAssembly.Module(bytes);
      instance = new WebAssembly.Instance(module, imports);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      return WebAssembly.instantiate(bytes, imports).then((result) => receive(result.instance, result.module));
    }
    receive(instance, module);
  }).catch((error) => console.error(error));
  return {};
}

document.addEventListener("DOMContentLoaded", () => {
  createFloor({ captionFace, instantiateWasm: instantiate })
    .then((program) => program.callMain([]))
    .catch((error) => console.error(error));
});
