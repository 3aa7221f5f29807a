// The developer flags a page address may carry (?scene=Stage1&seed=3), turned
// into the game's command line. Each value is bound to its flag in one
// argument (--scene=Stage1), so a value can never be read as a flag of its
// own; a flag that takes no value refuses one; the flags that name files or
// folders (--data-dir, --input, --report, --screenshot ...) are refused.
// Parameters the game does not know are left alone (a shared link may carry
// its own), with a line in the console.
(function (root) {
  'use strict';
  // flag -> whether it takes a value
  var FLAGS = {
    scene: true, seed: true, fps: true, lang: true, player: true, stage: true, 'max-game-time': true,
    give: true, crowd: true, invincible: false, 'perf-overlay': false
  };
  // The game's own flags a page may not set.
  var REFUSED = ['headless', 'frames', 'data-dir', 'input', 'screenshot', 'screenshot-frame', 'report', 'window',
                 'safe-area', 'help', 'h'];

  // { args: [...], ignored: [...] } or { error: "..." } for a query string.
  function parse(query) {
    var args = [], ignored = [], seen = {}, error = null;
    new URLSearchParams(query).forEach(function (value, key) {
      if (error) return;
      if (!Object.prototype.hasOwnProperty.call(FLAGS, key)) {
        if (REFUSED.indexOf(key) >= 0 || key.charAt(0) === '-') error = '"' + key + '" cannot be set from the address';
        else ignored.push(key);
        return;
      }
      if (seen[key]) {
        error = '"' + key + '" is given twice';
        return;
      }
      seen[key] = true;
      if (!FLAGS[key]) {
        if (value !== '') error = '"' + key + '" takes no value (got "' + value + '")';
        else args.push('--' + key);
        return;
      }
      if (value === '') error = '"' + key + '" needs a value';
      else args.push('--' + key + '=' + value);
    });
    return error ? { error: error } : { args: args, ignored: ignored };
  }

  root.mirelightFlags = { parse: parse, flags: FLAGS };
})(typeof window !== 'undefined' ? window : globalThis);
