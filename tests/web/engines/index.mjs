// The browser engines the page's checks run in, each behind one small driver with the
// same few operations, as the windowing layer's backends stand behind one seam. A
// scenario is written once against these operations and runs in every engine whose
// automation can express it; what an engine cannot send is named in its `cannot`.
//
// Each engine's module exports missing(), a text naming what is not installed (or null),
// `cannot`, { capability: "why not" } for what its automation cannot do, of:
//                     touch          touch the page with a finger (touch pointer events)
//                     touchCancel    cancel a touch (the page's pointercancel)
//                     deviceScale    a device pixel ratio other than the screen's 1
//                     requestLog     see every request of a tab
//                     workerRequests see every request of a service worker
//                     networkOff     cut the network, beyond stopping the server
//                     problems       hear the page's console and the browser's complaints
// and launch(options), which resolves to a browser:
//   name            "chromium", "firefox" or "webkit"
//   cannot          as the module's
//   newPage({ width, height, dpr = 1, touch = false })
//                   a fresh tab, its viewport width x height CSS pixels at the ratio,
//                   in a context of its own: no cache, storage or service worker of
//                   any other tab, and none left once it closes
//   close()         ends the browser and removes its profile
//
// and a page (a tab) offers:
//   goto(url, { until = "load" })   navigates; resolves at the load event, or with
//                                   until "document" once the document is read
//   eval(expression)                its JSON value, promises awaited; a thrown
//                                   exception rejects with the exception's text
//   setViewport({ width, height, dpr })
//   screenshot(file)                the viewport as a PNG file
//   mouse(action, { x, y })         "move", "down" or "up" of the left button, at CSS
//                                   pixels of the viewport; resolves once dispatched
//   touch(action, id, { x, y })     "down", "move", "up" or "cancel" of finger `id`;
//                                   any other finger down stays where it is
//   problems                        exceptions, console errors and warnings, and the
//                                   browser's own complaints (a refused script); empty
//                                   where it cannot hear them, and the checks then rely
//                                   on the page's own ear (page_problems.js)
//   requests                        with a requestLog: "page URL" for every request
//                                   asked since the tab was opened, and with
//                                   workerRequests "worker URL" for a worker's
//   setOffline(offline)             with networkOff
//   close()
import { existsSync } from "node:fs";
import path from "node:path";

export const ENGINES = ["chromium", "firefox", "webkit"];

// The engine a check runs in, from the command line's third word (default chromium).
export function engineName(argv = process.argv) {
  const name = argv[3] ?? "chromium";
  if (!ENGINES.includes(name)) throw new Error(`no engine "${name}": one of ${ENGINES.join(", ")}`);
  return name;
}

// The engine's module: { missing, cannot, launch }.
export function loadEngine(name) {
  return import(`./${name}.mjs`);
}

// Whether this is a Debian system, where `make test` has installed every engine, so a
// missing one fails rather than being skipped.
export function onDebian() {
  return (process.env.PATH ?? "").split(":").some((bin) => existsSync(path.join(bin, "dpkg-query")));
}
