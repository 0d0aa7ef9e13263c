// The built page served and one browser started for all the tests of a file; both are
// there once its tests run, and gone after them.
import { after, before } from "node:test";

import { launch, pageDir, serve } from "./browser.mjs";

export function servedPage() {
  const root = pageDir();
  const served = { browser: null, url: null };
  let server;
  before(async () => {
    server = await serve(root);
    served.url = server.url;
    served.browser = await launch();
  });
  after(async () => {
    await served.browser?.close();
    await server?.close();
  });
  return served;
}
