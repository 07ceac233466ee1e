// scripts/serve-web, the server of `./run --web`: each file in the smallest coding the request
// accepts, with its Content-Encoding, and the game played through it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { get } from 'node:http';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { buildDir, launch, phone, serveCompressed, until } from './harness.mjs';

let server;
before(async () => { server = await serveCompressed(); });
after(async () => { await server?.close(); });

function fetchRaw(path, acceptEncoding) {
  return new Promise((ok, fail) => {
    const headers = acceptEncoding === undefined ? {} : { 'accept-encoding': acceptEncoding };
    get(new URL(path, server.url), { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', fail);
  });
}
const decode = { br: brotliDecompressSync, gzip: gunzipSync, identity: (b) => b };

test('each file goes out in the best coding the request accepts, and decodes to the file', async () => {
  for (const [path, accept, coding, type] of [
    ['dreamguard.wasm', 'gzip, deflate, br', 'br', 'application/wasm'],
    ['dreamguard.wasm', 'gzip', 'gzip', 'application/wasm'],
    ['dreamguard.data', 'br;q=0, gzip;q=0.5', 'gzip', 'application/octet-stream'],
    ['dreamguard.js', undefined, 'identity', 'text/javascript'],
    ['', 'br', 'br', 'text/html'],
  ]) {
    const res = await fetchRaw('/' + path, accept);
    const what = `${path || '/'} with Accept-Encoding ${accept}`;
    assert.equal(res.status, 200, what);
    assert.equal(res.headers['content-encoding'] || 'identity', coding, what);
    assert.match(res.headers['content-type'], new RegExp('^' + type), what);
    assert.match(res.headers.vary || '', /accept-encoding/i, what);
    assert.ok(decode[coding](res.body).equals(readFileSync(join(buildDir, path || 'index.html'))), `${what}: the file's bytes`);
  }
  assert.equal((await fetchRaw('/nothing-here.js', 'br')).status, 404);
  assert.equal((await fetchRaw('/../run', 'br')).status, 404, 'nothing outside the served folder');
});

test('the game loads through it, with under a fifth of the build\'s bytes transferred', async () => {
  const browser = await launch();
  try {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    let transferred = 0;
    await cdp.send('Network.enable');
    cdp.on('Network.loadingFinished', (e) => { transferred += e.encodedDataLength; });
    page.lines = [];
    page.on('console', (m) => page.lines.push(m.text()));
    await page.goto(server.url);
    await until(page, 'the title', (st) => st.scene === '01_home' && st.frames > 10);
    const raw = ['dreamguard.wasm', 'dreamguard.data', 'dreamguard.js'].reduce((n, f) => n + readFileSync(join(buildDir, f)).length, 0);
    assert.ok(transferred < raw / 5, `${transferred} bytes transferred for ${raw} bytes of build`);
    await context.close();
  } finally {
    await browser.close();
  }
});
