#!/usr/bin/env node
// The browser build's site: everything a static host serves, in one folder.
//
//   node scripts/web-site.mjs --build build-web --page web --out build-web/site \
//        [--icons DIR] [--license NAME=FILE ...]
//
// Every file but the few a browser asks for by a fixed name gets a name with
// its content hash (index.1f2e3d4c5b6a7988.wasm), so a host may keep it
// forever and a changed build is fetched once (README: the headers). Writes:
//   index.html            the page (web/index.html) with the hashed names and sizes
//   sw.js                 the service worker (web/sw.js), as it is
//   build.json            this build: its id and every file with its hash and size
//   index.<hash>.js/.wasm/.data, the page's other files, the icons (PNG), the
//   manifest, the font licences
//   <file>.br, <file>.gz  compressed copies for a server that sends them as they are
// Files are written beside the old ones and renamed into place, index.html
// last, so a server never hands out a page whose files are not there yet;
// then what the old build left is removed.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, statSync, utimesSync, writeFileSync }
  from 'node:fs';
import { basename, dirname, extname, join, resolve } from 'node:path';
import { brotliCompressSync, constants as zlib, deflateSync, gzipSync } from 'node:zlib';

const args = process.argv.slice(2);
function option(name, fallback) {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
}
const BUILD = resolve(option('--build', 'build-web'));
const PAGE = resolve(option('--page', 'web'));
const OUT = resolve(option('--out', join(BUILD, 'site')));
const ICONS = option('--icons', null);
const licenses = [];
args.forEach((a, i) => { if (a === '--license' && i + 1 < args.length) licenses.push(args[i + 1]); });

// Fetched by their own names: the page, the worker (a browser checks it for
// updates by that name), the build's list (the worker reads it).
const FIXED = new Set(['index.html', 'sw.js', 'build.json']);
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.data', '.txt', '.svg', '.css']);

function die(text) {
  console.error(`web-site: ${text}`);
  process.exit(1);
}
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
function hashedName(name, bytes) {
  const ext = extname(name);
  return join(dirname(name), `${basename(name, ext)}.${sha256(bytes).slice(0, 16)}${ext}`);
}
// Read by people at a fixed address (the credits name them), never by the game.
const isFixed = (name) => FIXED.has(name) || name.startsWith('licenses/');

// ---- PNG from the icon tool's PAM pictures ---------------------------------

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}
export function pamToPng(pam) {
  const end = pam.indexOf('ENDHDR\n');
  if (end < 0 || pam.subarray(0, 3).toString('latin1') !== 'P7\n') throw new Error('not a PAM picture');
  const header = Object.fromEntries(pam.subarray(3, end).toString('latin1').trim().split('\n')
    .map((l) => l.split(' ')).map(([k, v]) => [k, v]));
  const w = Number(header.WIDTH), h = Number(header.HEIGHT);
  if (header.DEPTH !== '4' || header.MAXVAL !== '255' || !(w > 0 && h > 0)) throw new Error('not an 8-bit RGBA PAM');
  const pixels = pam.subarray(end + 7);
  if (pixels.length !== w * h * 4) throw new Error('a PAM picture of the wrong length');
  // Each row gets filter byte 0 (none): pixel art with long runs packs well as it is.
  const raw = Buffer.alloc(h * (w * 4 + 1));
  for (let y = 0; y < h; ++y) pixels.copy(raw, y * (w * 4 + 1) + 1, y * w * 4, (y + 1) * w * 4);
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA, deflate, no filter set choice, no interlace
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// ---- the files -------------------------------------------------------------

function build() {
  for (const f of ['index.js', 'index.wasm', 'index.data']) if (!existsSync(join(BUILD, f))) die(`${BUILD}/${f} is missing`);
  const template = join(PAGE, 'index.html');
  if (!existsSync(template)) die(`${template} is missing`);
  // name as the page knows it -> bytes
  const files = new Map();
  for (const f of ['index.js', 'index.wasm', 'index.data']) files.set(f, readFileSync(join(BUILD, f)));
  for (const f of readdirSync(PAGE).sort()) {
    if (f === 'index.html' || f.startsWith('.') || !statSync(join(PAGE, f)).isFile()) continue;
    files.set(f, readFileSync(join(PAGE, f)));
  }
  const icons = [];
  if (ICONS) {
    const list = JSON.parse(readFileSync(join(ICONS, 'icons.json'), 'utf8'));
    for (const icon of list) {
      files.set(`${icon.file}.png`, pamToPng(readFileSync(join(ICONS, `${icon.file}.pam`))));
      icons.push(icon);
    }
  }
  for (const l of licenses) {
    const [name, path] = l.split('=');
    files.set(`licenses/${name}`, readFileSync(path));
  }

  // Content names. The manifest names icons, so it is made after them.
  const names = new Map();
  for (const [f, bytes] of files) names.set(f, isFixed(f) ? f : hashedName(f, bytes));
  if (icons.length) {
    const manifest = {
      name: 'Mirelight',
      short_name: 'Mirelight',
      id: './',
      start_url: './',
      scope: './',
      display: 'fullscreen',
      background_color: '#101820',
      theme_color: '#101820',
      icons: icons.filter((i) => i.purpose !== 'apple-touch').map((i) => ({
        src: names.get(`${i.file}.png`), sizes: `${i.size}x${i.size}`, type: 'image/png', purpose: i.purpose,
      })),
    };
    const bytes = Buffer.from(JSON.stringify(manifest, null, 1) + '\n');
    files.set('manifest.webmanifest', bytes);
    names.set('manifest.webmanifest', hashedName('manifest.webmanifest', bytes));
  }

  // The page: each file it names in quotes ("index.js") gets its content
  // name, and the build's facts go into its #mirelight-build block.
  let page = readFileSync(template, 'utf8');
  for (const [f, hashed] of names) page = page.split(`"${f}"`).join(`"${hashed}"`);
  const id = sha256(Buffer.concat([...files.values(), Buffer.from(page)])).slice(0, 16);
  const facts = {
    build: id, js: names.get('index.js'), wasm: names.get('index.wasm'), data: names.get('index.data'),
    wasmBytes: files.get('index.wasm').length, dataBytes: files.get('index.data').length,
  };
  const block = /(<script id="mirelight-build" type="application\/json">)[^<]*(<\/script>)/;
  if (!block.test(page)) die(`${template} has no <script id="mirelight-build" type="application/json"> block`);
  page = page.replace(block, `$1${JSON.stringify(facts)}$2`);

  const site = new Map();  // site path -> bytes
  for (const [f, bytes] of files) if (!FIXED.has(f)) site.set(names.get(f), bytes);  // licences keep their names
  if (files.has('sw.js')) site.set('sw.js', files.get('sw.js'));
  site.set('index.html', Buffer.from(page));
  const list = {};
  for (const [f, bytes] of [...site].sort()) list[f] = { sha256: sha256(bytes), bytes: bytes.length };
  site.set('build.json', Buffer.from(JSON.stringify({ build: id, files: list }, null, 1) + '\n'));
  return { site, id };
}

function write({ site, id }) {
  mkdirSync(OUT, { recursive: true });
  const keep = new Set();
  const put = (path, bytes) => {
    keep.add(path);
    const at = join(OUT, path);
    if (existsSync(at) && readFileSync(at).equals(bytes)) return;  // a server's ETag stays as it was
    mkdirSync(dirname(at), { recursive: true });
    writeFileSync(`${at}.tmp`, bytes);
    renameSync(`${at}.tmp`, at);
  };
  const compressed = (path, bytes) => {
    if (!COMPRESSIBLE.has(extname(path)) || bytes.length < 1024) return;
    const br = brotliCompressSync(bytes, { params: {
      [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY, [zlib.BROTLI_PARAM_LGWIN]: 24,
      [zlib.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
    const gz = gzipSync(bytes, { level: 9 });
    const file = statSync(join(OUT, path));
    for (const [suffix, copy] of [['.br', br], ['.gz', gz]]) {
      if (copy.length >= bytes.length) continue;
      put(path + suffix, copy);
      // A server sends a copy only when it is at least as new as its file
      // (a hundredth of a second later: times keep milliseconds at best).
      utimesSync(join(OUT, path + suffix), file.atime, new Date(file.mtimeMs + 10));
    }
  };
  // index.html last: until then the old page and its files stand.
  const order = [...site.keys()].filter((p) => p !== 'index.html').concat('index.html');
  // The compressed copies after their file: a server sends a copy only when
  // it is at least as new as the file.
  for (const path of order) {
    put(path, site.get(path));
    compressed(path, site.get(path));
  }
  const sweep = (dir, rel) => {
    for (const f of readdirSync(dir)) {
      const path = rel ? `${rel}/${f}` : f;
      if (statSync(join(dir, f)).isDirectory()) {
        sweep(join(dir, f), path);
        if (!readdirSync(join(dir, f)).length) rmSync(join(dir, f), { recursive: true });
      } else if (!keep.has(path)) {
        rmSync(join(dir, f));
      }
    }
  };
  sweep(OUT, '');
  const sizes = [...site.values()].reduce((a, b) => a + b.length, 0);
  console.log(`web-site: build ${id}, ${site.size} files (${(sizes / 1e6).toFixed(2)} MB) in ${OUT}`);
}

if (process.argv[1] && resolve(process.argv[1]) === resolve(new URL(import.meta.url).pathname)) write(build());
