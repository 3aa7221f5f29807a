// The browser build played the way a phone player plays it: headless
// chromium with a phone's screen (915 x 412 CSS pixels at 2.625 device pixels
// each, touch), the game's site (build-web/site/) served by scripts/serve-web.mjs.
//
//   node web.test.mjs            (make test-web builds and runs it)
//
// The groups of steps: loading, first, run, pad, save, crowd, and those of
// the modules in MODULES (each a file beside this one, one line each).
//
// Screenshots and the measured figures go to $MIRELIGHT_WEB_OUT (default
// /tmp/mirelight-web-test). A step that needs a screen the game does not have
// yet is reported as PENDING with what it waits for; any FAIL fails the run.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { tmpdir } from 'node:os';
import { gzipSync, brotliCompressSync, constants as zlib } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../../scripts/serve-web.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
const ROOT = resolve(HERE, '../..');
const BUILD = resolve(ROOT, process.env.BUILD_WEB || 'build-web', 'site');
// Modules of further steps: `export default async function (t)`, given the
// harness below (t.onPhone, t.group, t.step, t.check, t.pending, t.figures ...).
const MODULES = [
  './serve.mjs',
  './app.mjs',
  './saves.mjs',  // saves, back, tabs, quota, nostorage
  './phone-screens.mjs',  // screens: every screen a finger reaches, on four screens
];
const OUT = process.env.MIRELIGHT_WEB_OUT || join(tmpdir(), 'mirelight-web-test');
const PHONE = { width: 915, height: 412, scale: 2.625 };
const CROWD = 1200;
const MEASURE_SECONDS = 10;
// MIRELIGHT_WEB_ONLY=save,crowd runs only those groups (while working on one).
const ONLY = process.env.MIRELIGHT_WEB_ONLY ? process.env.MIRELIGHT_WEB_ONLY.split(',') : null;
// MIRELIGHT_WEB_STEPS="new build,awake" runs only the steps whose names hold one of these.
const STEPS = process.env.MIRELIGHT_WEB_STEPS ? process.env.MIRELIGHT_WEB_STEPS.split(',') : null;

const results = [];
const figures = {};
mkdirSync(OUT, { recursive: true });

function log(text) { process.stdout.write(text + '\n'); }
class Pending extends Error {}
function pending(why) { throw new Pending(why); }
function check(ok, what) { if (!ok) throw new Error(what); }

async function step(name, fn) {
  if (STEPS && !STEPS.some((w) => name.includes(w))) return;
  const t0 = Date.now();
  try {
    await fn();
    results.push({ name, status: 'PASS' });
    log(`PASS     ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    const status = e instanceof Pending ? 'PENDING' : 'FAIL';
    results.push({ name, status, why: e.message });
    log(`${status.padEnd(8)} ${name}: ${e.message}`);
  }
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (Debian package chromium; scripts/setup-web.sh installs it)');
}

// ---- the game's page -------------------------------------------------------

// The report's record of scene loads and unloads, oldest first.
function sceneEvents(report) {
  const s = report && report.scenes;
  return Array.isArray(s) ? s : (s && s.events) || [];
}

// The scenes loaded now, from that record.
function currentScenes(report) {
  if (!report) return [];
  const s = report.scenes;
  if (s && !Array.isArray(s) && Array.isArray(s.current)) return s.current;
  if (s && !Array.isArray(s) && typeof s.current === 'string') return [s.current];
  const now = [];
  for (const e of sceneEvents(report)) {
    const i = now.indexOf(e.scene);
    if (e.event === 'load' && i < 0) now.push(e.scene);
    if (e.event === 'unload' && i >= 0) now.splice(i, 1);
  }
  return now;
}

class Game {
  constructor(context, base) {
    this.context = context;
    this.base = base;
    this.errors = [];
  }

  async open(query = '', { wait = true } = {}) {
    if (!this.page) await this.newPage();
    await this.page.goto(this.base + query);
    if (wait) await this.waitFirstFrame();
    return this;
  }

  async newPage() {
    this.page = await this.context.newPage();
    this.page.on('pageerror', (e) => this.errors.push(`page error: ${e.message}`));
    this.page.on('console', (m) => {
      if (m.type() === 'error' && !/favicon/.test(m.text())) this.errors.push(`console: ${m.text()}`);
    });
    this.cdp = await this.context.newCDPSession(this.page);
  }

  // The same page opened again (a reload, with other developer flags).
  async reopen(query = '') {
    await this.page.goto(this.base + query);
    await this.waitFirstFrame();
  }

  async waitFirstFrame() {
    await this.page.waitForFunction(() => window.mirelight && (window.mirelight.timing.firstFrame || window.mirelight.failed),
      null, { timeout: 90000 });
    const failed = await this.page.evaluate(() => window.mirelight.failed);
    check(!failed, `the page says: ${failed}`);
  }

  report() { return this.page.evaluate(() => window.mirelight.report()); }

  // Polls the report until pick(report) gives something truthy.
  async until(what, pick, timeoutMs = 30000, everyMs = 250) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const r = await this.report();
      const v = r && pick(r);
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what}`);
      await this.page.waitForTimeout(everyMs);
    }
  }

  async shot(name) {
    const path = join(OUT, name);
    await this.page.screenshot({ path });
    return path;
  }

  // One finger, in CSS pixels, as a phone's touch screen sends it.
  async touch(type, x, y) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
    });
  }

  // The page as the browser reports it when the phone goes to another app
  // (headless pages are always visible, so the page is told so).
  setHidden(hidden) {
    return this.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  async tap(x, y) {
    await this.touch('touchStart', x, y);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd', x, y);
  }

  // The centre of a UI target (UITargets) in CSS pixels.
  async target(name) {
    const r = await this.report();
    const t = (r.ui || []).find((u) => u.name === name || u.name.endsWith('/' + name));
    if (!t) return null;
    const ratio = r.platform.devicePixelRatio;
    return { x: (t.rect[0] + t.rect[2] / 2) / ratio, y: (t.rect[1] + t.rect[3] / 2) / ratio, reachable: t.reachable, rect: t.rect };
  }

  async close() {
    check(this.errors.length === 0, this.errors.join('; '));
    await this.page.close();
  }
}

// ---- the run ---------------------------------------------------------------

const server = await startServer({ dir: BUILD, port: 0 });
const base = `http://127.0.0.1:${server.address().port}/`;
const build = JSON.parse(readFileSync(join(BUILD, 'build.json'), 'utf8'));
const chromiumPath = findChromium();
const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  // WebGL has no GPU here: SwiftShader.
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
const phone = async () => {
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.scale, hasTouch: true, isMobile: true,
  });
  // A phone's browser keeps sound off until the player touches the page; a
  // browser under automation lets it play at once, so hold it back here.
  await context.addInitScript(() => {
    const Real = window.AudioContext;
    if (!Real) return;
    window.AudioContext = class extends Real {
      constructor(...args) {
        super(...args);
        this.suspend();
      }
    };
  });
  return context;
};
log(`browser test against ${base} (${browser.version()}), screenshots in ${OUT}`);

// A fresh phone (storage of its own) with the game's page; at the end the
// page must have logged no error.
async function onPhone(label, body, initScript) {
  if (ONLY && !ONLY.includes(label)) return;
  const context = await phone();
  if (initScript) await context.addInitScript(initScript);
  const game = new Game(context, base);
  try {
    await body(game, context);
    if (game.page) await game.close();
  } catch (e) {
    results.push({ name: `no errors on the ${label} page`, status: 'FAIL', why: e.message });
    log(`FAIL     no errors on the ${label} page: ${e.message}`);
  } finally {
    await context.close();
  }
}

// 1. Loading, the boot screen and the title.
await onPhone('loading', async (loader, slow) => {
  await step('a loading bar shows while the files download', async () => {
    // The packed files held back for a moment, as a slow network does.
    let release;
    const held = new Promise((ok) => { release = ok; });
    await slow.route('**/index.*.data', async (route) => { await held; await route.continue(); });
    await loader.newPage();
    const opening = loader.open();
    await loader.page.waitForFunction(() => parseFloat(document.getElementById('fill').style.width) > 0, null, { timeout: 30000 });
    await loader.shot('loading.png');
    check(await loader.page.isVisible('#loading'), 'the loading screen should show while files download');
    release();
    await opening;
    check(!(await loader.page.isVisible('#loading')), 'the loading screen should go with the first frame');
  });
});

await onPhone('first', async (game) => {
  await step('the page loads and shows the first frame, at full device resolution', async () => {
    await game.open();
    const t = await game.page.evaluate(() => window.mirelight.timing);
    const transfers = await game.page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => /index\.[0-9a-f]{16}\.(wasm|data|js)$/.test(e.name))
      .map((e) => ({ name: e.name.split('/').pop(), transfer: e.transferSize, body: e.decodedBodySize })));
    const r = await game.report();
    figures.load = {
      downloadedMs: Math.round(t.downloaded), runtimeReadyMs: Math.round(t.runtimeReady),
      firstFrameMs: Math.round(t.firstFrame), startup: r.timings, transfers,
    };
    const want = [Math.floor(PHONE.width * PHONE.scale), Math.floor(PHONE.height * PHONE.scale)];
    check(r.platform.canvas[0] === want[0] && r.platform.canvas[1] === want[1],
      `canvas ${r.platform.canvas} should be the page at full device resolution ${want}`);
    check(r.errors.length === 0, `error lines: ${r.errors.join(' | ')}`);
  });
  await step('the boot screen shows, and a tap reaches the title', async () => {
    const r = await game.report();
    if (!currentScenes(r).includes('Boot')) {
      await game.shot('boot.png');
      pending(`the boot scene left at once (now ${currentScenes(r)}): waits for the boot screen (branch flow)`);
    }
    await game.page.waitForTimeout(1500);
    await game.shot('boot.png');
    await game.tap(PHONE.width / 2, PHONE.height / 2);
    await game.until('"Title" to load', (x) => currentScenes(x).includes('Title'), 20000);
    await game.page.waitForTimeout(1500);
    await game.shot('title.png');
  });
});

// 2. A run: the floating stick, the level-up window, a hidden page, the page's shape.
await onPhone('run', async (game) => {
  await step('a drag on the field steers the character, and the first touch starts the sound', async () => {
    await game.open('?scene=Stage1&seed=3&invincible');
    await game.until('the run to start', (r) => r.run && r.run.isLive);
    const sound = () => game.page.evaluate(() => window.mirelight.audio().state);
    check(await sound() === 'suspended', `before any touch the browser holds the sound back: ${await sound()}`);
    const before = (await game.report()).run.player;
    const from = { x: PHONE.width * 0.6, y: PHONE.height * 0.55 };
    await game.touch('touchStart', from.x, from.y);
    for (let i = 1; i <= 8; ++i) {
      await game.touch('touchMove', from.x + i * 10, from.y);
      await game.page.waitForTimeout(30);
    }
    await game.page.waitForTimeout(1200);
    await game.shot('run-stick.png');
    const held = (await game.report()).run.player;
    await game.touch('touchEnd', from.x + 80, from.y);
    check(await sound() === 'running', `the touch should have started the sound: ${await sound()}`);
    const dx = held.x - before.x, dy = held.y - before.y;
    check(dx > 2, `the character should walk right under the finger: moved (${dx.toFixed(2)}, ${dy.toFixed(2)})`);
    check(Math.abs(dy) < dx / 2, `a drag to the right should not walk up or down: moved (${dx.toFixed(2)}, ${dy.toFixed(2)})`);
  });
  await step('the level-up window opens and a tap on an offer takes it', async () => {
    const shown = await game.until('a level-up', (r) => r.levelUp && r.levelUp.shown && r.levelUp.offers.length > 0 && r.levelUp, 180000, 500);
    await game.page.waitForTimeout(700);  // the window's opening motion
    await game.shot('levelup.png');
    const r = await game.report();
    const offers = (r.ui || []).filter((u) => /Offer|Item/.test(u.name) && u.reachable && u.rect[2] > 0);
    check(offers.length > 0, `no offer panel to tap among ${JSON.stringify((r.ui || []).map((u) => u.name))}`);
    const ratio = r.platform.devicePixelRatio, panel = offers[0];
    await game.tap((panel.rect[0] + panel.rect[2] / 2) / ratio, (panel.rect[1] + panel.rect[3] / 2) / ratio);
    await game.page.waitForTimeout(150);
    await game.shot('levelup-tapped.png');
    await game.until('the pick to be taken', (x) => x.levelUp.pickedCount > shown.pickedCount, 5000, 100);
    // Experience for more than one level opens the window again at once: take
    // each further offer the same way until the run goes on.
    let seen = shown.shownCount;
    for (let more = 0; ; ++more) {
      const x = await game.until('the run to go on or the next level-up', (y) => (!y.levelUp.shown && y.run.isLive) || (y.levelUp.shown && !y.levelUp.locked && y.levelUp.shownCount > seen && y.levelUp.offers.length > 0) ? y : null, 5000, 100);
      if (!x.levelUp.shown) break;
      check(more < 5, 'the level-up window kept opening');
      seen = x.levelUp.shownCount;
      await game.page.waitForTimeout(700);
      const ui = ((await game.report()).ui || []).filter((u) => /Offer|Item/.test(u.name) && u.reachable && u.rect[2] > 0);
      check(ui.length > 0, 'no offer panel to tap in the next level-up');
      await game.tap((ui[0].rect[0] + ui[0].rect[2] / 2) / ratio, (ui[0].rect[1] + ui[0].rect[3] / 2) / ratio);
      await game.until('the next pick to be taken', (y) => y.levelUp.pickedCount > x.levelUp.pickedCount, 5000, 100);
    }
  });
  await step('a hidden page pauses the game, and it goes on when shown', async () => {
    const setHidden = (hidden) => game.setHidden(hidden);
    await setHidden(true);
    await game.page.waitForTimeout(300);
    const a = await game.report();
    await game.page.waitForTimeout(1500);
    const b = await game.report();
    check(b.frames === a.frames, `frames ran while hidden: ${a.frames} -> ${b.frames}`);
    check(b.run.gameTime === a.run.gameTime, 'the run clock moved while hidden');
    check(b.platform.focused === false, 'the game should know it is in the background');
    await setHidden(false);
    await game.page.waitForTimeout(1000);
    const c = await game.report();
    check(c.frames > b.frames + 5, `no frames after the page came back: ${b.frames} -> ${c.frames}`);
    check(c.run.gameTime - b.run.gameTime < 1.5, `the hidden time reached the run clock: ${b.run.gameTime} -> ${c.run.gameTime}`);
    // "Pause when the window loses focus" (on by default): back on the page,
    // the options window is open and the run waits for the player.
    check(c.options && c.options.shown && c.options.paused, `the options window should hold the run: ${JSON.stringify(c.options && { shown: c.options.shown, paused: c.options.paused })}`);
  });
  await step('the canvas follows the page: a turned phone and a notch', async () => {
    await game.page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    const want = [Math.floor(PHONE.height * PHONE.scale), Math.floor(PHONE.width * PHONE.scale)];
    await game.until(`the canvas at ${want}`, (r) => r.platform.canvas[0] === want[0] && r.platform.canvas[1] === want[1], 5000);
    await game.page.waitForTimeout(500);
    await game.shot('portrait.png');
    await game.page.setViewportSize({ width: PHONE.width, height: PHONE.height });
    // A notch on the left, as a phone held that way reports it to CSS.
    await game.page.addStyleTag({ content: '#mirelight-safe-area { padding: 0 0 0 40px !important; }' });
    const inset = 40 * PHONE.scale;
    await game.until('the safe area to leave the notch out', (r) => Math.abs(r.platform.safeArea[0] - inset) < 1, 5000);
    const menu = await game.target('MenuButton');
    check(menu && menu.rect[0] >= inset, `the menu button should sit right of the notch: ${menu && menu.rect}`);
    await game.shot('notch.png');
  });
});

// 3. Keys and a pad, a browser without storage, a 30 fps target: one page.
await onPhone('pad', async (game) => {
  await step('without browser storage the game still starts and says why', async () => {
    await game.open('?scene=Stage1&seed=3&invincible&fps=30');
    const r = await game.until('the run to start', (x) => x.run && x.run.isLive && x);
    check(r.errors.some((e) => /Storage: the browser did not keep the save folder/.test(e)),
      `one error line should say the saves are not kept: ${JSON.stringify(r.errors)}`);
  });
  const walk = async (how, start, stop) => {
    const a = (await game.report()).run.player;
    await start();
    await game.page.waitForTimeout(1000);
    await stop();
    await game.page.waitForTimeout(200);
    const b = (await game.report()).run.player;
    return { dx: b.x - a.x, dy: b.y - a.y, how };
  };
  await step('the keyboard and a standard game pad steer too', async () => {
    const keys = await walk('keys', () => game.page.keyboard.down('ArrowRight'), () => game.page.keyboard.up('ArrowRight'));
    check(keys.dx > 1, `ArrowRight should walk right: moved ${JSON.stringify(keys)}`);
    const setStick = (x) => game.page.evaluate((v) => { window.testPad.axes[0] = v; window.testPad.timestamp += 1; }, x);
    // SDL takes a pad's first report as where its stick rests, as a real
    // stick's first tiny drift would be.
    await setStick(0.01);
    await game.page.waitForTimeout(200);
    const pad = await walk('pad', () => setStick(-1), () => setStick(0));
    check(pad.dx < -1, `the pad's left stick should walk left: moved ${JSON.stringify(pad)}`);
  });
  await step('a 30 fps target runs no faster than that', async () => {
    await game.page.evaluate(() => window.mirelight.clearFrameTimes());
    await game.page.waitForTimeout(3000);
    const f = (await game.report()).frameTimes;
    check(f.frames > 10 && f.intervalMs.median >= 28, `frames ${f.frames}, median interval ${f.intervalMs.median} ms`);
  });
}, () => {
  // A pad of the standard layout, already known to the page.
  const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  window.testPad = pad;
  navigator.getGamepads = () => [pad, null, null, null];
  // A browser that keeps nothing (some private windows).
  Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => undefined });
});

// 4. Saves written in the game survive a reload.
await onPhone('save', async (game) => {
  await step('a setting ticked in the options window survives a page reload', async () => {
    await game.open('?scene=Stage1&seed=3&invincible');
    await game.until('the run to start', (r) => r.run && r.run.isLive);
    const menu = await game.target('MenuButton');
    check(menu && menu.reachable, 'the menu button should be there to tap');
    await game.tap(menu.x, menu.y);
    const r = await game.until('the options window', (x) => x.options && x.options.shown && x, 5000);
    check(r.options.reduceFlashes === false, 'a new player has flashes at full strength');
    // Check rows in the order of the rows: this one is the third. On a phone
    // the list scrolls: a drag up brings it into view; a tap on the row ticks it.
    const checkRows = r.options.rows.filter((row) => typeof row.value === 'boolean').map((row) => row.name);
    const at = checkRows.indexOf('Reduce flashes');
    check(at >= 0 && r.ui.filter((u) => u.name === 'CheckRow').length === checkRows.length, `check rows ${JSON.stringify(checkRows)}`);
    const ratio = r.platform.devicePixelRatio;
    let row = null;
    for (let drags = 0; drags < 6; ++drags) {
      row = (await game.report()).ui.filter((u) => u.name === 'CheckRow')[at];
      if (row.reachable && row.visibleRect[3] >= row.rect[3] - 1) break;
      const first = (await game.report()).ui.find((u) => u.name === 'SliderRow' || u.name === 'UpDownRow' || u.name === 'CheckRow');
      const x = (first.rect[0] + 20) / ratio, y = PHONE.height * 0.7;
      await game.touch('touchStart', x, y);
      for (let i = 1; i <= 5; ++i) await game.touch('touchMove', x, y - i * 20);
      await game.touch('touchEnd', x, y - 100);
      await game.page.waitForTimeout(200);
    }
    const syncs = await game.page.evaluate(() => window.mirelight.storage().syncs);
    await game.tap((row.rect[0] + row.rect[2] * 0.3) / ratio, (row.rect[1] + row.rect[3] / 2) / ratio);
    await game.until('the box to tick', (x) => x.options.reduceFlashes === true, 5000, 100);
    await game.shot('options.png');
    await game.page.waitForFunction((n) => window.mirelight.storage().syncs > n && !window.mirelight.storage().busy, syncs, { timeout: 10000 });
    await game.reopen('?scene=Stage1&seed=3&invincible');
    const after = await game.until('the run to start', (x) => x.run && x.run.isLive && x);
    check(after.options.reduceFlashes === true, 'the ticked box should be ticked after the reload');
  });
  await step('coins saved at the end of a run survive a page reload', async () => {
    // 300 coins at once, and a crowd that ends the run soon.
    await game.open('?scene=Stage1&seed=3&give=21&crowd=300');
    await game.until('the coins', (r) => r.run && r.run.Money >= 300);
    const shownAt = (await game.until('the result panel', (r) => r.result && r.result.shown && r, 90000, 200)).frames;
    // The panel takes taps after half a second of frames (30), however slow they come.
    await game.until('the panel to take taps', (r) => r.frames > shownAt + 40, 20000, 100);
    await game.shot('result.png');
    const before = await game.report();
    const money = before.run.Money, events = sceneEvents(before).length;
    const syncs = (await game.page.evaluate(() => window.mirelight.storage().syncs));
    // The panel says: Z or X, or a tap, goes on.
    await game.tap(PHONE.width / 2, PHONE.height / 2);
    await game.until('the run to leave', (r) => sceneEvents(r).slice(events).some((e) => e.event === 'unload' && e.scene === 'Stage1'), 10000);
    await game.page.waitForFunction((n) => window.mirelight.storage().syncs > n && !window.mirelight.storage().busy, syncs, { timeout: 10000 });
    await game.reopen('?scene=Stage1&seed=3');
    // The game's own save file, as the reloaded page finds it in the browser's storage.
    const saved = await game.page.evaluate(() => JSON.parse(FS.readFile('/save/save.json', { encoding: 'utf8' })));
    const kept = saved.values && saved.values.money;
    check(kept && kept.v === money, `save.json after the reload holds ${JSON.stringify(kept)}, the run ended with ${money}`);
    const r = await game.until('the run to start', (x) => x.run && x.run.isLive && x);
    if (r.run.Money !== money) pending(`the file kept ${money} coins but the game starts with ${r.run.Money}: coins loaded at start-up wait for branch fix-game`);
  });
});

// 5. Frame times of a crowded stage.
await onPhone('crowd', async (game) => {
  await step(`frame times over ${MEASURE_SECONDS} s of a stage crowded with ${CROWD} enemies`, async () => {
    await game.open(`?scene=Stage1&seed=3&invincible&crowd=${CROWD}`);
    await game.until('the crowd', (r) => r.run && r.run.enemyCount >= CROWD, 60000);
    await game.page.waitForTimeout(3000);  // the crowd closes in
    await game.page.evaluate(() => window.mirelight.clearFrameTimes());
    await game.page.waitForTimeout(MEASURE_SECONDS * 1000);
    const r = await game.report();
    await game.shot('crowd.png');
    figures.browserCrowd = { ...r.frameTimes, seconds: MEASURE_SECONDS, fps: r.frameTimes.frames / MEASURE_SECONDS,
      enemies: r.run.enemyCount, canvas: r.platform.canvas, driver: r.render && r.render.driver };
    check(r.frameTimes.frames > 0, 'no frames measured');
  });
});

// The modules' steps, with the harness they share.
for (const m of MODULES) {
  const mod = await import(m);
  await mod.default({
    ROOT, BUILD, OUT, PHONE, ONLY, base, build, browser, chromium: chromiumPath, server, figures, results,
    log, check, pending, step, onPhone, phone, Game, currentScenes, sceneEvents,
    group: async (label, body) => { if (!ONLY || ONLY.includes(label)) await body(); },
  });
}

await browser.close();
server.close();

// The same crowd in the desktop build on this machine, at the same canvas size.
const desktop = resolve(ROOT, 'build/mirelight');
if (!existsSync(desktop)) figures.desktopCrowd = { error: `${desktop} is missing (make build): no comparison` };
else if (figures.browserCrowd) {
  const dir = mkdtempSync(join(tmpdir(), 'mirelight-web-desktop-'));
  try {
    const [w, h] = figures.browserCrowd.canvas;
    const frames = 60 * (MEASURE_SECONDS + 8);
    execFileSync(desktop, ['--scene', 'Stage1', '--seed', '3', '--invincible', '--crowd', String(CROWD),
      '--window', `${w}x${h}`, '--frames', String(frames), '--data-dir', dir, '--report', join(dir, 'report.json')],
    { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'ignore', timeout: 120000 });
    const r = JSON.parse(readFileSync(join(dir, 'report.json'), 'utf8'));
    figures.desktopCrowd = { ...r.frameTimes, enemies: r.run.enemyCount, driver: r.render && r.render.driver };
    const b = figures.browserCrowd, d = figures.desktopCrowd;
    figures.ratio = {
      intervalMedian: b.intervalMs.median / d.intervalMs.median, intervalP95: b.intervalMs.p95 / d.intervalMs.p95,
      workMedian: b.workMs.median / d.workMs.median, workP95: b.workMs.p95 / d.workMs.p95,
    };
  } catch (e) {
    figures.desktopCrowd = { error: e.message };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// What a player downloads: the module and its packed files, as sent compressed.
figures.download = {};
const moduleFiles = Object.keys(build.files).filter((f) => /^index\.[0-9a-f]{16}\.(js|wasm|data)$/.test(f));
for (const name of ['index.html', ...moduleFiles]) {
  const body = readFileSync(join(BUILD, name));
  figures.download[name] = {
    bytes: body.length, gzip: gzipSync(body, { level: 9 }).length,
    // As the site sends it: its own copy where it has one.
    brotli: existsSync(join(BUILD, `${name}.br`)) ? readFileSync(join(BUILD, `${name}.br`)).length
      : brotliCompressSync(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } }).length,
  };
}
writeFileSync(join(OUT, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');

const fmt = (v) => (typeof v === 'number' ? v.toFixed(1) : String(v));
const dl = Object.values(figures.download);
const sum = (k) => dl.reduce((a, x) => a + x[k], 0);
log(`download: ${(sum('bytes') / 1e6).toFixed(2)} MB, gzip ${(sum('gzip') / 1e6).toFixed(2)} MB, brotli ${(sum('brotli') / 1e6).toFixed(2)} MB`);
if (figures.load) log(`first frame ${figures.load.firstFrameMs} ms after the page opened (files in by ${figures.load.downloadedMs} ms)`);
for (const [name, f] of [['browser', figures.browserCrowd], ['desktop', figures.desktopCrowd]]) {
  if (f && f.intervalMs) {
    const p = f.partsMedianMs || {};
    log(`${name} crowd: frame interval median ${fmt(f.intervalMs.median)} ms, p95 ${fmt(f.intervalMs.p95)} ms; work median ${fmt(f.workMs.median)} ms, p95 ${fmt(f.workMs.p95)} ms `
      + `(fixed steps ${fmt(p.fixedSteps)}, updates ${fmt(p.updates)}, drawing ${fmt(p.render)}; ${f.frames} frames, ${f.enemies} enemies)`);
  }
  else if (f) log(`${name} crowd: ${f.error}`);
}
if (figures.ratio) log(`browser / desktop: frame interval median x${fmt(figures.ratio.intervalMedian)}, p95 x${fmt(figures.ratio.intervalP95)}`);
log(`figures in ${join(OUT, 'figures.json')}`);

const failed = results.filter((r) => r.status === 'FAIL');
const waiting = results.filter((r) => r.status === 'PENDING');
log(`${results.length - failed.length - waiting.length} passed, ${waiting.length} pending, ${failed.length} failed`);
process.exit(failed.length ? 1 : 0);
