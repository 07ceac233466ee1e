// Serves build-web/ on a loopback port and drives it in headless Chromium as a phone would:
// real touch events through the DevTools protocol, the game's state read through dg_probe().
import { createServer } from 'node:http';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { existsSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const buildDir = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../build-web');
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.ttf': 'font/ttf',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
// A made-up name Chromium resolves to this machine: a page there is not a secure context (as
// on plain http from a LAN address), so the browser withholds Web Locks, service workers and the like.
export const plainHost = 'dreamguard.test';

// Serves `dir` on a loopback port: `url` on 127.0.0.1 (a secure context), `plainUrl` under
// plainHost. `stop()` takes the server away (connections refused), `start()` brings it back on
// the same port, serving `server.dir`, which may be changed in between.
export async function serve(dir = buildDir) {
  const served = { dir };
  const server = createServer(async (req, res) => {
    const dir = served.dir;
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(dir, path.endsWith('/') ? path + 'index.html' : path);
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'content-type': types[extname(file)] || 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const port = server.address().port;
  const stop = () => new Promise((ok) => {
    server.close(ok);
    server.closeAllConnections();
  });
  return Object.assign(served, {
    url: `http://127.0.0.1:${port}/`,
    plainUrl: `http://${plainHost}:${port}/`,
    stop,
    start: () => new Promise((ok) => server.listen(port, '127.0.0.1', ok)),
    close: () => (server.listening ? stop() : Promise.resolve()),
  });
}

function browserOptions() {
  const executablePath = process.env.CHROMIUM || '/usr/bin/chromium';
  if (!existsSync(executablePath)) throw new Error(`no Chromium at ${executablePath} (set CHROMIUM)`);
  const args = ['--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required',
                `--host-resolver-rules=MAP ${plainHost} 127.0.0.1`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  if (process.env.CHROMIUM_ARGS) args.push(...process.env.CHROMIUM_ARGS.split(' ').filter(Boolean));
  // Playwright lets pages start sound without a gesture; a phone's browser does not.
  return { executablePath, args, ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'] };
}

export async function launch() {
  return chromium.launch(browserOptions());
}

// A browser with a profile on disk, as a player's is: Chromium installs no app from a private
// (incognito) profile, which is what launch()'s contexts are. `done()` closes it and removes the profile.
export async function launchProfile(contextOptions) {
  const profile = await mkdtemp(join(tmpdir(), 'dreamguard-profile-'));
  const context = await chromium.launchPersistentContext(profile, { ...browserOptions(), ...contextOptions });
  context.done = async () => {
    await context.close();
    await rm(profile, { recursive: true, force: true, maxRetries: 5 });
  };
  return context;
}

export const phone = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// A page of the game with its console collected in page.lines.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('pageerror: ' + e.message));
  await page.goto(url);
  page.touch = await context.newCDPSession(page);
  return page;
}

export async function probe(page) {
  return page.evaluate(() => (window.Module && Module.calledRun ? JSON.parse(Module.UTF8ToString(Module._dg_probe())) : {}));
}

// Waits until `test(state)` holds for the game's state; fails with the last state seen.
export async function until(page, what, test, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  let state = {};
  while (Date.now() < end) {
    state = await probe(page);
    if (state.scene && test(state)) return state;
    await page.waitForTimeout(100);
  }
  const shown = JSON.stringify({ scene: state.scene, controls: (state.controls || []).map((c) => c.name) });
  throw new Error(`timed out waiting for ${what}; last state ${shown}\n${page.lines.slice(-20).join('\n')}`);
}

export function control(state, name) {
  return (state.controls || []).find((c) => c.name === name && c.reachable);
}

// Fingers: [{id, x, y}] in page pixels. touchStart/touchMove with the fingers down, touchEnd with
// those that stay.
export async function touch(page, type, fingers) {
  await page.touch.send('Input.dispatchTouchEvent', { type, touchPoints: fingers.map((f) => ({ x: f.x, y: f.y, id: f.id })) });
}

export async function tap(page, x, y) {
  await touch(page, 'touchStart', [{ id: 0, x, y }]);
  await page.waitForTimeout(60);
  await touch(page, 'touchEnd', []);
}

export async function tapControl(page, name, timeoutMs) {
  const state = await until(page, `control "${name}"`, (s) => !!control(s, name), timeoutMs);
  const c = control(state, name);
  await tap(page, c.x + c.w / 2, c.y + c.h / 2);
}

export const inNight = (s) => /^level_\d+$/.test(s.scene);
export const nightEnded = (s) => ['next', 'retry', 'home'].some((n) => control(s, n)) || !inNight(s);

// From the home screen to a night under way: its play control, the loading screen (which waits
// for a touch once the night is ready), the night's start button.
export async function startNight(page) {
  await tapControl(page, 'play');
  let s = await until(page, 'the loading screen', (st) => st.scene === '02_loading' || inNight(st));
  while (!inNight(s)) {
    await tap(page, 457, 206);
    await page.waitForTimeout(400);
    s = await probe(page);
  }
  await tapControl(page, 'startButton', 20000);
  return until(page, 'the night running', (st) => st.timeScale > 0 && !control(st, 'startButton'));
}

// Fires with a held finger swept across the room until the night is won or lost; the state at
// its end panels. A dialog (something met or unlocked) is accepted as a player would, and the
// fight goes on. Bounded by the game's own frames, not the clock: a loaded machine plays the
// night slower, not differently.
export async function fightNight(page, maxFrames = 60 * 600) {
  let x = 120, dx = 40;
  let s = await probe(page);
  const last = s.frames + maxFrames;
  const stalled = stallWatch('the night');
  await touch(page, 'touchStart', [{ id: 0, x, y: 140 }]);
  while (!nightEnded(s)) {
    if (s.frames > last) throw new Error(`the night did not end within ${maxFrames} frames`);
    stalled(s);
    if (control(s, 'accept')) {
      await touch(page, 'touchEnd', []);
      await tapControl(page, 'accept');
      await touch(page, 'touchStart', [{ id: 0, x, y: 140 }]);
    } else {
      x += dx;
      if (x > 800 || x < 120) dx = -dx;
      await touch(page, 'touchMove', [{ id: 0, x, y: 120 + (x % 90) }]);
    }
    await page.waitForTimeout(50);
    s = await probe(page);
  }
  await touch(page, 'touchEnd', []);
  return s;
}

// Fails once the game's frame count has not moved for a minute: the page hangs, it is not slow.
function stallWatch(what) {
  let frames = -1, since = Date.now();
  return (s) => {
    if (s.frames !== frames) {
      frames = s.frames;
      since = Date.now();
    } else if (Date.now() - since > 60000) {
      throw new Error(`${what}: the game stopped at frame ${frames}; last state ${JSON.stringify({ scene: s.scene, controls: (s.controls || []).map((c) => c.name) })}`);
    }
  };
}

// How much of the canvas is one colour, and how many colours it has (in steps of 16 per channel).
export async function canvasColours(page) {
  return page.evaluate(async () => {
    const { data } = await Module.dg.snapshot();  // the next frame's pixels, WebGL or 2D
    const counts = new Map();
    for (let i = 0; i < data.length; i += 16) {
      const key = ((data[i] >> 4) << 8) | ((data[i + 1] >> 4) << 4) | (data[i + 2] >> 4);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const total = data.length / 16;
    return { colours: counts.size, commonest: Math.max(...counts.values()) / total };
  });
}

// Init scripts for a context: WebGL reported as drawn by a GPU (headless Chromium has only a
// software one, which the page declines), or no WebGL at all.
export function pretendGpuWebGL() {
  const real = WebGLRenderingContext.prototype.getParameter;
  WebGLRenderingContext.prototype.getParameter = function (p) {
    return p === 0x9246 || p === this.RENDERER ? 'a GPU' : real.call(this, p);  // 0x9246: the unmasked renderer
  };
}
export function withoutWebGL() {
  const real = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, options) {
    return /webgl/.test(kind) ? null : real.call(this, kind, options);
  };
}

// The mean colour of the next frame, and how many colours it has (steps of 16 per channel).
export async function frameLook(page) {
  return page.evaluate(async () => {
    const { data } = await Module.dg.snapshot();
    const mean = [0, 0, 0], seen = new Set();
    for (let i = 0; i < data.length; i += 16) {
      for (let c = 0; c < 3; ++c) mean[c] += data[i + c];
      seen.add(((data[i] >> 4) << 8) | ((data[i + 1] >> 4) << 4) | (data[i + 2] >> 4));
    }
    return { mean: mean.map((m) => m / (data.length / 16)), colours: seen.size, renderer: Module.dg.renderer };
  });
}

// build-web/ served by scripts/serve-web (what `./run --web` runs): precompressed files with their
// Content-Encoding. Resolves once the server prints its address.
export async function serveCompressed(dir = buildDir) {
  const { spawn } = await import('node:child_process');
  const script = fileURLToPath(new URL('../../scripts/serve-web', import.meta.url));
  const child = spawn('python3', [script, '--host', '127.0.0.1', '--port', '0', dir], { stdio: ['ignore', 'pipe', 'ignore'] });
  const url = await new Promise((ok, fail) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /serving (http:\/\/\S+)/.exec(out);
      if (m) ok(m[1]);
    });
    child.on('exit', (code) => fail(new Error(`serve-web exited with ${code}`)));
  });
  return { url, close: () => new Promise((ok) => { child.once('exit', ok); child.kill(); }) };
}
