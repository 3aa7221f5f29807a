// Runs inside the module before the game starts (emcc --pre-js). It holds
// the browser's side of the platform layer: the save folder kept in the
// browser's storage, the sound output (an audio worklet) that starts with the
// first gesture and stops while the page is hidden, the safe-area insets, and
// the calls the page makes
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

  // ---- Sound: an audio worklet plays what the game mixes ----
  // The game mixes on this thread (AudioSystem::renderForOutput, through
  // Module.mirelightAudioPump every frame and every few milliseconds
  // between frames) a little ahead of what the worklet has played; the
  // worklet only copies those blocks to the speakers. A browser without
  // audio worklets (or a page that is not secure) keeps SDL's own output.
  var LEAD_SECONDS = 0.05;
  var WORKLET = [
    'class MirelightOutput extends AudioWorkletProcessor {',
    '  constructor() {',
    '    super();',
    '    this.blocks = []; this.at = 0; this.played = 0; this.starved = 0; this.peak = 0; this.quanta = 0;',
    '    this.port.onmessage = (e) => { this.blocks.push(e.data); };',
    '  }',
    '  process(inputs, outputs) {',
    '    const l = outputs[0][0], r = outputs[0][1] || l, n = l.length;',
    '    let i = 0;',
    '    while (i < n && this.blocks.length) {',
    '      const b = this.blocks[0], frames = b.length >> 1, take = Math.min(n - i, frames - this.at);',
    '      for (let k = 0; k < take; ++k) {',
    '        const s = (this.at + k) << 1;',
    '        l[i + k] = b[s]; r[i + k] = b[s + 1];',
    '        const a = Math.abs(b[s]); if (a > this.peak) this.peak = a;',
    '      }',
    '      i += take; this.at += take;',
    '      if (this.at === frames) { this.blocks.shift(); this.at = 0; }',
    '    }',
    '    this.played += i;',
    '    if (i < n) { this.starved += n - i; l.fill(0, i); if (r !== l) r.fill(0, i); }',
    '    if (++this.quanta % 2 === 0) {',
    '      this.port.postMessage({ played: this.played, starved: this.starved, peak: this.peak });',
    '      this.peak = 0;',
    '    }',
    '    return true;',
    '  }',
    '}',
    "registerProcessor('mirelight-output', MirelightOutput);"
  ].join('\n');
  var sound = {ctx: null, node: null, timer: 0, sent: 0, played: 0, starved: 0, peak: 0, failed: null};

  function pump() {
    var node = sound.node, ctx = sound.ctx;
    // Nothing is mixed while the browser holds the sound back (before the
    // first touch, a hidden page): the game's sounds wait, as with SDL's output.
    if (!node || !Module.calledRun || ctx.state !== 'running') return;
    var want = Math.ceil(ctx.sampleRate * LEAD_SECONDS) - (sound.sent - sound.played);
    if (want < 128) return;
    want = Math.min(want, 8192);
    var at = Module._mirelight_audio_render(want) >> 2;
    var block = HEAPF32.slice(at, at + 2 * want);
    node.port.postMessage(block, [block.buffer]);
    sound.sent += want;
  }
  Module.mirelightAudioPump = pump;

  // The game's output (AudioSystem::setOutput): its sample rate, 0 for none.
  Module.mirelightAudioOpen = function (rate) {
    var Ctx = typeof window !== 'undefined' && (window.AudioContext || window.webkitAudioContext);
    if (!Ctx || typeof AudioWorkletNode !== 'function' || !window.isSecureContext) return 0;
    var ctx;
    try {
      ctx = new Ctx({sampleRate: rate, latencyHint: 'interactive'});
    } catch (e) {
      try { ctx = new Ctx({latencyHint: 'interactive'}); } catch (e2) { return 0; }
    }
    if (!ctx.audioWorklet) {
      ctx.close();
      return 0;
    }
    sound.ctx = ctx;
    var url = URL.createObjectURL(new Blob([WORKLET], {type: 'text/javascript'}));
    ctx.audioWorklet.addModule(url).then(function () {
      URL.revokeObjectURL(url);
      if (sound.ctx !== ctx) return;
      var node = new AudioWorkletNode(ctx, 'mirelight-output',
                                      {numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2]});
      node.port.onmessage = function (e) {
        sound.played = e.data.played;
        sound.starved = e.data.starved;
        sound.peak = Math.max(sound.peak, e.data.peak);
      };
      node.connect(ctx.destination);
      sound.node = node;
      pump();
    }, function (e) {
      sound.failed = String((e && e.message) || e);
      console.warn('mirelight: the game plays no sound: ' + sound.failed);
    });
    sound.timer = setInterval(pump, 10);
    return ctx.sampleRate;
  };
  Module.mirelightAudioClose = function () {
    clearInterval(sound.timer);
    if (sound.node) sound.node.disconnect();
    if (sound.ctx) sound.ctx.close();
    sound.ctx = sound.node = null;
  };
  // For the page and its tests: which output plays, and what it has played.
  Module.mirelightAudioState = function () {
    var ctx = audioContext();
    return {output: sound.ctx ? 'worklet' : (ctx ? 'sdl' : 'none'), state: ctx ? ctx.state : 'none',
            sampleRate: ctx ? ctx.sampleRate : 0, mixedFrames: sound.sent, playedFrames: sound.played,
            starvedFrames: sound.starved, peak: sound.peak, failed: sound.failed};
  };

  // ---- Sound: browsers keep it off until the player touches the page ----
  function audioContext() {
    return sound.ctx || (Module.SDL2 && Module.SDL2.audioContext);
  }
  // The earliest of them counts: a finger that goes down and drags is a player too.
  var unlockEvents = ['pointerdown', 'touchstart', 'pointerup', 'touchend', 'mousedown', 'keydown', 'click'];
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
