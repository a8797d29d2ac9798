// Keeps the whole game after the first visit, so it starts with no network. scripts/web writes
// the site's files and their version in place of the two markers below.
'use strict';
const VERSION = '@VERSION@';
const FILES = [/* @FILES@ */];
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
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(navigation ? './' : request, { ignoreSearch: navigation })
      .then((hit) => hit || fetch(request))));
});
