// The game's service worker: after the first visit the game starts and plays
// with no network at all, from a copy of one whole build kept in the
// browser's cache storage.
//
// - Each build is kept whole in its own cache, named after the build's id
//   (build.json, which lists every file with its SHA-256). A copy counts only
//   once every file has arrived and matched its hash; a broken or partial
//   download is thrown away and never replaces the copy in use.
// - A start of the game (opening the page) is answered from the copy in use,
//   and a newer build is looked for in the background then. One that arrives
//   whole becomes the copy in use at the next start: never under a running
//   game.
// - Files a copy lacks come from the network as usual.
'use strict';

const PREFIX = 'mirelight-build-';
const STATE = 'mirelight-state';
const STATE_KEY = 'state.json';
const RETRY_MS = 60 * 60 * 1000;
const SCOPE = new URL(self.registration.scope);

// ---- state: which copy is in use, which one waits for the next start ----

async function readState() {
  const cache = await caches.open(STATE);
  const r = await cache.match(new URL(STATE_KEY, SCOPE));
  return r ? r.json() : { current: null, next: null };
}
async function writeState(state) {
  const cache = await caches.open(STATE);
  await cache.put(new URL(STATE_KEY, SCOPE), new Response(JSON.stringify(state), {
    headers: { 'Content-Type': 'application/json' },
  }));
}
// One change of the state at a time (navigations and downloads overlap).
let stateQueue = Promise.resolve();
function changeState(fn) {
  const run = stateQueue.then(async () => {
    const state = await readState();
    const out = await fn(state);
    if (out) await writeState(out);
    return out || state;
  });
  stateQueue = run.catch(() => {});
  return run;
}

const cacheName = (build) => PREFIX + build;
const COMPLETE = 'complete.json';
async function isComplete(build) {
  if (!build) return false;
  const cache = await caches.open(cacheName(build));
  return !!(await cache.match(new URL(COMPLETE, SCOPE)));
}

// ---- downloading a build ----

async function hex(buffer) {
  const digest = await crypto.subtle.digest('SHA-256', buffer);
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
}

// Every file of the build, checked against its hash, before any goes in
// the cache; then the mark that makes the copy count.
let downloading = null;  // the build being fetched: not an old copy to clear away
async function download(list) {
  const name = cacheName(list.build);
  downloading = list.build;
  await caches.delete(name);  // the rest of an interrupted earlier try
  const got = [];
  for (const [path, want] of Object.entries(list.files)) {
    const url = new URL(path, SCOPE);
    if (url.origin !== SCOPE.origin || !url.pathname.startsWith(SCOPE.pathname))
      throw new Error(`${path} is not a file of this site`);
    // Content-named files never change: the HTTP cache (the page just
    // fetched them) is as good as the network. The others are checked.
    const fixed = path === 'index.html' || path === 'sw.js' || path === 'build.json';
    const r = await fetch(url, { cache: fixed ? 'no-cache' : 'default' });
    if (!r.ok) throw new Error(`${path}: ${r.status}`);
    const body = await r.arrayBuffer();
    if (body.byteLength !== want.bytes || (await hex(body)) !== want.sha256)
      throw new Error(`${path} is not the file build ${list.build} lists`);
    got.push([url, new Response(body, { headers: {
      'Content-Type': r.headers.get('Content-Type') || 'application/octet-stream',
    } })]);
  }
  const cache = await caches.open(name);
  for (const [url, response] of got) await cache.put(url, response);
  await cache.put(new URL(COMPLETE, SCOPE), new Response(JSON.stringify({ build: list.build, at: Date.now() })));
}

// Looks for a newer build; fetches it whole; makes it wait for the next
// start (or, with no copy yet, the copy in use). One look at a time.
let looking = null;
function lookForUpdate() {
  if (!looking) {
    looking = (async () => {
      let list;
      try {
        const r = await fetch(new URL('build.json', SCOPE), { cache: 'no-store' });
        if (!r.ok) return;
        list = await r.json();
      } catch (e) {
        return;  // offline: the copy in use stays
      }
      if (!list || typeof list.build !== 'string' || !list.files) return;
      const state = await readState();
      if (list.build === state.current || (list.build === state.next && (await isComplete(list.build)))) return;
      // A build that came broken is tried again after a while, not at every start.
      if (state.failed && state.failed.build === list.build && Date.now() - state.failed.at < RETRY_MS) return;
      try {
        await download(list);
        downloading = null;
      } catch (e) {
        downloading = null;
        await caches.delete(cacheName(list.build));
        await changeState(async (s) => ({ ...s, failed: { build: list.build, at: Date.now() } }));
        console.warn(`mirelight: build ${list.build} was not kept: ${e.message}`);
        return;
      }
      await changeState(async (s) => {
        if (!s.current || !(await isComplete(s.current))) return { current: list.build, next: null };
        return { current: s.current, next: list.build, previous: s.previous };
      });
    })().finally(() => { looking = null; });
  }
  return looking;
}

// A start of the game: a copy that waits becomes the one in use, and copies
// older than the one it replaces go (the replaced one may still be loading
// in another tab).
async function startOfGame() {
  const state = await changeState(async (s) => {
    if (s.next && s.next !== s.current && (await isComplete(s.next)))
      return { current: s.next, next: null, previous: s.current, failed: s.failed };
    return null;
  });
  const keep = new Set([state.current, state.next, state.previous, downloading].filter(Boolean).map(cacheName));
  for (const name of await caches.keys())
    if (name.startsWith(PREFIX) && !keep.has(name)) await caches.delete(name);
  return state.current && (await isComplete(state.current)) ? state.current : null;
}

function isStart(request, url) {
  if (request.mode !== 'navigate') return false;
  return url.pathname === SCOPE.pathname || url.pathname === new URL('index.html', SCOPE).pathname;
}

self.addEventListener('install', (event) => {
  // The worker holds no build of its own (build.json names it), so a new
  // worker may take over at once.
  event.waitUntil(self.skipWaiting());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    await self.clients.claim();
    await lookForUpdate();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'look-for-update') event.waitUntil(lookForUpdate());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== SCOPE.origin || !url.pathname.startsWith(SCOPE.pathname)) return;
  if (isStart(request, url)) {
    event.respondWith((async () => {
      const build = await startOfGame();
      event.waitUntil(lookForUpdate());
      if (build) {
        const page = await (await caches.open(cacheName(build))).match(new URL('index.html', SCOPE));
        if (page) return page;
      }
      return fetch(request);
    })());
    return;
  }
  // sw.js and build.json always come from the network (they say what is new).
  if (url.pathname.endsWith('/sw.js') || url.pathname.endsWith('/build.json')) return;
  event.respondWith((async () => {
    const key = new URL(url.pathname, SCOPE);
    for (const name of await caches.keys()) {
      if (!name.startsWith(PREFIX)) continue;
      const hit = await (await caches.open(name)).match(key);
      if (hit) return hit;
    }
    return fetch(request);
  })());
});
