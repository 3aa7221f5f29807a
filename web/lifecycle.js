// The page's side of a game that a phone may stop at any moment.
//
//  - Leaving: when the page is hidden (another app, the home screen, a
//    locked phone), hidden for good (pagehide) or frozen, the game saves its
//    run and coins and the copy to the browser's storage starts at once.
//  - The back gesture: it opens the options window (which pauses a run)
//    instead of leaving; from there it asks before it lets the player go.
//  - One tab: a second tab of the site shows a notice and never writes, so
//    two copies cannot overwrite each other's saves.
//  - Storage: the page asks the browser to keep its storage
//    (navigator.storage.persist) when the game first saves.
//
// index.html loads this file before the game and hands it the Module.
(function () {
  'use strict';

  var state = {
    readOnly: false,        // another tab has the game
    tabLock: 'none',        // 'held', 'refused' or 'none' (a browser without Web Locks)
    persistAsked: 0,
    persistGranted: null,
    leaves: 0,              // times the page was hidden or left
    backs: 0,               // back gestures
    leaveAsked: 0,          // times the page asked before leaving
    leaving: false
  };
  var Module = null;

  // Texts in the game's language once it runs, else the page's.
  function english() {
    try {
      if (Module && Module.calledRun && Module._mirelight_language) return Module._mirelight_language() === 1;
    } catch (e) { /* the game has ended */ }
    return !/^ja\b/i.test(navigator.language || '');
  }

  function running() { return Module && Module.calledRun && !(window.mirelight && window.mirelight.ended); }

  // ---- Notices of the page's own (over the canvas, for fingers) ----
  var css = '.mirelight-notice{position:fixed;left:50%;transform:translateX(-50%);z-index:5;box-sizing:border-box;' +
    'width:min(92vw,520px);padding:14px 18px;border-radius:10px;background:rgba(16,24,32,.94);color:#e8f0d8;' +
    'font:500 16px/1.4 system-ui,sans-serif;text-align:center;box-shadow:0 4px 18px rgba(0,0,0,.5)}' +
    '.mirelight-notice h2{margin:0 0 6px;font-size:19px;color:#f6e27a}' +
    '.mirelight-notice p{margin:0}' +
    '.mirelight-notice .row{display:flex;gap:12px;justify-content:center;margin-top:12px;flex-wrap:wrap}' +
    '.mirelight-notice button{min-width:120px;min-height:48px;padding:0 18px;border:0;border-radius:8px;' +
    'font:600 17px system-ui,sans-serif;background:#f6e27a;color:#101820}' +
    '.mirelight-notice button.quiet{background:#2a3a44;color:#e8f0d8}';
  function addStyle() {
    if (document.getElementById('mirelight-lifecycle-style')) return;
    var s = document.createElement('style');
    s.id = 'mirelight-lifecycle-style';
    s.textContent = css;
    document.head.appendChild(s);
  }
  function notice(id, top) {
    addStyle();
    var el = document.getElementById(id);
    if (!el) {
      el = document.createElement('div');
      el.id = id;
      el.className = 'mirelight-notice';
      document.body.appendChild(el);
    }
    el.style.top = top;
    return el;
  }

  function showTabNotice() {
    var en = english();
    var el = notice('mirelight-tab-notice', 'max(12px, env(safe-area-inset-top, 0px))');
    el.innerHTML = '';
    var h = document.createElement('h2');
    h.textContent = en ? 'The game is open in another tab' : 'ゲームは別のタブで開いています';
    var p = document.createElement('p');
    p.textContent = en ? 'This tab does not save. Play in the other tab, or close it and reload this one.'
      : 'このタブはセーブしません。もう一方のタブで遊ぶか、そちらを閉じてこのタブを読み込み直してください。';
    var small = document.createElement('p');
    small.style.cssText = 'margin-top:8px;font-size:13px;opacity:.75';
    small.textContent = en ? 'Tap to hide this note.' : 'タップでこの表示を消します。';
    el.appendChild(h);
    el.appendChild(p);
    el.appendChild(small);
    el.onclick = function () { el.remove(); };
  }

  // ---- One tab of the game per site ----
  // Decided before the game starts (a run dependency holds main back): a tab
  // that does not get the lock never writes. The lock is held until the page goes.
  function takeTabLock() {
    if (!navigator.locks || !navigator.locks.request) return;
    Module.addRunDependency('mirelight-tab');
    navigator.locks.request('mirelight-save-folder', { ifAvailable: true }, function (lock) {
      if (!lock) {
        state.tabLock = 'refused';
        state.readOnly = true;
        if (Module.mirelightStorage) Module.mirelightStorage.readOnly = true;
        Module.removeRunDependency('mirelight-tab');
        showTabNotice();
        return undefined;
      }
      state.tabLock = 'held';
      Module.removeRunDependency('mirelight-tab');
      return new Promise(function () {});
    }).catch(function () {
      // A browser that refuses the question (a sandboxed frame): one tab is assumed.
      if (state.tabLock === 'none') Module.removeRunDependency('mirelight-tab');
    });
  }

  // ---- Leaving the page ----
  function left(why) {
    if (!running()) return;
    state.leaves++;
    state.lastLeave = why;
    try {
      Module._mirelight_page_visibility(0);  // the game saves its run and coins now
    } catch (e) { return; }
    if (Module.mirelightPersist) Module.mirelightPersist(true);
  }
  function shown() {
    if (!running()) return;
    try { Module._mirelight_page_visibility(1); } catch (e) { /* ended */ }
  }

  // ---- The back gesture ----
  function trapBack() { history.pushState({ mirelight: 'game' }, ''); }

  function askToLeave() {
    state.leaveAsked++;
    var en = english();
    var el = notice('mirelight-leave', '50%');
    el.style.transform = 'translate(-50%, -50%)';
    el.innerHTML = '';
    var h = document.createElement('h2');
    h.textContent = en ? 'Leave the game?' : 'ゲームを終了しますか？';
    var p = document.createElement('p');
    p.textContent = en ? 'Your coins and your run are saved.' : 'コインとランはセーブされています。';
    var row = document.createElement('div');
    row.className = 'row';
    var stay = document.createElement('button');
    stay.id = 'mirelight-leave-stay';
    stay.textContent = en ? 'Keep playing' : '続ける';
    var go = document.createElement('button');
    go.id = 'mirelight-leave-go';
    go.className = 'quiet';
    go.textContent = en ? 'Leave' : '終了する';
    stay.onclick = function () {
      el.remove();
      trapBack();
    };
    go.onclick = function () {
      left('leave');
      state.leaving = true;
      history.back();
      // Nothing to go back to (the game was the first page of the tab): say so.
      setTimeout(function () {
        if (!document.body.contains(el)) return;
        p.textContent = en ? 'The game is saved: you can close this tab.' : 'セーブしました。このタブを閉じてかまいません。';
        row.remove();
      }, 400);
    };
    row.appendChild(stay);
    row.appendChild(go);
    el.appendChild(h);
    el.appendChild(p);
    el.appendChild(row);
    stay.focus();
  }

  function onBack() {
    if (state.leaving) return;
    if (document.getElementById('mirelight-leave')) {
      trapBack();  // asked already: back again keeps the question up
      return;
    }
    state.backs++;
    var r = 0;
    try { r = running() ? Module._mirelight_back() : 0; } catch (e) { r = 0; }
    if (r === 0) askToLeave();
    else trapBack();  // 1: the options window opened; 2: the run cannot pause now
  }

  function attach(m) {
    Module = m;
    Module.preRun = Module.preRun || [];
    if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
    Module.preRun.push(takeTabLock);

    // The first save: ask the browser not to clear the storage when space runs low.
    Module.mirelightOnPersist = function () {
      if (state.persistAsked) return;
      state.persistAsked = 1;
      if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().then(function (granted) { state.persistGranted = granted; },
          function () { state.persistGranted = false; });
      }
    };

    var firstFrame = Module.mirelightFirstFrame;
    Module.mirelightFirstFrame = function () {
      if (firstFrame) firstFrame.apply(this, arguments);
      // From the first frame on, back stays in the game.
      trapBack();
    };
  }

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') left('hidden');
    else shown();
  });
  window.addEventListener('pagehide', function () { left('pagehide'); });
  document.addEventListener('freeze', function () { left('freeze'); });
  window.addEventListener('popstate', onBack);

  window.mirelightLifecycle = { attach: attach, state: state };
})();
