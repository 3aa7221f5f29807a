// The page as an installed phone app: offline play through the service worker
// (sw.js), full screen on the first touch where the browser allows it (and on
// the game's "Full screen" row), the screen kept awake while a run is live,
// and a page that never scrolls, zooms or selects.
(function () {
  'use strict';
  var mirelight = window.mirelight;
  if (!mirelight) return;

  // ---- offline: the worker keeps the whole build ----
  // Registered once the game shows, so it never competes with the first download.
  var lastLook = 0;
  function lookForUpdate() {
    var c = navigator.serviceWorker && navigator.serviceWorker.controller;
    if (!c || Date.now() - lastLook < 60 * 60 * 1000) return;
    lastLook = Date.now();
    c.postMessage({ type: 'look-for-update' });
  }
  if ('serviceWorker' in navigator && window.isSecureContext) {
    mirelight.on('firstFrame', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('mirelight: no offline copy: ' + e.message);
      });
      lastLook = Date.now();  // the start itself just looked
    });
  }

  // ---- full screen ----
  var root = document.documentElement;
  var fullscreenPending = null;  // true or false while the browser decides
  function fullscreenElement() { return document.fullscreenElement || document.webkitFullscreenElement || null; }
  function canFullscreen() {
    return !!(document.fullscreenEnabled || document.webkitFullscreenEnabled) &&
           !!(root.requestFullscreen || root.webkitRequestFullscreen);
  }
  // An installed app that already runs full screen has nothing to ask for.
  function launchedFullscreen() {
    return !!(window.matchMedia && window.matchMedia('(display-mode: fullscreen)').matches) && !fullscreenElement();
  }
  function isFullscreen() {
    if (fullscreenPending !== null) return fullscreenPending;
    return !!fullscreenElement() || launchedFullscreen();
  }
  // Turning the phone during a run would turn the picture under the thumb:
  // full screen keeps the way the phone is held (upside down still turns).
  function lockOrientation() {
    var o = screen.orientation;
    if (!o || !o.lock) return;
    o.lock(/^portrait/.test(o.type) ? 'portrait' : 'landscape').catch(function () {});
  }
  function setFullscreen(on) {
    if (on === isFullscreen() || !canFullscreen()) return;
    fullscreenPending = on;
    var asked;
    try {
      if (on) asked = (root.requestFullscreen || root.webkitRequestFullscreen).call(root, { navigationUI: 'hide' });
      else asked = (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } catch (e) {
      asked = Promise.reject(e);
    }
    Promise.resolve(asked).then(function () {
      fullscreenPending = null;
      if (on) lockOrientation();
    }, function (e) {
      fullscreenPending = null;
      console.warn('mirelight: full screen ' + (on ? 'refused' : 'could not end') + ': ' + (e && e.message));
    });
  }
  document.addEventListener('fullscreenchange', function () {
    if (!fullscreenElement() && screen.orientation && screen.orientation.unlock) {
      try { screen.orientation.unlock(); } catch (e) { /* not locked */ }
    }
  });
  // The first tap of a finger asks once (a mouse click on a desktop page does
  // not: F11 and the options' row are there); later the row turns it on and off.
  var askedOnce = false;
  function firstTap(e) {
    if (askedOnce || (e.type === 'pointerup' && e.pointerType !== 'touch')) return;
    askedOnce = true;
    document.removeEventListener('pointerup', firstTap, true);
    document.removeEventListener('touchend', firstTap, true);
    if (!isFullscreen()) setFullscreen(true);
  }
  document.addEventListener('pointerup', firstTap, true);
  document.addEventListener('touchend', firstTap, true);

  // ---- the screen stays awake while a run is live ----
  var wantAwake = false, sentinel = null, requesting = false;
  function applyWakeLock() {
    if (!navigator.wakeLock) return;
    // The browser lets go of it while the page is hidden anyway; letting go
    // here too keeps the page's idea of it true.
    if (!wantAwake || document.visibilityState !== 'visible') {
      if (sentinel) sentinel.release().catch(function () {});
      sentinel = null;
      return;
    }
    if (sentinel || requesting) return;
    requesting = true;
    navigator.wakeLock.request('screen').then(function (s) {
      requesting = false;
      sentinel = s;
      // The browser lets go when the page is hidden; taken again on return.
      s.addEventListener('release', function () { if (sentinel === s) sentinel = null; });
      applyWakeLock();  // the wish may have changed meanwhile
    }, function (e) {
      requesting = false;
      console.warn('mirelight: the screen may dim: ' + (e && e.message));
    });
  }
  document.addEventListener('visibilitychange', function () {
    applyWakeLock();
    if (document.visibilityState === 'visible') lookForUpdate();
  });

  mirelight.wakeLock = function () { return { wanted: wantAwake, held: !!sentinel && !sentinel.released }; };
  mirelight.fullscreen = function () { return { available: canFullscreen(), on: isFullscreen() }; };

  // What the game calls (engine/platform/WebBackend.cpp).
  mirelight.extend(function (Module) {
    Module.mirelightKeepAwake = function (on) {
      wantAwake = !!on;
      applyWakeLock();
    };
    Module.mirelightFullscreen = { available: canFullscreen, active: isFullscreen, set: setFullscreen };
  });

  // ---- the page never scrolls, zooms or selects ----
  function stop(e) { if (e.cancelable) e.preventDefault(); }
  // Two fingers on the field are two fingers on the game, not a pinch.
  document.addEventListener('touchmove', stop, { passive: false });
  document.addEventListener('gesturestart', stop, { passive: false });
  document.addEventListener('gesturechange', stop, { passive: false });
  document.addEventListener('dblclick', stop, { passive: false });
  document.addEventListener('selectstart', stop);
  document.addEventListener('contextmenu', stop);
  document.addEventListener('wheel', function (e) { if (e.ctrlKey) stop(e); }, { passive: false });
  document.addEventListener('keydown', function (e) {
    if ((e.ctrlKey || e.metaKey) && /^(\+|-|=|0|a)$/i.test(e.key)) stop(e);
  });
  // A double tap that lands between two touchend events still zooms in some
  // browsers: a second tap within the double-tap time is not a click.
  var lastTouchEnd = 0;
  document.addEventListener('touchend', function (e) {
    var now = Date.now();
    if (now - lastTouchEnd < 300 && e.touches.length === 0) stop(e);
    lastTouchEnd = now;
  }, { passive: false });
})();
