// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole app on the phone from the first visit: everything is cached on install and
// served from the cache, so the app opens in airplane mode. The cache's name changes with every
// file's contents, and a new one replaces the old when the page is next opened.
'use strict';
const CACHE = 'vakro-@VAKRO_FULL_VERSION@-@VAKRO_SITE_STAMP@';
const FILES = [@VAKRO_SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('vakro-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
