// The program's code, fetched and compiled in one way for the page (page.js) and for the
// bench's floor (bench/web/floor/floor_page.js), which is held to the page's start-up
// only as long as both start theirs alike. Written into the head ahead of either.
"use strict";

// Asks for `file` at once, and returns what Emscripten's instantiateWasm option takes.
// The code is compiled on the spot once it is all in: a module this small compiles in a
// millisecond or two, and the program then starts in the same task, where a compile in
// the background would wait for a turn of the busy page to hand it over. A browser that
// compiles only small modules on the spot (RangeError) compiles it in the background.
// Whatever fails goes to `failed`.
function fetchProgram(file, failed) {
  const code = fetch(file, { credentials: "same-origin" }).then((response) => {
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    return response.arrayBuffer();
  });
  return function instantiate(imports, receive) {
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
    }).catch(failed);
    return {};
  };
}
