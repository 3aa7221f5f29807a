#!/usr/bin/env node
// `make serve-web`: serves the browser build (build-web/) to a browser.
//
//   node scripts/serve-web.mjs [--dir build-web] [--host 127.0.0.1] [--port 8080]
//
// It listens on 127.0.0.1 unless told otherwise: to play on a phone on the
// same network, pass that machine's address (or 0.0.0.0) as --host. Only the
// page's own files are served (the "site" list of the build's files.json),
// never the rest of the build folder; they are sent compressed when the
// browser accepts it. Also used by the browser test (tests/web), on a free port.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve } from 'node:path';
import { gzipSync, brotliCompressSync, constants as zlib } from 'node:zlib';
import { fileURLToPath } from 'node:url';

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
};

// Compressed copies, made once per file version.
const packed = new Map();

function compressed(path, mtimeMs, body, encoding) {
  const key = `${path}\0${mtimeMs}\0${encoding}`;
  let out = packed.get(key);
  if (!out) {
    out = encoding === 'br'
      ? brotliCompressSync(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 9 } })
      : gzipSync(body, { level: 9 });
    packed.set(key, out);
  }
  return out;
}

function pickEncoding(header) {
  const accepted = String(header || '').split(',').map((s) => s.trim().split(';')[0]);
  if (accepted.includes('br')) return 'br';
  if (accepted.includes('gzip')) return 'gzip';
  return null;
}

// The files of the page, from the build's manifest, read again on each
// request so a rebuild is served without a restart.
async function siteFiles(root) {
  try {
    const list = JSON.parse(await readFile(join(root, 'files.json'), 'utf8')).site;
    return new Set(Array.isArray(list) ? list.filter((n) => typeof n === 'string') : []);
  } catch {
    return new Set();
  }
}

export function startServer({ dir, host = '127.0.0.1', port = 8080 } = {}) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    const send = (code, text) => {
      res.writeHead(code, { 'Content-Type': 'text/plain; charset=utf-8' });
      res.end(text + '\n');
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(405, 'only GET and HEAD');
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      return send(400, 'bad address');
    }
    if (name === '/') name = '/index.html';
    const file = name.slice(1);
    if (file.includes('/') || !(await siteFiles(root)).has(file)) return send(404, 'not found');
    const path = join(root, file);
    let info;
    try {
      info = await stat(path);
    } catch {
      return send(404, 'not found');
    }
    if (!info.isFile()) return send(404, 'not found');
    let body = await readFile(path);
    const headers = {
      'Content-Type': TYPES[extname(path)] || 'application/octet-stream',
      // A rebuilt game is picked up by the next reload.
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
      Vary: 'Accept-Encoding',
    };
    const encoding = body.length > 1024 ? pickEncoding(req.headers['accept-encoding']) : null;
    if (encoding) {
      body = compressed(path, info.mtimeMs, body, encoding);
      headers['Content-Encoding'] = encoding;
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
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
  const dir = option(args, '--dir', 'build-web');
  const host = option(args, '--host', process.env.HOST || '127.0.0.1');
  const port = Number(option(args, '--port', process.env.PORT || '8080'));
  try {
    await stat(join(dir, 'index.html'));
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
