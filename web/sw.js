// Keeps the whole game after the first visit, so it starts with no network. scripts/web writes
// the site's files, the voices' packages and their version in place of the three markers below.
// The packages are kept as the page fetches them (one on the first visit, the others after the
// game has started), not all at once as the worker installs.
'use strict';
const VERSION = '@VERSION@';
const FILES = [/* @FILES@ */];
const PACKAGES = [/* @PACKAGES@ */];
const CACHE = 'little-shapes-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('little-shapes-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address carries the game's options: any address of the page is the page.
  const navigation = request.mode === 'navigate';
  const name = new URL(request.url).pathname.split('/').pop();
  // A package is answered once it is kept, so the page can tell it is there for the next start.
  const keep = (cache) => (response) => (response.ok && PACKAGES.includes(name)
    ? cache.put(request, response.clone()).then(() => response) : response);
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(navigation ? './' : request, { ignoreSearch: navigation })
      .then((hit) => hit || fetch(request).then(keep(cache)))));
});
