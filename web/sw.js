// The game's offline copy: every file of one build, kept under that build's name. The build
// writes its name and files in; a new build is a new worker, which copies the new files, takes
// over, and drops the older copies. Its files are served from the copy before the network, so
// the game starts offline and the files of one build are never mixed with another's.
const build = '@FS_VERSION@';
const files = @FS_FILES@;
const copy = `fashion-studio-${build}`;

self.addEventListener('install', event => {
  // Asked again of the server (a copy it still holds costs a "not modified"), never taken stale.
  event.waitUntil(caches.open(copy)
    .then(cache => cache.addAll(files.map(file => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith('fashion-studio-') && name !== copy)
      .map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(copy)
    .then(cache => cache.match(request, { ignoreSearch: true }))
    .then(kept => kept || fetch(request)));
});
