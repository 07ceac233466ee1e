// Browser build figures in headless Chromium (bench/web/throttle.mjs: the same under CPU throttling): frames per second of a week-1 night played by the
// bot at a phone's size (915 x 412, pixel ratio 2) and at 1920 x 1080, the page's load time to
// its first frame, and the size of build-web/. Run: node bench/web/bench.mjs (after
// scripts/build-web and tests/web/run, which installs the driver).
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const { serve, launch, buildDir, until } = await import(new URL('../../tests/web/harness.mjs', import.meta.url));

const seconds = Number(process.env.BENCH_SECONDS || 20);
const sizes = [
  { name: 'phone 915x412 @2x', viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  { name: 'desktop 1920x1080', viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 },
];

function buildSize() {
  let raw = 0, gz = 0;
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const p = join(dir, name);
      if (statSync(p).isDirectory()) walk(p);
      else {
        const bytes = readFileSync(p);
        raw += bytes.length;
        gz += gzipSync(bytes, { level: 9 }).length;
      }
    }
  };
  walk(buildDir);
  return { raw, gz };
}

const server = await serve();
const browser = await launch();
try {
  for (const size of sizes) {
    const context = await browser.newContext(size);
    const page = await context.newPage();
    page.lines = [];
    page.on('console', (m) => page.lines.push(m.text()));
    await page.goto(server.url + '?scene=level_1&autoplay&seed=1');
    await until(page, 'the night running', (s) => s.scene === 'level_1' && s.timeScale > 0 && s.frames > 30, 60000);
    const firstFrameMs = await page.evaluate(() => Module.dg.firstFrameMs);
    await page.waitForTimeout(3000);  // past the night's start
    const start = await page.evaluate(() => ({ frames: Module.dg.frames, t: performance.now(), probe: JSON.parse(Module.UTF8ToString(Module._dg_probe())) }));
    await page.waitForTimeout(seconds * 1000);
    const end = await page.evaluate(() => ({ frames: Module.dg.frames, t: performance.now(), probe: JSON.parse(Module.UTF8ToString(Module._dg_probe())) }));
    const fps = ((end.frames - start.frames) * 1000) / (end.t - start.t);
    const work = (end.probe.meanFrameWorkMs * end.probe.frames - start.probe.meanFrameWorkMs * start.probe.frames) /
                 Math.max(1, end.probe.frames - start.probe.frames);
    console.log(`${size.name}: ${fps.toFixed(1)} fps over ${seconds} s of level_1 (engine frame work ${work.toFixed(2)} ms, ` +
                `canvas ${size.viewport.width * (size.deviceScaleFactor || 1)}x${size.viewport.height * (size.deviceScaleFactor || 1)}), ` +
                `first frame ${firstFrameMs.toFixed(0)} ms after navigation`);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
const { raw, gz } = buildSize();
console.log(`build-web: ${(raw / 1048576).toFixed(2)} MB, ${(gz / 1048576).toFixed(2)} MB gzipped (files one by one, level 9)`);
