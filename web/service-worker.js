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

const SERVICES = new URL('services.json', self.location).href;

// The cache first, with the address's query left aside (the page's settings are in it). The
// deployer's services.json changes without a new build: the network first, its last answer kept
// for an offline start, so a player offline still plays on the same account.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  if (event.request.url.split('?')[0] === SERVICES) {
    event.respondWith(caches.open(CACHE_NAME).then((cache) => fetch(event.request)
      .then((answer) => {
        if (answer.ok) cache.put(SERVICES, answer.clone());
        else if (answer.status === 404) cache.delete(SERVICES);
        return answer;
      })
      .catch(() => cache.match(SERVICES).then((kept) => kept || Promise.reject(new Error('offline'))))));
    return;
  }
  event.respondWith(
    caches.open(CACHE_NAME)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(event.request)));
});
