// The service worker: keeps the page's few files, so that after one visit the page works
// with no network and can be added to a home screen. The build writes in the files and a
// version made from their contents, so any change to them makes a new worker, which
// fetches them all afresh and drops the old copies. Nothing else is stored.
"use strict";

const CACHE = "piyopoko-@PIYOPOKO_WEB_VERSION@";
const FILES = [@PIYOPOKO_WEB_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key.startsWith("piyopoko-") && key !== CACHE)
                                      .map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

// The page's own files from the copy, anything else (there is nothing else) from the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(event.request)));
});
