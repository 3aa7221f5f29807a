// Saves on a phone's browser: a page closed in the middle of a run and opened
// again, the back gesture, a second tab of the game, a browser storage that
// refuses writes or is not there. One of web.test.mjs's modules (groups saves,
// back, tabs, quota, nostorage).

export default async function savesChecks({ onPhone, step, check, Game, PHONE }) {
  const storage = (game) => game.page.evaluate(() => window.mirelight.storage());
  const lifecycle = (game) => game.page.evaluate(() => window.mirelightLifecycle && window.mirelightLifecycle.state);

  await onPhone('saves', async (game, context) => {
    await step('a page closed in the middle of a run opens again with its coins and the run', async () => {
      await game.open('?scene=Stage1&seed=3&give=21&invincible');
      await game.until('the run and its 300 coins', (r) => r.run && r.run.isLive && r.run.Money >= 300, 30000);
      await game.page.waitForTimeout(2500);
      const before = await game.report();
      const money = before.run.Money, clock = before.run.gameTime;
      const life = await lifecycle(game);
      check(life.persistAsked === 1, 'the page should ask the browser to keep its storage at the first save');
      check(before.resume.recording, 'the run should be kept in the save');
      // The player swipes the page away: hidden, then gone.
      await game.page.close({ runBeforeUnload: true });
      game.page = null;

      const again = new Game(context, game.base);
      await again.open('?scene=Title');
      const r = await again.until('the offer of the run', (x) => x.resume && x.resume.offered && x.title && x, 20000);
      check(r.title.moneyLoaded === money, `the title should start with the run's ${money} coins, it has ${r.title.moneyLoaded}`);
      // The page saves once more as it goes, a few frames after the clock was read.
      check(clock - r.resume.clock <= 10 && r.resume.clock <= clock + 1, `the safe point (${r.resume.clock} s) should be at most 10 s before the page went (${clock} s)`);
      await again.page.waitForTimeout(800);
      await again.shot('title-continue.png');
      const button = await again.target('ContinueButton');
      check(button && button.reachable, 'the title should offer "Continue the run" to a finger');
      await again.tap(button.x, button.y);
      const on = await again.until('the run to go on', (x) => x.run && x.run.resumed && x.run.isLive && x, 20000);
      check(on.run.gameTime >= r.resume.clock, `the run should go on from its safe point: clock ${on.run.gameTime}`);
      check(on.run.Money === money, `coins after continuing: ${on.run.Money}, before leaving ${money}: none lost, none twice`);
      await again.page.waitForTimeout(800);
      await again.shot('run-continued.png');
      await again.close();
    });
  });

  await onPhone('back', async (game) => {
    await step('the back gesture opens the options window, and leaving from there asks first', async () => {
      await game.open('?scene=Stage1&seed=3&invincible');
      await game.until('the run', (r) => r.run && r.run.isLive);
      await game.tap(PHONE.width * 0.7, PHONE.height * 0.6);  // a player's first touch
      const url = game.page.url();
      await game.page.evaluate(() => history.back());
      await game.until('the options window', (r) => r.options && r.options.shown && r.options.paused, 5000, 100);
      check(game.page.url() === url, `the page should stay: ${game.page.url()}`);
      await game.page.evaluate(() => history.back());
      await game.page.waitForSelector('#mirelight-leave', { timeout: 5000 });
      await game.shot('leave-ask.png');
      check((await game.report()).options.shown, 'the options window stays under the question');
      await game.page.click('#mirelight-leave-stay');
      check(!(await game.page.$('#mirelight-leave')), 'keep playing should close the question');
      check(game.page.url() === url, 'and stay on the page');
      await game.page.evaluate(() => history.back());
      await game.page.waitForSelector('#mirelight-leave', { timeout: 5000 });
      const left = (await lifecycle(game)).leaves;
      await game.page.click('#mirelight-leave-go');
      await game.page.waitForURL((u) => u.toString() !== url, { timeout: 5000 });
      check(left >= 0, 'the page went back to where the player came from');
    });
  });

  await onPhone('tabs', async (game, context) => {
    await step('a second tab of the game shows a notice and does not write', async () => {
      await game.open('?scene=Stage1&seed=3&invincible');
      await game.until('the run', (r) => r.run && r.run.isLive);
      const second = new Game(context, game.base);
      await second.open('?scene=Stage1&seed=3&invincible');
      await second.page.waitForSelector('#mirelight-tab-notice', { timeout: 10000 });
      await second.shot('second-tab.png');
      const life = await lifecycle(second);
      check(life.readOnly && life.tabLock === 'refused', `the second tab should not hold the lock: ${JSON.stringify(life)}`);
      // Both runs save every few seconds: only the first tab copies anything.
      await second.page.waitForTimeout(7000);
      const s2 = await storage(second), s1 = await storage(game);
      check(s2.readOnly && s2.syncs === 0, `the second tab copied ${s2.syncs} times`);
      check(!s1.readOnly && s1.syncs > 0, `the first tab should save as ever: ${s1.syncs} copies`);
      check(!(await game.page.$('#mirelight-tab-notice')), 'the first tab shows no notice');
      await second.close();
    });
  });

  await onPhone('quota', async (game) => {
    await step('storage that refuses writes shows the save notice once and is tried again', async () => {
      await game.open('?scene=Stage1&seed=3&invincible');
      await game.until('the run', (r) => r.run && r.run.isLive);
      await game.page.waitForFunction(() => window.mirelight.storage().syncs > 0 && !window.mirelight.storage().busy, null, { timeout: 20000 });
      await game.page.evaluate(() => { window.refuseWrites = true; });  // the storage is full from here on
      const r = await game.until('the save notice', (x) => x.storage && x.storage.showing && x, 20000, 100);
      await game.shot('save-notice.png');
      check(r.storage.noticesShown === 1, `notices shown: ${r.storage.noticesShown}`);
      await game.page.waitForFunction(() => window.mirelight.storage().retries >= 2, null, { timeout: 20000 });
      const still = await game.report();
      check(still.storage.noticesShown === 1 && still.storage.failedWrites >= 2,
        `while it keeps failing the notice is not shown again: ${JSON.stringify(still.storage)}`);
      await game.page.evaluate(() => { window.refuseWrites = false; });
      const ok = await game.until('a copy that goes through', (x) => x.storage && !x.storage.failing && x, 40000, 250);
      check(ok.storage.noticesShown === 1, 'the notice came once for the whole run of failures');
      check((await storage(game)).failing === false, 'the browser holds the saves again');
    });
  }, () => {
    // A full storage: every write the browser is asked for is refused while
    // the page says so.
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.refuseWrites) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });

  await onPhone('nostorage', async (game) => {
    await step('a browser without storage shows the save notice once', async () => {
      await game.open('?scene=Stage1&seed=3&invincible');
      const r = await game.until('the save notice', (x) => x.run && x.run.isLive && x.storage && x.storage.noticesShown > 0 && x, 20000);
      await game.page.waitForTimeout(6000);  // the next safe point
      const later = await game.report();
      check(later.storage.noticesShown === 1, `notices: ${later.storage.noticesShown}`);
      check(r.errors.some((e) => /Storage: the browser did not keep the save folder/.test(e)), 'and the log says why');
    });
  }, () => {
    Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => undefined });
  });
}
