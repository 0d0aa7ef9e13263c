// The built page served on 127.0.0.1 for the checks, with no npm package. Every HTML
// page it serves has the checks' clock (page_clock.js) written in ahead of everything
// else, before the page's security policy, which applies only to what follows it; the
// page is otherwise served as built. `requests` lists every path asked for.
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

const CLOCK = readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), "page_clock.js"), "utf8");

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

function withClock(html) {
  return html.replace(/<head>/i, (head) => `${head}\n<script>${CLOCK}</script>`);
}

// Serves `root`, and each folder of `mounts` ({ "/name/": folder }) under its name; with
// `clock` false, HTML goes out as it is.
export async function serve(root, mounts = {}, { clock = true } = {}) {
  const folders = Object.entries({ ...mounts, "/": root }).map(([prefix, folder]) => [prefix, path.resolve(folder)]);
  const requests = [];
  const sockets = new Set();
  const server = createServer(async (request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, "http://host").pathname);
    requests.push(urlPath);
    const [prefix, folder] = folders.find(([prefix]) => urlPath.startsWith(prefix));  // "/" comes last
    const rest = urlPath.slice(prefix.length - 1);
    const file = path.join(folder, rest.endsWith("/") ? rest + "index.html" : rest);
    if (!file.startsWith(folder + path.sep)) return response.writeHead(403).end();
    try {
      let body = await readFile(file);
      if (clock && path.extname(file) === ".html") body = withClock(body.toString("utf8"));
      response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.on("connection", (socket) => { sockets.add(socket); socket.on("close", () => sockets.delete(socket)); });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((resolve) => { for (const socket of sockets) socket.destroy(); server.close(resolve); }),
  };
}
