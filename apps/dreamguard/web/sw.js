// The build kept in the browser: every file of it is stored at install, and the game's requests
// are answered from there, so the game starts and plays with the server gone. scripts/build-web
// writes the build's file list with each file's hash into `kBuild`; a new build thus
// changes this script, which the browser checks on every visit, and the new worker fetches the
// new build beside the old one, checks every file against its hash, and only then drops the old
// copy. The saves are in local storage, which no worker touches.
'use strict';
var kBuild = null;  // stamped: { id, files: { name: SHA-256 } }
var kPrefix = 'dreamguard-build-';
var kCache = kPrefix + kBuild.id;
var kScope = new URL('./', self.location).pathname;

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (b) { return (b < 16 ? '0' : '') + b.toString(16); }).join('');
}

function matches(res, hash) {
  return res.clone().arrayBuffer().then(function (body) { return crypto.subtle.digest('SHA-256', body); })
    .then(function (digest) { return hex(digest) === hash; });
}

// One file of the new build: the copy kept from an earlier build when it is the same file, else
// fetched past the browser's cache and refused unless it is the file the list names (a build
// being written while it is fetched, or a server half-way through an update).
function fileOfBuild(name, hash) {
  return caches.match(name).then(function (kept) {
    return kept ? matches(kept, hash).then(function (same) { return same ? kept : null; }) : null;
  }).then(function (kept) {
    return kept || fetch(new Request(name, { cache: 'reload' })).then(function (res) {
      if (!res.ok) throw new Error(name + ': ' + res.status);
      return matches(res, hash).then(function (same) {
        if (!same) throw new Error(name + ': not the file of build ' + kBuild.id);
        return res;
      });
    });
  });
}

// A build is kept whole or not at all: a failed install (offline, a file refused) leaves the
// kept build as the one that runs, and the next visit tries again.
self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return Promise.all(Object.keys(kBuild.files).map(function (name) {
      return fileOfBuild(name, kBuild.files[name]).then(function (res) { return cache.put(name, res); });
    }));
  }).then(function () {
    return self.skipWaiting();
  }, function (err) {
    return caches.delete(kCache).then(function () { throw err; });
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf(kPrefix) === 0 && n !== kCache; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page, whatever its query (it takes the game's flags there), is the one page kept.
  var page = request.mode === 'navigate' && (url.pathname === kScope || url.pathname === kScope + 'index.html');
  var key = page ? 'index.html' : request;
  event.respondWith(caches.open(kCache).then(function (cache) {
    return cache.match(key, { ignoreSearch: true });
  }).then(function (kept) {
    return kept || fetch(request);
  }));
});
