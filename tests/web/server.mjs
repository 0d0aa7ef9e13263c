// The built page served on 127.0.0.1 for the checks, with no npm package. Every HTML
// page it serves has the checks' own scripts written in ahead of everything else, before
// the page's security policy, which applies only to what follows it: the clock
// (page_clock.js) and an ear for the page's complaints (page_problems.js). The page is
// otherwise served as built. The benchmark has its own scripts written in the same way
// instead. A check may write in more for the pages served from then on, and hold back
// the answers to some requests. `requests` lists every path asked for.
import { existsSync, readFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { onDebian } from "./engines/index.mjs";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm", ".woff2": "font/woff2", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".txt": "text/plain; charset=utf-8",
};

const here = path.dirname(fileURLToPath(import.meta.url));
const CHECKS = ["page_clock.js", "page_problems.js"].map((file) => readFileSync(path.join(here, file), "utf8"));

// The built page's folder, from the command line, once it is there. `make test` on
// Debian builds it, so there a missing one fails; elsewhere the check is skipped (exit
// code 77). `also` names anything else missing, such as the engine.
export function pageDir(fallback = "build/web", also = []) {
  const dir = process.argv[2] ?? fallback;
  const missing = also.filter(Boolean);
  if (!existsSync(path.join(dir, "index.html"))) missing.push(`the built page in ${dir} (make web)`);
  if (missing.length === 0) return dir;
  const debian = onDebian();
  console.error(`needs ${missing.join(" and ")}${debian ? "" : "; skipped"}`);
  process.exit(debian ? 1 : 77);
}

// The scripts, in their order, at the top of the head.
function withScripts(html, sources) {
  return html.replace(/<head>/i, (head) => head + sources.map((source) => `\n<script>${source}</script>`).join(""));
}

// Serves `root`, and each folder of `mounts` ({ "/name/": folder }) under its name. Every
// HTML page gets the checks' scripts, unless `clock` is false, and then each of `scripts`
// (their source text). `isolated` serves every answer with the headers that make a page
// cross-origin isolated, which is all it takes for WebKit and Firefox to step
// performance.now() by 20 us in place of 1 ms.
export async function serve(root, mounts = {}, { clock = true, scripts = [], isolated = false } = {}) {
  const headers = isolated ? { "Cross-Origin-Opener-Policy": "same-origin", "Cross-Origin-Embedder-Policy": "require-corp" } : {};
  const written = [...(clock ? CHECKS : []), ...scripts];
  const holds = new Set();  // { endings, waiting: [] }
  const folders = Object.entries({ ...mounts, "/": root }).map(([prefix, folder]) => [prefix, path.resolve(folder)]);
  const requests = [];
  const sockets = new Set();
  const server = createServer(async (request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, "http://host").pathname);
    requests.push(urlPath);
    const hold = [...holds].find(({ endings }) => endings.some((ending) => urlPath.endsWith(ending)));
    if (hold) await new Promise((resolve) => hold.waiting.push(resolve));
    const [prefix, folder] = folders.find(([prefix]) => urlPath.startsWith(prefix));  // "/" comes last
    const rest = urlPath.slice(prefix.length - 1);
    const file = path.join(folder, rest.endsWith("/") ? rest + "index.html" : rest);
    if (!file.startsWith(folder + path.sep)) return response.writeHead(403).end();
    try {
      let body = await readFile(file);
      if (written.length && path.extname(file) === ".html") body = withScripts(body.toString("utf8"), written);
      response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream", ...headers }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.on("connection", (socket) => { sockets.add(socket); socket.on("close", () => sockets.delete(socket)); });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    // Writes a script into the pages served from now on; the function returned stops it.
    writeIn(source) {
      written.push(source);
      return () => written.splice(written.indexOf(source), 1);
    },
    // Holds the answer to every request from now on whose path ends with one of
    // `endings`, until go(); count() tells how many are held.
    hold(endings) {
      const hold = { endings, waiting: [] };
      holds.add(hold);
      return {
        count: () => hold.waiting.length,
        go: () => { holds.delete(hold); for (const answer of hold.waiting.splice(0)) answer(); },
      };
    },
    close: () => new Promise((resolve) => {
      for (const hold of holds) for (const answer of hold.waiting.splice(0)) answer();
      for (const socket of sockets) socket.destroy();
      server.close(resolve);
    }),
  };
}
