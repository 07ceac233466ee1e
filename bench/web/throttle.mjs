// The browser build on a slow phone: headless Chromium at 915 x 412, pixel ratio 3, touch, with the
// CPU slowed through the DevTools protocol (Emulation.setCPUThrottlingRate) at 1x, 4x and 6x.
// For the heaviest nights and the home map it prints the median frames per second, the 99th
// percentile frame time, the engine's own work per frame, the time from navigation to the first
// frame and the bytes the page transferred (served by scripts/serve-web, as `./run --web` does).
// Run: node bench/web/throttle.mjs (after
// scripts/build-web and tests/web/run). BENCH_SECONDS sets the measured span (default 12),
// BENCH_RATES the rates ("1,4,6"), BENCH_SCENES the scenes; BENCH_WEBGL=gpu makes the page take
// headless Chromium's software WebGL for a GPU one (the page declines it otherwise);
// BENCH_LAYERS=off draws the still layers every frame instead of keeping them.
const { serveCompressed, launch, until, pretendGpuWebGL } = await import(new URL('../../tests/web/harness.mjs', import.meta.url));

const seconds = Number(process.env.BENCH_SECONDS || 12);
const rates = (process.env.BENCH_RATES || '1,4,6').split(',').map(Number);
const scenes = (process.env.BENCH_SCENES || 'level_36,level_50,03_home_2').split(',');
const layersOff = process.env.BENCH_LAYERS === 'off';
const device = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Frame times from the page's own animation frames, which the game's main loop also runs on.
function recordFrames() {
  window.__frameTimes = [];
  let last = 0;
  const tick = (t) => {
    if (last && window.__recording) window.__frameTimes.push(t - last);
    last = t;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

function percentile(sorted, p) {
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))] : NaN;
}

async function measure(browser, url, scene, rate) {
  const context = await browser.newContext(device);
  await context.addInitScript(recordFrames);
  if (process.env.BENCH_WEBGL === 'gpu') await context.addInitScript(pretendGpuWebGL);
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  const cdp = await context.newCDPSession(page);
  let transferred = 0;
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (e) => { transferred += e.encodedDataLength; });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  // The bot plays the nights; on the map it would leave for a night, so the map is left alone.
  await page.goto(`${url}?scene=${scene}&seed=1${/^level_/.test(scene) ? '&autoplay' : ''}${layersOff ? '#layers=off' : ''}`);
  const running = (s) => s.scene === scene && (!/^level_/.test(s.scene) || s.timeScale > 0) && s.frames > 5;
  await until(page, `${scene} running`, running, 180000);
  const firstFrameMs = await page.evaluate(() => Module.dg.firstFrameMs);
  await page.waitForTimeout(2000);
  const probe = () => page.evaluate(() => {
    window.__recording = true;
    return { frames: Module.dg.frames, t: performance.now(), probe: JSON.parse(Module.UTF8ToString(Module._dg_probe())) };
  });
  const start = await probe();
  await page.evaluate(() => { window.__frameTimes = []; });
  await page.waitForTimeout(seconds * 1000);
  const end = await probe();
  const times = (await page.evaluate(() => window.__frameTimes)).slice().sort((a, b) => a - b);
  const work = (end.probe.meanFrameWorkMs * end.probe.frames - start.probe.meanFrameWorkMs * start.probe.frames) /
               Math.max(1, end.probe.frames - start.probe.frames);
  const renderer = await page.evaluate(() => Module.dg.renderer || '2d');
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  await context.close();
  const gameFps = ((end.frames - start.frames) * 1000) / (end.t - start.t);
  return { fps: 1000 / percentile(times, 0.5), gameFps, p99: percentile(times, 0.99), work, firstFrameMs, transferred, renderer, size };
}

const server = await serveCompressed();  // as `./run --web` serves it
const browser = await launch();
try {
  console.log(`915x412 @3x, touch, ${seconds} s measured after the start${layersOff ? ', still layers drawn every frame' : ''}`);
  console.log('scene       rate  median fps  game fps  p99 frame ms  engine ms/frame  first frame ms  transfer MB  canvas');
  for (const scene of scenes) {
    for (const rate of rates) {
      const r = await measure(browser, server.url, scene, rate);
      console.log(`${scene.padEnd(11)} ${(rate + 'x').padStart(4)} ${r.fps.toFixed(1).padStart(11)} ${r.gameFps.toFixed(1).padStart(9)} ${r.p99.toFixed(1).padStart(13)} ` +
                  `${r.work.toFixed(2).padStart(16)} ${r.firstFrameMs.toFixed(0).padStart(15)} ` +
                  `${(r.transferred / 1048576).toFixed(2).padStart(12)}  ${r.size.join('x')} ${r.renderer}`);
    }
  }
} finally {
  await browser.close();
  await server.close();
}
