// Every screen a finger reaches, on the four screens the game is judged on:
// two phones held sideways (915 x 412 at 2.625, 667 x 375 at 2), one
// upright (412 x 915 at 2.625) and a tablet (1180 x 820 at 2). On each:
//  - every control the page says a finger can press (report().ui) is at
//    least 48 x 48 CSS pixels, and every text drawn (report().uiTexts) at
//    least 12 CSS pixels high; neither leaves the safe area;
//  - the field, the camp and the title's stage show no bare band (a row of
//    the screenshot all in the camera's backdrop colour);
//  - no enemy is first seen inside the view (the spawner's count of spawns
//    that stood in the camera's view as they came).
// One of web.test.mjs's modules: it gets the harness (browser, base, Game, step, check, log, OUT, ONLY).
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

export const VIEWPORTS = [
  { name: 'phone-915x412', width: 915, height: 412, scale: 2.625 },
  { name: 'phone-667x375', width: 667, height: 375, scale: 2 },
  { name: 'phone-412x915', width: 412, height: 915, scale: 2.625 },
  { name: 'tablet-1180x820', width: 1180, height: 820, scale: 2 },
];

const MIN_TARGET = 47.5;  // CSS pixels, the rounding of a 48-unit control allowed for
const MIN_TEXT = 11.5;

// What the page shows now against the rules; a list of what breaks them.
export function screenIssues(r) {
  const out = [];
  const d = r.platform.devicePixelRatio;
  const [sx, sy, sw, sh] = r.platform.safeArea;
  const inside = ([x, y, w, h]) => x >= sx - 1.5 && y >= sy - 1.5 && x + w <= sx + sw + 1.5 && y + h <= sy + sh + 1.5;
  const css = ([x, y, w, h]) => `${(w / d).toFixed(0)}x${(h / d).toFixed(0)} css at ${(x / d).toFixed(0)},${(y / d).toFixed(0)}`;
  for (const t of r.ui || []) {
    if (t.visible === false) continue;  // scrolled out of its list
    if (t.rect[2] / d < MIN_TARGET || t.rect[3] / d < MIN_TARGET) out.push(`target ${t.name} is ${css(t.rect)}`);
    if (!inside(t.visibleRect || t.rect)) out.push(`target ${t.name} leaves the safe area: ${css(t.visibleRect || t.rect)}`);
  }
  for (const t of r.uiTexts || []) {
    if (!t.visible) continue;
    if (t.fontPx / d < MIN_TEXT) out.push(`text ${t.name} "${t.text}" is ${(t.fontPx / d).toFixed(1)} css px high`);
    if (!t.fits) out.push(`text ${t.name} "${t.text}" does not fit its box`);
    if (!inside(t.visibleRect)) out.push(`text ${t.name} "${t.text}" leaves the safe area: ${css(t.visibleRect)}`);
  }
  return out;
}

// ---- a PNG's pixels (8-bit RGB or RGBA, not interlaced: what chromium writes) ----
function decodePng(buf) {
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), type = buf.toString('ascii', at + 4, at + 8);
    const data = buf.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      channels = data[9] === 6 ? 4 : data[9] === 2 ? 3 : 0;
      if (data[8] !== 8 || !channels || data[12] !== 0) throw new Error('an unexpected PNG kind');
    } else if (type === 'IDAT') idat.push(data);
    at += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels, px = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const f = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = px.subarray(y * stride, (y + 1) * stride), up = y ? px.subarray((y - 1) * stride, y * stride) : null;
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0, b = up ? up[i] : 0, c = up && i >= channels ? up[i - channels] : 0;
      let v = line[i];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = v & 255;
    }
  }
  return { width, height, channels, px };
}

// The first row (from the top) that is almost all the backdrop colour, or -1.
export function bareRow(png, rgb) {
  const { width, height, channels, px } = decodePng(png);
  for (let y = 0; y < height; ++y) {
    let bare = 0;
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * channels;
      if (Math.abs(px[i] - rgb[0]) <= 6 && Math.abs(px[i + 1] - rgb[1]) <= 6 && Math.abs(px[i + 2] - rgb[2]) <= 6) ++bare;
    }
    if (bare > width * 0.97) return y;
  }
  return -1;
}

export default async function phoneScreens({ browser, base, Game, step, check, log, OUT, ONLY }) {
  if (ONLY && !ONLY.includes('screens')) return;
  const figures = {};
  for (const vp of VIEWPORTS) {
    const context = await browser.newContext({
      viewport: { width: vp.width, height: vp.height }, deviceScaleFactor: vp.scale, hasTouch: true, isMobile: true,
    });
    const game = new Game(context, base);
    const seen = [];
    const shot = (name) => game.shot(`screens-${vp.name}-${name}.png`);
    // The rules on what shows; a picture of it for a person to look at.
    // Windows open with a motion (offers slide in): it must settle within a
    // few seconds, however slowly the page's frames come.
    const rules = async (name) => {
      let r = null, issues = [];
      for (const end = Date.now() + 4000; ;) {
        await game.page.waitForTimeout(300);
        r = await game.report();
        issues = screenIssues(r);
        if (!issues.length || Date.now() > end) break;
      }
      await shot(name);
      seen.push(name);
      check(issues.length === 0, `${name}:\n  ${issues.join('\n  ')}`);
      return r;
    };
    const tapTarget = async (name) => {
      const t = await game.until(`${name} to tap`, (r) => {
        const u = (r.ui || []).find((x) => (x.name === name || x.name.endsWith('/' + name)) && x.reachable);
        return u ? { x: (u.rect[0] + u.rect[2] / 2) / r.platform.devicePixelRatio, y: (u.rect[1] + u.rect[3] / 2) / r.platform.devicePixelRatio } : null;
      }, 10000, 150);
      await game.tap(t.x, t.y);
      await game.page.waitForTimeout(250);
    };
    const noBareBand = async (name) => {
      const r = await game.report();
      const row = bareRow(await game.page.screenshot(), r.screen.backdrop);
      check(row < 0, `${name}: a bare band of the backdrop ${r.screen.backdrop} at row ${row}`);
    };
    try {
      await step(`${vp.name}: boot, title and its windows by touch`, async () => {
        await game.open();
        await rules('boot');
        await game.tap(vp.width / 2, vp.height / 2);
        await game.until('the title', (r) => r.title, 20000);
        await game.page.waitForTimeout(1200);
        await rules('title');
        await noBareBand('title');
        await tapTarget('OptionButton');
        const o = await rules('title-options');
        check(o.options.pause.buttons.length === 0, `the title's options offer no way on: ${JSON.stringify(o.options.pause)}`);
        await tapTarget('Close');
        await tapTarget('SpecialThanksButton');
        await rules('title-special-thanks');
        await tapTarget('CloseButton');
        await tapTarget('FeedbackButton');
        await rules('title-link-check');
        await tapTarget('CancelButton');
        const r = await game.report();
        check(!(r.ui || []).some((u) => u.name === 'ExitButton'), 'a page cannot close itself: no Exit on the title');
      });
      await step(`${vp.name}: the camp, its options and its shop by touch`, async () => {
        await tapTarget('StartButton');
        await game.until('the camp', (r) => r.hub, 20000);
        await game.page.waitForTimeout(1000);
        await rules('camp');
        await noBareBand('camp');
        await tapTarget('MenuButton');
        const o = await rules('camp-options');
        check(JSON.stringify(o.options.pause.buttons) === '["title"]', `the camp's window offers Back to the title, no Quit: ${JSON.stringify(o.options.pause)}`);
        await tapTarget('Close');
        // Walk to the stall with the floating stick, round the fire's plaza:
        // left, down to the counter's front, left again onto it.
        const from = { x: vp.width * 0.5, y: vp.height * 0.6 };
        await game.touch('touchStart', from.x, from.y);
        // (The first leg stops early: the character walks on a little while
        // the page is asked, and a barrel stands beside the stall.)
        const legs = [
          { dx: -60, dy: 0, done: (r) => r.run.player.x <= -7.5 },
          { dx: 0, dy: 60, done: (r) => r.run.player.y <= -2.2 },
          { dx: -60, dy: 0, done: (r) => r.hub.onShop },
        ];
        for (const [n, leg] of legs.entries()) {
          for (let i = 1; i <= 4; ++i) await game.touch('touchMove', from.x + (leg.dx * i) / 4, from.y + (leg.dy * i) / 4);
          try {
            await game.until('the walk to the stall', leg.done, 15000, 50);
          } catch (e) {
            const r = await game.report();
            throw new Error(`${e.message} (leg ${n}, the character at ${JSON.stringify(r.run.player)})`);
          }
          await game.touch('touchMove', from.x, from.y);
        }
        await game.touch('touchEnd', from.x, from.y);
        await tapTarget('EnterButton');
        await game.until('the shop', (r) => r.hub.shop && r.hub.shop.open, 5000);
        await rules('shop');
        await tapTarget('CancelButton');
      });
      await step(`${vp.name}: the gallery and its lock panel`, async () => {
        await game.open('?scene=EventViewerUI');
        await game.page.waitForTimeout(800);
        await rules('gallery');
        await tapTarget('EventViewerEntry');
        await rules('gallery-lock');
      });
      await step(`${vp.name}: a run: its display, no enemy in plain sight, no bare band`, async () => {
        await game.open('?scene=Stage1&seed=3&invincible');
        await game.until('the run to start', (r) => r.run && r.run.isLive);
        await game.page.waitForTimeout(8000);
        await rules('run');
        await noBareBand('run');
        const r = await game.report();
        figures[vp.name] = { spawns: r.spawner.placed, inView: r.spawner.placedInView, spawnHalfExtents: r.spawner.spawnHalfExtents };
        check(r.spawner.placed > 10, `enemies should have come: ${r.spawner.placed}`);
        check(r.spawner.placedInView === 0, `${r.spawner.placedInView} of ${r.spawner.placed} enemies came inside the view`);
      });
      await step(`${vp.name}: the level-up window`, async () => {
        await game.until('a level-up', (r) => r.levelUp && r.levelUp.shown && r.levelUp.offers.length > 0, 120000, 300);
        await game.page.waitForTimeout(500);
        await rules('levelup');
        const r = await game.report();
        const offer = (r.ui || []).find((u) => /Offer/.test(u.name) && u.reachable);
        check(offer, 'an offer to tap');
        const d = r.platform.devicePixelRatio;
        await game.tap((offer.rect[0] + offer.rect[2] / 2) / d, (offer.rect[1] + offer.rect[3] / 2) / d);
        await game.until('the run to go on', (x) => !x.levelUp.shown || x.levelUp.pickedCount > r.levelUp.pickedCount, 5000, 100);
      });
      await step(`${vp.name}: the pause menu, giving up and the result`, async () => {
        // Level-ups keep coming in a run: each is taken (an offer tapped)
        // until the menu button opens the options.
        for (let tries = 0; ; ++tries) {
          check(tries < 8, 'the options window did not open');
          const r = await game.until('the run or a level-up', (x) => ((x.run.isLive && !x.levelUp.shown) || (x.levelUp.shown && !x.levelUp.locked)) && x, 20000, 100);
          if (r.levelUp.shown) {
            await game.page.waitForTimeout(700);
            await tapTarget('RunUi/OfferPanel');
            continue;
          }
          await tapTarget('MenuButton');
          const after = await game.until('the options or a level-up', (x) => (x.options.shown || x.levelUp.shown) && x, 5000, 100);
          if (after.options.shown) break;
        }
        const o = await rules('pause');
        check(JSON.stringify(o.options.pause.buttons) === '["resume","giveUp"]', `a run's window offers Resume and Give up, no Quit: ${JSON.stringify(o.options.pause)}`);
        await tapTarget('GiveUpButton');
        await rules('give-up-question');
        await tapTarget('YesButton');
        await game.until('the result', (r) => r.result && r.result.shown, 10000, 200);
        const r = await rules('result');
        check(r.result.title === 'lose', `giving up is a loss: ${r.result.title}`);
      });
      await step(`${vp.name}: the intro card, the credits and an event`, async () => {
        await game.open('?scene=ending');
        await rules('intro-card');
        await game.open('?scene=ending2');
        await game.page.waitForTimeout(3000);
        await rules('credits');
        await game.open('?scene=1_1_n');
        await game.page.waitForTimeout(1500);
        await rules('event');
      });
    } finally {
      log(`${vp.name}: looked at ${seen.join(', ')} (pictures screens-${vp.name}-*.png in ${OUT})`);
      await context.close();
    }
  }
  writeFileSync(join(OUT, 'screens.json'), JSON.stringify(figures, null, 2) + '\n');
}
