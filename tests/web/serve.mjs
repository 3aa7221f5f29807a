// The local server (scripts/serve-web.mjs) against a small folder of its own:
// what it serves and refuses, its headers, its compression. Group "serve".
import { mkdtempSync, mkdirSync, rmSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import * as fsp from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync } from 'node:zlib';
import { IMMUTABLE, REVALIDATE, pickEncoding, startServer } from '../../scripts/serve-web.mjs';

export default async function (t) {
  await t.group('serve', async () => {
    const dir = mkdtempSync(join(tmpdir(), 'mirelight-serve-'));
    const site = join(dir, 'site');
    mkdirSync(join(site, 'licenses'), { recursive: true });
    const text = (n) => Array.from({ length: n }, (_, i) => `line ${i} of the page\n`).join('');
    writeFileSync(join(site, 'index.html'), `<!doctype html>${text(200)}`);
    writeFileSync(join(site, 'index.0123456789abcdef.js'), text(300));
    writeFileSync(join(site, 'index.0123456789abcdef.js.br'), 'not really brotli: the site\'s own copy');
    writeFileSync(join(site, 'licenses', 'Font.txt'), 'licence');
    writeFileSync(join(site, '.hidden'), 'secret');
    writeFileSync(join(site, 'broken.txt'), 'x'.repeat(5000));
    writeFileSync(join(dir, 'outside.txt'), 'outside the site');
    symlinkSync(join(dir, 'outside.txt'), join(site, 'link-out.txt'));
    symlinkSync(join(site, 'licenses', 'Font.txt'), join(site, 'link-in.txt'));
    // Reads of broken.txt fail after it was opened, as a file replaced or
    // unreadable during a rebuild does.
    const fs = {
      ...fsp,
      open: async (path, flags) => {
        const h = await fsp.open(path, flags);
        if (path.endsWith('broken.txt')) h.readFile = async () => { throw Object.assign(new Error('EIO'), { code: 'EIO' }); };
        return h;
      },
    };
    const server = await startServer({ dir: site, port: 0, fs, packLimit: 64 * 1024 });
    const base = `http://127.0.0.1:${server.address().port}/`;
    const get = (path, headers = {}) => fetch(base + path, { headers: { 'accept-encoding': 'identity', ...headers } });
    try {
      await t.step('the server serves the folder\'s files and nothing else', async () => {
        const cases = [
          ['', 200], ['index.html', 200], ['licenses/Font.txt', 200], ['link-in.txt', 200],
          ['link-out.txt', 404], ['.hidden', 404], ['licenses/', 404], ['missing.js', 404],
          ['%2e%2e/outside.txt', 404], ['..%2Foutside.txt', 404], ['licenses/..%2F..%2Foutside.txt', 404],
          ['%zz', 400],
        ];
        for (const [path, want] of cases) {
          const r = await get(path);
          await r.arrayBuffer();
          t.check(r.status === want, `/${path}: ${r.status}, wanted ${want}`);
        }
        const post = await fetch(base, { method: 'POST' });
        t.check(post.status === 405, `POST: ${post.status}`);
      });
      await t.step('a failed read is a 500 and the server goes on', async () => {
        const r = await get('broken.txt');
        t.check(r.status === 500, `a file that cannot be read: ${r.status}`);
        const again = await get('index.html');
        t.check(again.status === 200 && (await again.text()).startsWith('<!doctype html>'), 'the next request');
      });
      await t.step('content-named files are kept for good, the others checked each time', async () => {
        const js = await get('index.0123456789abcdef.js');
        t.check(js.headers.get('cache-control') === IMMUTABLE, `hashed: ${js.headers.get('cache-control')}`);
        const page = await get('index.html');
        await page.arrayBuffer();
        const tag = page.headers.get('etag');
        t.check(page.headers.get('cache-control') === REVALIDATE && tag && page.headers.get('last-modified'),
          `index.html: ${page.headers.get('cache-control')}, ETag ${tag}`);
        const same = await get('index.html', { 'if-none-match': tag });
        t.check(same.status === 304 && (await same.text()) === '', `unchanged: ${same.status}`);
        const later = new Date(Date.now() + 5000);
        utimesSync(join(site, 'index.html'), later, later);
        const changed = await get('index.html', { 'if-none-match': tag });
        t.check(changed.status === 200, `rebuilt: ${changed.status}`);
      });
      await t.step('Accept-Encoding: weights, q=0, the site\'s own compressed copies', async () => {
        const table = [
          ['br, gzip', 'br'], ['gzip, br', 'br'], ['br;q=0, gzip', 'gzip'], ['gzip;q=0.5, br;q=0.4', 'gzip'],
          ['br;q=0, gzip;q=0', null], ['*;q=0', null], ['*', 'br'], ['identity', null], ['', null],
          ['BR;Q=0.1', 'br'], ['gzip;q=0.0, *;q=0.2', 'br'],
        ];
        for (const [header, want] of table) t.check(pickEncoding(header) === want, `"${header}": ${pickEncoding(header)}`);
        const own = await get('index.0123456789abcdef.js', { 'accept-encoding': 'br' });
        t.check(own.headers.get('content-encoding') === 'br', 'br asked for');
        // fetch would decode it; the bytes are the site's copy as it stands.
        const raw = await new Promise((ok, fail) => {
          import('node:http').then(({ get: httpGet }) => httpGet(base + 'index.0123456789abcdef.js',
            { headers: { 'accept-encoding': 'br' } }, (res) => {
              const parts = [];
              res.on('data', (c) => parts.push(c));
              res.on('end', () => ok(Buffer.concat(parts).toString()));
            }).on('error', fail));
        });
        t.check(raw.startsWith('not really brotli'), `the site's own .br copy should be sent: ${raw.slice(0, 30)}`);
        const refused = await get('index.html', { 'accept-encoding': 'br;q=0, gzip' });
        t.check(refused.headers.get('content-encoding') === 'gzip', `br;q=0: ${refused.headers.get('content-encoding')}`);
        const none = await get('index.html', { 'accept-encoding': 'br;q=0, gzip;q=0' });
        t.check(!none.headers.get('content-encoding') && (await none.text()).startsWith('<!doctype'), 'nothing accepted: as it is');
      });
      await t.step('compression never holds another request, and its copies take bounded memory', async () => {
        // A big file without a copy of its own: packed off the request path.
        const big = Buffer.from(Array.from({ length: 250000 }, (_, i) => `${i * 7919 % 100003} `).join(''));
        writeFileSync(join(site, 'big.txt'), big);
        const order = [];
        const slow = new Promise((ok, fail) => {
          import('node:http').then(({ get: httpGet }) => httpGet(base + 'big.txt', { headers: { 'accept-encoding': 'br' } },
            (res) => {
              const parts = [];
              res.on('data', (c) => parts.push(c));
              res.on('end', () => { order.push('big'); ok(Buffer.concat(parts)); });
            }).on('error', fail));
        });
        await new Promise((ok) => setTimeout(ok, 5));
        const small = await get('licenses/Font.txt');
        await small.text();
        order.push('small');
        const packed = await slow;
        t.check(order[0] === 'small', `the small file waited for the big one to be packed: ${order}`);
        t.check(brotliDecompressSync(packed).equals(big), 'the packed copy unpacks to the file');
        // Sixty rebuilds of a page: each version packed once, the cache stays under its limit.
        for (let i = 0; i < 60; ++i) {
          writeFileSync(join(site, 'index.html'), `<!doctype html>${i}${text(600)}`);
          const when = new Date(Date.now() + 10000 + i * 1000);
          utimesSync(join(site, 'index.html'), when, when);
          const r = await get('index.html', { 'accept-encoding': 'gzip' });
          t.check(r.headers.get('content-encoding') === 'gzip', `version ${i}: ${r.headers.get('content-encoding')}`);
          const body = await r.text();  // fetch unpacks it
          t.check(body.startsWith(`<!doctype html>${i}line`), `version ${i} served`);
        }
        t.check(server.packs.bytes <= 64 * 1024, `packed copies hold ${server.packs.bytes} bytes, over the 64 KiB limit`);
      });
    } finally {
      server.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });
}
