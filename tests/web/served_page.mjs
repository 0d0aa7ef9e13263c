// The built page served and one browser of the engine named on the command line started
// for all the tests of a file; both are there once its tests run, and gone after them.
// Usage of a check: node CHECK.mjs [BUILT_PAGE_DIR [ENGINE]]   (build/web, chromium)
import { after, before } from "node:test";

import { engineName, loadEngine } from "./engines/index.mjs";
import { pageDir, serve } from "./server.mjs";

export const engine = engineName();
const driver = await loadEngine(engine);

// Whether the engine's automation cannot do what a test needs: false, or why not, which
// node's test runner prints with the test as skipped, so that no case goes unsaid.
export function cannot(...capabilities) {
  const reasons = capabilities.filter((c) => driver.cannot[c]).map((c) => `${engine} cannot: ${driver.cannot[c]}`);
  return reasons.length ? reasons.join("; ") : false;
}

export function servedPage() {
  const root = pageDir("build/web", [driver.missing()]);
  const served = { browser: null, url: null, server: null, root, engine };
  let server;
  before(async () => {
    server = await serve(root);
    served.server = server;
    served.url = server.url;
    served.browser = await driver.launch();
  });
  after(async () => {
    await served.browser?.close();
    await server?.close();
  });
  return served;
}

export { driver };
