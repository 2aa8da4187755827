// Keeps the game's files so that the page starts offline and a second visit
// loads nothing again. The list and the cache's name are written by the build
// (CACHE_NAME changes with the files' contents, so a new build replaces the old).
const CACHE_NAME = 'catball-@CATBALL_SITE_VERSION@';
const FILES = [@CATBALL_SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE_NAME).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE_NAME).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The cache first, with the address's query left aside (the page's settings are in it).
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE_NAME)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(event.request)));
});
