// The page as a phone app: what a first visit downloads and how fast it
// shows, a repeat visit and one with no network, a new build arriving, the
// install check, the screen kept awake, full screen, a page that never
// scrolls or zooms, and addresses that try to name files. Group "app".
//
// Goals (checked, so they cannot slip back): first frame of a first visit
// within 6 s over "Slow 4G" and 2 s over "Fast 4G", at most 1.0 MB on the
// wire; a repeat visit transfers no game file and shows its first frame
// within 1 s, also with no network.
import { chromium } from 'playwright-core';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startServer } from '../../scripts/serve-web.mjs';

// The network profiles the goals are stated for.
const SLOW_4G = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const FAST_4G = { latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };
const GOALS = { slowFirstFrameMs: 6000, fastFirstFrameMs: 2000, firstVisitBytes: 1.0e6, repeatFirstFrameMs: 1000 };
const GAME_FILE = /\.[0-9a-f]{16}\.[a-z]+$/;

// A server that can go away and come back on the same address (the same
// origin, so the page's offline copy stays its own), with a log of what it sent.
async function ownServer(dir) {
  const s = { dir, log: [], server: null, port: 0 };
  s.start = async () => {
    s.server = await startServer({ dir, port: s.port });
    s.port = s.server.address().port;
    s.server.on('request', (req, res) => {
      const entry = { path: new URL(req.url, 'http://x').pathname.slice(1) || 'index.html', status: 0, bytes: 0 };
      s.log.push(entry);
      // The bytes of the body as sent (compressed when it is).
      for (const name of ['write', 'end']) {
        const real = res[name].bind(res);
        res[name] = (chunk, ...rest) => {
          if (chunk && typeof chunk !== 'function') entry.bytes += Buffer.byteLength(chunk);
          return real(chunk, ...rest);
        };
      }
      res.on('finish', () => { entry.status = res.statusCode; });
    });
  };
  s.stop = () => new Promise((ok) => {
    s.server.closeAllConnections();
    s.server.close(() => ok());
  });
  s.base = () => `http://127.0.0.1:${s.port}/`;
  await s.start();
  return s;
}

// What the page's offline copy holds now (the worker's state).
function offlineState(page) {
  return page.evaluate(async () => {
    const cache = await caches.open('mirelight-state');
    const r = await cache.match('state.json');
    return r ? r.json() : null;
  });
}

// Requests of one page as the browser saw them (DevTools protocol).
async function watchNetwork(cdp, conditions) {
  const requests = new Map();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  if (conditions) await cdp.send('Network.emulateNetworkConditions', { offline: false, ...conditions });
  cdp.on('Network.requestWillBeSent', (e) => requests.set(e.requestId, { url: e.request.url, sent: e.timestamp }));
  cdp.on('Network.responseReceived', (e) => {
    const r = requests.get(e.requestId);
    if (r) Object.assign(r, { status: e.response.status, fromServiceWorker: e.response.fromServiceWorker });
  });
  cdp.on('Network.loadingFinished', (e) => {
    const r = requests.get(e.requestId);
    if (r) Object.assign(r, { done: e.timestamp, wire: e.encodedDataLength });
  });
  return requests;
}

export default async function (t) {
  await t.group('app', async () => {
    const { check, step, log, figures } = t;
    const app = (figures.app = {});
    const main = await ownServer(t.BUILD);
    const contexts = [];
    const context = async () => {
      const c = await t.phone();
      contexts.push(c);
      return c;
    };
    // A page of the game with its errors watched (t.Game), on this module's server.
    const game = async (c, server = main) => {
      const g = new t.Game(c, server.base());
      await g.newPage();
      return g;
    };
    const firstFrameMs = (g) => g.page.evaluate(() => Math.round(window.mirelight.timing.firstFrame));
    // Polls the worker's state (from the page) until pick(state) holds.
    const untilState = async (g, what, pick, timeoutMs = 60000) => {
      const end = Date.now() + timeoutMs;
      for (;;) {
        const s = await offlineState(g.page);
        if (s && pick(s)) return s;
        if (Date.now() > end) throw new Error(`timed out waiting for the offline copy: ${what} (state ${JSON.stringify(s)})`);
        await g.page.waitForTimeout(250);
      }
    };
    // Until the worker holds a whole build for the page's site.
    const untilOffline = (g) => untilState(g, 'a build in use', (s) => s.current);

    try {
      await step('an address may not name files: each value stays with its flag', async () => {
        const c = await context();
        const g = await game(c);
        for (const query of ['?invincible=--input%3D/assets/data/items.json', '?invincible=--data-dir%3D/elsewhere',
          '?scene=Stage1&invincible=--report%3D/save/save.json']) {
          await g.page.goto(main.base() + query);
          await g.page.waitForFunction(() => window.mirelight.failed || window.mirelight.timing.firstFrame, null, { timeout: 60000 });
          const seen = await g.page.evaluate(() => ({ failed: window.mirelight.failed, started: !!window.Module }));
          check(seen.failed && /takes no value/.test(seen.failed) && !seen.started, `${query}: ${JSON.stringify(seen)}`);
        }
        // The rules, one address each: the command line the game would get.
        const table = [
          ['?scene=Stage1&seed=3&invincible', ['--scene=Stage1', '--seed=3', '--invincible']],
          ['?scene=--input%3D/x', ['--scene=--input=/x']],
          ['?give=1,2&lang=en', ['--give=1,2', '--lang=en']],
          ['?utm_source=link&seed=1', ['--seed=1']],
          ['?perf-overlay=', ['--perf-overlay']],
          ['?data-dir=/elsewhere', 'cannot be set'], ['?report=/save/save.json', 'cannot be set'],
          ['?input=/assets/data/items.json', 'cannot be set'], ['?--input=x', 'cannot be set'],
          ['?seed=', 'needs a value'], ['?invincible=1', 'takes no value'], ['?seed=1&seed=2', 'twice'],
        ];
        for (const [query, want] of table) {
          const got = await g.page.evaluate((q) => window.mirelightFlags.parse(q), query);
          const ok = Array.isArray(want) ? JSON.stringify(got.args) === JSON.stringify(want) : got.error && got.error.includes(want);
          check(ok, `${query}: ${JSON.stringify(got)}, wanted ${JSON.stringify(want)}`);
        }
        await g.page.close();
      });

      let firstVisit = null;
      await step('a first visit over "Slow 4G": every file asked for at once, at most 1.0 MB, first frame within 6 s', async () => {
        const c = await context();
        const g = await game(c);
        const requests = await watchNetwork(g.cdp, SLOW_4G);
        main.log.length = 0;
        await g.open();
        const ms = await firstFrameMs(g);
        // The worker copies the build once the game shows (from the HTTP cache).
        await untilOffline(g);
        await g.page.waitForTimeout(500);
        const list = [...requests.values()];
        // On the wire: what the page received (headers included), and what
        // the server sent the worker for its copy (it should find most of it
        // in the HTTP cache the page just filled).
        const pageWire = list.reduce((a, r) => a + (r.wire || 0), 0);
        const asked = new Map();
        for (const r of list) {
          const path = new URL(r.url).pathname.slice(1) || 'index.html';
          asked.set(path, (asked.get(path) || 0) + 1);
        }
        const pagePaths = new Set(asked.keys());
        const byWorker = main.log.filter((e) => {
          const n = asked.get(e.path) || 0;
          if (n > 0) asked.set(e.path, n - 1);
          return n === 0;
        });
        const wire = pageWire + byWorker.reduce((a, e) => a + e.bytes, 0);
        const module = list.filter((r) => /index\.[0-9a-f]{16}\.(js|wasm|data)$/.test(r.url));
        const lastAsked = Math.max(...module.map((r) => r.sent)), firstDone = Math.min(...module.map((r) => r.done));
        firstVisit = { context: c, game: g };
        app.slow4g = { firstFrameMs: ms, wireBytes: wire, pageBytes: pageWire, requests: list.length,
          moduleAskedWithinMs: Math.round((lastAsked - Math.min(...module.map((r) => r.sent))) * 1000),
          workerFromServer: byWorker.map((e) => `${e.path} ${e.status} ${e.bytes}`) };
        check(module.length === 3, `the module's three files: ${module.map((r) => r.url)}`);
        // Sent as the site's own brotli copies (the tightest), headers aside.
        for (const r of module) {
          const br = statSync(join(t.BUILD, new URL(r.url).pathname.slice(1) + '.br')).size;
          check(r.wire <= br + 1024, `${r.url}: ${r.wire} bytes on the wire, its brotli copy has ${br}`);
        }
        check(lastAsked < firstDone, 'a file of the module was asked for only after another had arrived');
        check(!byWorker.some((e) => GAME_FILE.test(e.path) && pagePaths.has(e.path) && e.status === 200),
          `the worker downloaded the page's files again: ${app.slow4g.workerFromServer}`);
        check(wire <= GOALS.firstVisitBytes, `${wire} bytes on the wire, over ${GOALS.firstVisitBytes}`);
        check(ms <= GOALS.slowFirstFrameMs, `first frame after ${ms} ms, over ${GOALS.slowFirstFrameMs}`);
      });

      await step('a repeat visit transfers no game file and shows its first frame within 1 s', async () => {
        if (!firstVisit) t.pending('needs the first visit');
        const g = await game(firstVisit.context);
        await watchNetwork(g.cdp, SLOW_4G);
        main.log.length = 0;
        await g.open();
        const ms = await firstFrameMs(g);
        await g.page.waitForTimeout(500);
        const sent = main.log.map((e) => e.path);
        app.repeat = { firstFrameMs: ms, fromServer: sent };
        check(!sent.some((p) => p !== 'build.json' && p !== 'sw.js'), `the server sent ${sent.join(', ')}`);
        check(ms <= GOALS.repeatFirstFrameMs, `first frame after ${ms} ms, over ${GOALS.repeatFirstFrameMs}`);
        await g.close();
      });

      await step('with no network at all the game starts within 1 s and a run plays', async () => {
        if (!firstVisit) t.pending('needs the first visit');
        await main.stop();
        try {
          const g = await game(firstVisit.context);
          await g.open('?scene=Stage1&seed=3&invincible');
          const ms = await firstFrameMs(g);
          const r = await g.until('the run to start', (x) => x.run && x.run.isLive && x, 30000);
          await g.page.waitForTimeout(1000);
          const later = await g.report();
          app.offline = { firstFrameMs: ms };
          check(later.run.gameTime > r.run.gameTime, 'the run clock should move');
          check(ms <= GOALS.repeatFirstFrameMs, `first frame after ${ms} ms, over ${GOALS.repeatFirstFrameMs}`);
          await g.close();
        } finally {
          await main.start();
        }
        await firstVisit.game.close();
      });

      await step('a first visit over "Fast 4G" shows its first frame within 2 s', async () => {
        const g = await game(await context());
        await watchNetwork(g.cdp, FAST_4G);
        await g.open();
        const ms = await firstFrameMs(g);
        app.fast4g = { firstFrameMs: ms };
        check(ms <= GOALS.fastFirstFrameMs, `first frame after ${ms} ms, over ${GOALS.fastFirstFrameMs}`);
        await g.close();
      });

      await step('the browser finds the page installable (manifest, icons, worker)', async () => {
        // Installing is refused in a private window, so this phone keeps a profile.
        const profile = mkdtempSync(join(tmpdir(), 'mirelight-profile-'));
        const c = await chromium.launchPersistentContext(profile, {
          executablePath: t.chromium,
          headless: true, args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
          viewport: { width: t.PHONE.width, height: t.PHONE.height }, deviceScaleFactor: t.PHONE.scale,
          hasTouch: true, isMobile: true,
        }).catch(() => null);
        if (!c) t.pending('no second browser with a profile could start');
        try {
          const page = await c.newPage();
          const cdp = await c.newCDPSession(page);
          await page.goto(main.base());
          await page.waitForFunction(() => window.mirelight.timing.firstFrame || window.mirelight.failed, null, { timeout: 60000 });
          let errors = null;
          for (let i = 0; i < 20; ++i) {
            errors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
            if (!errors.length) break;
            await page.waitForTimeout(500);
          }
          const manifest = await cdp.send('Page.getAppManifest');
          const m = JSON.parse(manifest.data);
          app.installabilityErrors = errors;
          check(errors.length === 0, `installability errors: ${JSON.stringify(errors)}`);
          check(m.display === 'fullscreen' && m.name && m.short_name && m.theme_color && m.background_color,
            `the manifest: ${manifest.data}`);
          const sizes = m.icons.map((i) => `${i.sizes} ${i.purpose}`);
          for (const want of ['192x192 any', '512x512 any', '512x512 maskable'])
            check(sizes.includes(want), `icon ${want} among ${sizes}`);
          const apple = await page.evaluate(() => document.querySelector('link[rel="apple-touch-icon"]').href);
          const png = await page.evaluate(async (u) => {
            const b = await (await fetch(u)).blob();
            const img = await createImageBitmap(b);
            return [b.type, img.width, img.height];
          }, apple);
          check(png[0] === 'image/png' && png[1] === 180 && png[2] === 180, `apple-touch-icon ${png}`);
        } finally {
          await c.close();
          rmSync(profile, { recursive: true, force: true });
        }
      });

      await step('a new build arrives in the background and is used at the next start, never under a running game', async () => {
        const dir = mkdtempSync(join(tmpdir(), 'mirelight-update-'));
        const site = join(dir, 'site');
        cpSync(t.BUILD, site, { recursive: true });
        const host = await ownServer(site);
        const sha = (b) => createHash('sha256').update(b).digest('hex');
        // Another build: the page marked, build.json naming it; `extra`
        // files listed with the hashes they should have, written as given.
        const publish = (label, extra = []) => {
          const list = JSON.parse(readFileSync(join(site, 'build.json'), 'utf8'));
          const page = readFileSync(join(site, 'index.html'), 'utf8')
            .replace(/<meta name="mirelight-test-build"[^>]*>/, '')
            .replace('</head>', `<meta name="mirelight-test-build" content="${label}">\n</head>`);
          writeFileSync(join(site, 'index.html'), page);
          for (const s of ['.br', '.gz']) rmSync(join(site, 'index.html' + s), { force: true });
          list.build = `test-${label}-${Date.now()}`;
          list.files['index.html'] = { sha256: sha(Buffer.from(page)), bytes: Buffer.byteLength(page) };
          for (const e of extra) {
            list.files[e.name] = { sha256: sha(e.listed), bytes: e.listed.length };
            writeFileSync(join(site, e.name), e.served);
          }
          writeFileSync(join(site, 'build.json'), JSON.stringify(list));
          for (const s of ['.br', '.gz']) rmSync(join(site, 'build.json' + s), { force: true });
          return list.build;
        };
        const marked = (g) => g.page.evaluate(() => {
          const m = document.querySelector('meta[name="mirelight-test-build"]');
          return m ? m.content : 'first';
        });
        const lookNow = (g) => g.page.evaluate(() => navigator.serviceWorker.controller.postMessage({ type: 'look-for-update' }));
        try {
          const c = await context();
          const running = await game(c, host);
          await running.open('?scene=Stage1&seed=3&invincible');
          await running.until('the run to start', (x) => x.run && x.run.isLive);
          await untilOffline(running);
          const first = (await offlineState(running.page)).current;
          await running.page.evaluate(() => { window.stillTheSamePage = true; });

          const b = publish('B');
          await lookNow(running);
          await untilState(running, `build ${b} waiting`, (s) => s.next === b);
          const during = await running.report();
          await running.page.waitForTimeout(1000);
          const after = await running.report();
          check(await running.page.evaluate(() => window.stillTheSamePage === true), 'the running page was reloaded');
          check(await marked(running) === 'first', 'the running page changed build');
          check(after.frames > during.frames + 10, 'the run stopped while the new build arrived');
          check((await offlineState(running.page)).current === first, 'the new build took over before the next start');
          await running.close();

          const next = await game(c, host);
          await next.open();
          check(await marked(next) === 'B', `the next start runs build ${await marked(next)}, not B`);
          check((await offlineState(next.page)).current === b, 'build B should be the one in use');

          // A build whose download comes incomplete (a file cut short, as a
          // deploy caught half way serves it) is not kept.
          const whole = Buffer.alloc(20000, 7);
          const broken = publish('C', [{ name: 'extra.0123456789abcdef.bin', listed: whole, served: whole.subarray(0, 5000) }]);
          await lookNow(next);
          await untilState(next, `build ${broken} refused`, (s) => s.failed && s.failed.build === broken);
          const keys = await next.page.evaluate(() => caches.keys());
          check(!keys.some((k) => k.includes(broken)), `the broken build's files were kept: ${keys}`);
          await next.close();
          await host.stop();
          const offline = await game(c, host);
          await offline.open();
          check(await marked(offline) === 'B', `with no network, the start runs ${await marked(offline)}, not B`);
          await offline.close();
        } finally {
          if (host.server.listening) await host.stop();
          rmSync(dir, { recursive: true, force: true });
        }
      });

      await step('a live run keeps the screen awake (taken again when the page shows), the end of the run lets go', async () => {
        const c = await context();
        const g = await game(c);
        // A crowd that ends the run soon.
        await g.open('?scene=Stage1&seed=3&crowd=300&give=21');
        await g.until('the run to start', (x) => x.run && x.run.isLive);
        const lock = () => g.page.evaluate(() => window.mirelight.wakeLock());
        await g.page.waitForFunction(() => window.mirelight.wakeLock().held, null, { timeout: 10000 });
        const setHidden = (hidden) => g.setHidden(hidden);
        await setHidden(true);
        await g.page.waitForTimeout(200);
        const hidden = await lock();
        check(hidden.wanted && !hidden.held, `hidden: ${JSON.stringify(hidden)}`);
        await setHidden(false);
        await g.page.waitForFunction(() => window.mirelight.wakeLock().held, null, { timeout: 5000 });
        // Back on the page the options window holds the run: close it.
        const r = await g.report();
        if (r.options && r.options.shown) {
          const close = await g.target('Close');
          await g.tap(close.x, close.y);
        }
        await g.until('the result panel', (x) => x.result && x.result.shown, 90000, 250);
        await g.page.waitForFunction(() => !window.mirelight.wakeLock().held, null, { timeout: 5000 });
        check(!(await g.report()).platform.keepScreenOn, 'the game still wants the screen awake after the run');
        await g.open('?scene=Home');
        await g.page.waitForTimeout(1000);
        const camp = await lock();
        check(!camp.wanted && !camp.held, `in the camp: ${JSON.stringify(camp)}`);
        app.wakeLock = { live: true, hiddenReleased: true, takenAgain: true, afterRun: false, camp: camp.held };
        await g.close();
      });

      await step('the first tap asks for full screen, the options row turns it off and on', async () => {
        const c = await context();
        const g = await game(c);
        await g.open('?scene=Stage1&seed=3&invincible');
        await g.until('the run to start', (x) => x.run && x.run.isLive);
        const full = () => g.page.evaluate(() => !!document.fullscreenElement);
        await g.page.mouse.click(t.PHONE.width * 0.6, t.PHONE.height * 0.6);
        await g.page.waitForTimeout(300);
        check(!(await full()), 'a mouse click should not ask for full screen');
        await g.tap(t.PHONE.width * 0.6, t.PHONE.height * 0.6);
        await g.page.waitForFunction(() => !!document.fullscreenElement, null, { timeout: 5000 });
        const menu = await g.target('MenuButton');
        await g.tap(menu.x, menu.y);
        const r = await g.until('the options window', (x) => x.options && x.options.shown && x, 5000);
        const rows = r.options.rows.filter((row) => typeof row.value === 'boolean');
        const at = rows.findIndex((row) => row.name === 'Full screen' || row.name === '全画面');
        check(at >= 0 && rows[at].value === true, `a ticked full screen row among ${JSON.stringify(rows)}`);
        await g.shot('options-fullscreen.png');
        // On a phone the list scrolls: drags bring the row into view, and a
        // tap anywhere on the row ticks its box.
        const ratio = r.platform.devicePixelRatio;
        let box = null;
        for (let drags = 0; drags < 8; ++drags) {
          const ui = (await g.report()).ui;
          box = ui.filter((u) => u.name === 'CheckRow')[at];
          if (box && box.reachable && box.visibleRect[3] >= box.rect[3] - 1) break;
          const first = ui.find((u) => u.name === 'SliderRow' || u.name === 'UpDownRow' || u.name === 'CheckRow');
          const x = (first.rect[0] + 20) / ratio, y = t.PHONE.height * 0.7;
          await g.touch('touchStart', x, y);
          for (let i = 1; i <= 5; ++i) await g.touch('touchMove', x, y - i * 20);
          await g.touch('touchEnd', x, y - 100);
          await g.page.waitForTimeout(200);
        }
        check(box && box.reachable, 'the full screen row should scroll into reach');
        const tapBox = () => g.tap((box.rect[0] + box.rect[2] * 0.3) / ratio, (box.rect[1] + box.rect[3] / 2) / ratio);
        await tapBox();
        await g.page.waitForFunction(() => !document.fullscreenElement, null, { timeout: 5000 });
        const off = await g.until('the row to follow', (x) => {
          const row = x.options.rows.filter((y) => typeof y.value === 'boolean')[at];
          return row.value === false && x;
        }, 5000, 100);
        check(off.platform.fullscreen === false, 'the game should know full screen is off');
        await tapBox();
        await g.page.waitForFunction(() => !!document.fullscreenElement, null, { timeout: 5000 });
        await g.close();
      });

      await step('the sound plays through an audio worklet, not the deprecated ScriptProcessorNode', async () => {
        const c = await context();
        const g = await game(c);
        const notes = [];
        g.page.on('console', (m) => notes.push(m.text()));
        await g.open('?scene=Stage1&seed=3&invincible');
        await g.until('the run to start', (x) => x.run && x.run.isLive);
        const held = await g.page.evaluate(() => window.mirelight.audio());
        check(held.output === 'worklet' && held.state === 'suspended' && held.mixedFrames === 0,
          `before a touch nothing is mixed: ${JSON.stringify(held)}`);
        await g.tap(t.PHONE.width * 0.6, t.PHONE.height * 0.6);
        await g.page.waitForTimeout(3000);
        const a = await g.page.evaluate(() => window.mirelight.audio());
        app.audio = a;
        check(a.state === 'running' && a.playedFrames > a.sampleRate, `the worklet plays: ${JSON.stringify(a)}`);
        check(a.peak > 0.01, `the stage's music reaches the output: peak ${a.peak}`);
        check(a.mixedFrames - a.playedFrames <= a.sampleRate * 0.1, `mixed no more than 0.1 s ahead: ${JSON.stringify(a)}`);
        check(!notes.some((n) => /ScriptProcessorNode/.test(n)), `the console says: ${notes.filter((n) => /ScriptProcessor/.test(n))}`);
        await g.close();
      });

      await step('the page never scrolls, zooms or selects', async () => {
        const c = await context();
        const g = await game(c);
        await g.open('?scene=Title');
        const view = () => g.page.evaluate(() => ({
          scale: window.visualViewport ? window.visualViewport.scale : 1, x: window.scrollX, y: window.scrollY,
          selected: String(window.getSelection()), top: document.scrollingElement.scrollTop,
        }));
        const { width: w, height: h } = t.PHONE;
        await g.cdp.send('Input.synthesizePinchGesture', { x: w / 2, y: h / 2, scaleFactor: 2.5, gestureSourceType: 'touch' });
        await g.tap(w / 3, h / 3);
        await g.page.waitForTimeout(80);
        await g.tap(w / 3, h / 3);  // a double tap
        await g.cdp.send('Input.synthesizeScrollGesture', { x: w / 2, y: h / 2, yDistance: -300, gestureSourceType: 'touch' });
        // A long press, as a finger that wants to select or open a menu.
        await g.touch('touchStart', w / 2, h / 2);
        await g.page.waitForTimeout(1200);
        await g.touch('touchEnd', w / 2, h / 2);
        await g.page.keyboard.press('Control+A');
        await g.page.waitForTimeout(300);
        const v = await view();
        check(v.scale === 1 && v.x === 0 && v.y === 0 && v.top === 0 && v.selected === '', `after pinch, taps, drag, press: ${JSON.stringify(v)}`);
        await g.close();
      });
    } finally {
      for (const c of contexts) await c.close().catch(() => {});
      await main.stop().catch(() => {});
    }
    const a = app;
    if (a.slow4g) log(`first visit over Slow 4G: first frame ${a.slow4g.firstFrameMs} ms, ${(a.slow4g.wireBytes / 1e6).toFixed(3)} MB on the wire`);
    if (a.fast4g) log(`first visit over Fast 4G: first frame ${a.fast4g.firstFrameMs} ms`);
    if (a.repeat) log(`repeat visit: first frame ${a.repeat.firstFrameMs} ms, from the server: ${a.repeat.fromServer.join(', ') || 'nothing'}`);
    if (a.offline) log(`no network: first frame ${a.offline.firstFrameMs} ms`);
    if (a.installabilityErrors) log(`installability errors: ${JSON.stringify(a.installabilityErrors)}`);
    if (a.audio) log(`sound: ${a.audio.output} at ${a.audio.sampleRate} Hz, ${a.audio.starvedFrames} of ${a.audio.playedFrames} frames starved`);
  });
}
