// Runs inside the module before the game starts (emcc --pre-js). It holds
// the browser's side of the platform layer: the save folder kept in the
// browser's storage, sound that starts with the first gesture and stops while
// the page is hidden, the safe-area insets, and the calls the page makes
// (Module.mirelightReport). The game finds the folder at /save
// (engine/platform/PlatformWeb.cpp).

(function () {
  var SAVE = '/save';

  // ---- Saves: /save is the browser's IndexedDB, filled before main runs ----
  // Every copy to the browser's storage ends in an outcome the game hears
  // (WebBackend), so a refused one shows the save notice as on the desktop;
  // a failed copy is tried again, sooner at first, then every half minute.
  // A page that must not write (another tab has the game: web/lifecycle.js)
  // copies nothing.
  var storage = {mounted: false, loaded: false, syncs: 0, busy: false, errors: [], outcomes: [],
                 failing: false, retries: 0, readOnly: false};
  Module.mirelightStorage = storage;
  var again = false, scheduled = false, retryTimer = null, retryDelay = 0;

  function failed(what, err) {
    var text = what + ': ' + (err && (err.message || err.name) ? (err.message || err.name) : String(err));
    storage.errors.push(text);
    if (typeof console !== 'undefined') console.warn('mirelight: ' + text);
  }

  function outcome(ok) {
    storage.outcomes.push(ok);
    storage.failing = !ok;
  }

  // FS.syncfs reports most failures to its callback but throws some (an
  // assertion, a browser that refuses the database): both end up here.
  function sync(populate, done) {
    try {
      FS.syncfs(populate, done);
    } catch (e) {
      done(e);
    }
  }

  function indexedDbAvailable() {
    try {
      return !!(window.indexedDB || window.mozIndexedDB || window.webkitIndexedDB || window.msIndexedDB);
    } catch (e) {
      return false;  // sandboxed pages throw on the very question
    }
  }

  function retryLater() {
    if (retryTimer) return;
    retryDelay = Math.min(retryDelay ? retryDelay * 2 : 2000, 30000);
    retryTimer = setTimeout(function () {
      retryTimer = null;
      storage.retries++;
      Module.mirelightPersist(true);
    }, retryDelay);
  }

  function persistNow() {
    scheduled = false;
    storage.busy = true;
    sync(false, function (err) {
      storage.busy = false;
      if (err) {
        failed('saving', err);
        outcome(false);
        retryLater();
      } else {
        storage.syncs++;
        retryDelay = 0;
        outcome(true);
      }
      if (again) {
        again = false;
        Module.mirelightPersist(true);
      }
    });
  }

  // Called after every write into /save. Writes of one frame share one copy;
  // a write while a copy runs gets another copy once that one is done. `now`
  // (the page being left) starts the copy at once: a hidden page's timers
  // may wait for seconds, or never come.
  Module.mirelightPersist = function (now) {
    if (storage.readOnly) return;
    if (Module.mirelightOnPersist) Module.mirelightOnPersist();
    if (!storage.mounted) {
      // Nowhere to keep it: the player is told, as a refused write would be.
      if (!storage.failing) outcome(false);
      return;
    }
    if (storage.busy) {
      again = true;
      return;
    }
    if (now) {
      persistNow();
      return;
    }
    if (scheduled) return;
    scheduled = true;
    setTimeout(persistNow, 0);
  };

  Module.preRun = Module.preRun || [];
  if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
  Module.preRun.push(function () {
    FS.mkdir(SAVE);
    // Without the browser's storage the game still runs; its saves last as
    // long as the page, and the log says so.
    if (!indexedDbAvailable()) {
      failed('no browser storage for saves', 'IndexedDB is not available');
      return;
    }
    try {
      FS.mount(IDBFS, {}, SAVE);
    } catch (e) {
      failed('no browser storage for saves', e);
      return;
    }
    addRunDependency('mirelight-save');
    sync(true, function (err) {
      if (err) failed('loading the saves', err);
      else storage.loaded = true;
      storage.mounted = !err;
      removeRunDependency('mirelight-save');
    });
  });

  // ---- Sound: browsers keep it off until the player touches the page ----
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  var unlockEvents = ['pointerup', 'touchend', 'mousedown', 'keydown', 'click'];
  var wasPlaying = false;
  function unlock() {
    var ctx = audioContext();
    if (!ctx) return;  // the device is not open yet: keep listening
    if (ctx.state === 'suspended' && !document.hidden) ctx.resume();
    if (ctx.state === 'running' || ctx.state === 'closed') {
      unlockEvents.forEach(function (e) { document.removeEventListener(e, unlock, true); });
    }
  }
  if (typeof document !== 'undefined') {
    unlockEvents.forEach(function (e) { document.addEventListener(e, unlock, true); });
    // A hidden page pauses the game (PlatformWeb.cpp) and its sound.
    document.addEventListener('visibilitychange', function () {
      var ctx = audioContext();
      if (!ctx) return;
      if (document.hidden) {
        wasPlaying = ctx.state === 'running';
        if (wasPlaying) ctx.suspend();
      } else if (wasPlaying) {
        ctx.resume();
      }
    });
  }

  // ---- Safe area: the page's CSS env() insets, in CSS pixels ----
  var probe = null;
  Module.mirelightSafeArea = function () {
    if (typeof document === 'undefined' || !document.body) return [0, 0, 0, 0];
    if (!probe) {
      probe = document.getElementById('mirelight-safe-area');
      if (!probe) {
        probe = document.createElement('div');
        probe.id = 'mirelight-safe-area';
        document.body.appendChild(probe);
      }
      probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
        'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
    }
    var s = getComputedStyle(probe);
    return [parseFloat(s.paddingLeft) || 0, parseFloat(s.paddingTop) || 0,
            parseFloat(s.paddingRight) || 0, parseFloat(s.paddingBottom) || 0];
  };

  // ---- The page's view of the game ----
  Module.mirelightReport = function () {
    if (!Module.calledRun) return null;
    return JSON.parse(UTF8ToString(Module._mirelight_report_json()));
  };
  Module.mirelightClearFrameTimes = function () {
    if (Module.calledRun) Module._mirelight_frame_stats_clear();
  };
})();
