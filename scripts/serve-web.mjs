#!/usr/bin/env node
// `make serve-web`: serves the browser build's site (build-web/site/) the way
// a static host should (README: "Putting it on a web host").
//
//   node scripts/serve-web.mjs [--dir build-web/site] [--host 127.0.0.1] [--port 8080]
//
// It listens on 127.0.0.1 unless told otherwise: to play on a phone on the
// same network, pass that machine's address (or 0.0.0.0) as --host.
// - Files of the folder only: nothing above it, no hidden files, no folder
//   listings, and a link (symlink) is followed only to a file inside it.
// - Content-named files (index.<16 hex>.wasm) are cached for good; the rest
//   (index.html, sw.js, build.json, the licences) are checked each time
//   (ETag and Last-Modified, 304 when unchanged).
// - Sent compressed when the browser accepts it (q=0 refuses an encoding):
//   the site's own .br / .gz copies when it has them, otherwise a copy made
//   off the request path (zlib's worker threads) and kept in a cache of
//   bounded size.
// - A file that cannot be read is a 500 for that request; the server goes on.
// Also used by the browser test (tests/web), on a free port.
import { createReadStream, constants as fsc } from 'node:fs';
import * as fsp from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { brotliCompress, constants as zlib, gzip } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.json', '.wasm', '.data', '.webmanifest', '.svg', '.css', '.txt']);
// The site's content names: a file of that name never changes.
const CONTENT_NAMED = /\.[0-9a-f]{16}\.[a-z0-9]+$/;
export const IMMUTABLE = 'public, max-age=31536000, immutable';
export const REVALIDATE = 'no-cache';
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encoding to send: the accepted one with the highest weight (br first
// on a tie), never one weighted 0; null for the file as it is.
export function pickEncoding(header) {
  const weights = new Map();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map((s) => s.trim());
    if (!name) continue;
    let q = 1;
    for (const p of params) if (p.startsWith('q=')) q = Number(p.slice(2));
    weights.set(name, Number.isFinite(q) ? q : 0);
  }
  const weight = (e) => (weights.has(e) ? weights.get(e) : weights.has('*') ? weights.get('*') : 0);
  let best = null, bestQ = 0;
  for (const [e] of ENCODINGS) {
    const q = weight(e);
    if (q > bestQ) [best, bestQ] = [e, q];
  }
  return best;
}

// Compressed copies made by the server, newest use last; at most `limit`
// bytes in all. A copy being made is shared by the requests that wait for it.
export class PackCache {
  constructor(limit) {
    this.limit = limit;
    this.bytes = 0;
    this.entries = new Map();  // key -> Buffer
    this.making = new Map();   // key -> Promise<Buffer>
  }
  get(key, make) {
    const hit = this.entries.get(key);
    if (hit) {
      this.entries.delete(key);
      this.entries.set(key, hit);
      return Promise.resolve(hit);
    }
    if (this.making.has(key)) return this.making.get(key);
    const p = make().then((out) => {
      this.making.delete(key);
      if (out.length <= this.limit / 4) {
        this.entries.set(key, out);
        this.bytes += out.length;
        for (const [k, v] of this.entries) {
          if (this.bytes <= this.limit) break;
          this.entries.delete(k);
          this.bytes -= v.length;
        }
      }
      return out;
    }, (e) => {
      this.making.delete(key);
      throw e;
    });
    this.making.set(key, p);
    return p;
  }
}

const brotli = promisify(brotliCompress);
const gzipAsync = promisify(gzip);
function pack(body, encoding) {
  return encoding === 'br'
    ? brotli(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 9, [zlib.BROTLI_PARAM_SIZE_HINT]: body.length } })
    : gzipAsync(body, { level: 9 });
}

// The regular file of the site at a request path, or null: nothing outside
// the folder (also through links), nothing hidden, no folders.
async function locate(fs, rootReal, pathname) {
  let name;
  try {
    name = decodeURIComponent(pathname);
  } catch {
    return { status: 400 };
  }
  if (name.endsWith('/')) name += 'index.html';
  const parts = name.split('/').filter((p) => p !== '');
  if (parts.some((p) => p.startsWith('.') || p.includes('\0') || p.includes('\\'))) return { status: 404 };
  let real;
  try {
    real = await fs.realpath(join(rootReal, ...parts));
  } catch {
    return { status: 404 };
  }
  if (!real.startsWith(rootReal + sep)) return { status: 404 };
  return { path: real, ext: extname(parts[parts.length - 1] || '') };
}

export function startServer({ dir, host = '127.0.0.1', port = 8080, fs = fsp, packLimit = 64 << 20,
  packBelow = 64 << 20 } = {}) {
  const root = resolve(dir);
  const packs = new PackCache(packLimit);
  const rootReal = fs.realpath(root);

  async function respond(req, res) {
    const plain = (code, text, extra = {}) => {
      res.writeHead(code, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store', ...extra });
      res.end(req.method === 'HEAD' ? undefined : text + '\n');
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return plain(405, 'only GET and HEAD', { Allow: 'GET, HEAD' });
    let url;
    try {
      url = new URL(req.url, 'http://localhost');
    } catch {
      return plain(400, 'bad address');
    }
    const found = await locate(fs, await rootReal, url.pathname);
    if (found.status) return plain(found.status, found.status === 400 ? 'bad address' : 'not found');

    // Opened once and read from that handle, so a file replaced meanwhile
    // (a rebuild) is either the old or the new one, never a mix.
    let handle;
    try {
      handle = await fs.open(found.path, fsc.O_RDONLY);
    } catch (e) {
      return e.code === 'ENOENT' ? plain(404, 'not found') : plain(500, 'cannot read the file');
    }
    try {
      const info = await handle.stat();
      if (!info.isFile()) return plain(404, 'not found');
      const compressible = COMPRESSIBLE.has(found.ext);
      const headers = {
        'Content-Type': TYPES[found.ext] || 'application/octet-stream',
        'Cache-Control': CONTENT_NAMED.test(found.path) ? IMMUTABLE : REVALIDATE,
        'Last-Modified': info.mtime.toUTCString(),
        'X-Content-Type-Options': 'nosniff',
      };
      if (compressible) headers.Vary = 'Accept-Encoding';
      const encoding = compressible && info.size >= 1024 ? pickEncoding(req.headers['accept-encoding']) : null;
      const tag = `${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}`;
      headers.ETag = `"${tag}${encoding ? `-${encoding}` : ''}"`;
      const match = req.headers['if-none-match'];
      if (match && match.split(',').map((s) => s.trim().replace(/^W\//, '')).includes(headers.ETag)) {
        res.writeHead(304, headers);
        return res.end();
      }
      if (encoding) headers['Content-Encoding'] = encoding;

      // The site's own compressed copy, if it is at least as new as the file.
      if (encoding) {
        const suffix = ENCODINGS.find(([e]) => e === encoding)[1];
        let side = null;
        try {
          side = await fs.open(found.path + suffix, fsc.O_RDONLY);
          const s = await side.stat();
          // Whole milliseconds: file systems and copies keep times that finely at best.
          if (s.isFile() && Math.floor(s.mtimeMs) >= Math.floor(info.mtimeMs)) {
            headers['Content-Length'] = s.size;
            return await send(req, res, headers, side, s.size);
          }
        } catch {
          /* no copy of its own: made below */
        } finally {
          if (side) await side.close().catch(() => {});
        }
        if (info.size <= packBelow) {
          const key = `${found.path}\0${tag}\0${encoding}`;
          const body = await packs.get(key, async () => pack(await handle.readFile(), encoding));
          headers['Content-Length'] = body.length;
          res.writeHead(200, headers);
          return res.end(req.method === 'HEAD' ? undefined : body);
        }
        delete headers['Content-Encoding'];  // too big to pack in memory: as it is
        headers.ETag = `"${tag}"`;
      }
      headers['Content-Length'] = info.size;
      return await send(req, res, headers, handle, info.size);
    } finally {
      await handle.close().catch(() => {});
    }
  }

  // Sends a file from an open handle. Up to packBelow bytes it is read whole
  // first, so a read that fails is a 500; a bigger one streams (any size), and
  // a read that fails midway can only cut the connection.
  async function send(req, res, headers, handle, size) {
    if (req.method === 'HEAD' || size === 0) {
      res.writeHead(200, headers);
      return res.end();
    }
    if (size <= packBelow) {
      const body = await handle.readFile();
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      return res.end(body);
    }
    await new Promise((done) => {
      const stream = createReadStream(null, { fd: handle.fd, autoClose: false, start: 0 });
      stream.on('error', (e) => res.destroy(e));
      stream.on('end', done);
      res.on('close', () => {
        stream.destroy();
        done();
      });
      res.writeHead(200, headers);
      stream.pipe(res);
    });
  }

  const server = createServer((req, res) => {
    respond(req, res).catch((e) => {
      if (!res.headersSent) {
        res.writeHead(500, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store' });
        res.end(req.method === 'HEAD' ? undefined : 'cannot read the file\n');
      } else {
        res.destroy(e);
      }
      console.error(`serve-web: ${req.method} ${req.url}: ${e.message}`);
    });
  });
  server.packs = packs;
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ok(server));
  });
}

function option(args, name, fallback) {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const dir = option(args, '--dir', 'build-web/site');
  const host = option(args, '--host', process.env.HOST || '127.0.0.1');
  const port = Number(option(args, '--port', process.env.PORT || '8080'));
  try {
    await fsp.stat(join(dir, 'index.html'));
  } catch {
    console.error(`serve-web: ${dir}/index.html is missing: run make web first`);
    process.exit(1);
  }
  try {
    const server = await startServer({ dir, host, port });
    const a = server.address();
    console.log(`serve-web: http://${a.address.includes(':') ? `[${a.address}]` : a.address}:${a.port}/ (Ctrl+C stops)`);
  } catch (e) {
    console.error(`serve-web: cannot listen on ${host}:${port}: ${e.message}`);
    process.exit(1);
  }
}
