// The kept layers in the browser: a night drawn from its kept picture looks as it does drawn in
// full, on the 2D canvas and in WebGL, before and after the page changes shape.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { control, launch, openGame, phone, pretendGpuWebGL, probe, serve, tapControl, until } from './harness.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// In the page: the next frame drawn in full, the one after it, and the first frame that starts
// from the kept layers (a few seconds at most once the scene has settled); how many pixels of
// the second and the kept one differ from the first by more than 2 of 255 in a channel.
function compareFrames(page) {
  return page.evaluate(async () => {
    const dg = Module.dg;
    async function next(kept) {
      dg.cacheLayers = kept;
      for (let i = 0; i < 600; ++i) {
        const shot = await dg.snapshot();
        if (!kept || shot.layered) return shot;
      }
      return null;
    }
    function differing(a, b) {
      if (a.width !== b.width || a.height !== b.height) return -1;
      let n = 0;
      for (let i = 0; i < a.data.length; i += 4)
        if (Math.abs(a.data[i] - b.data[i]) > 2 || Math.abs(a.data[i + 1] - b.data[i + 1]) > 2 ||
            Math.abs(a.data[i + 2] - b.data[i + 2]) > 2) ++n;
      return n;
    }
    const full = await next(false), again = await next(false), kept = await next(true);
    return { size: `${full.width}x${full.height}`, pixels: full.width * full.height, still: differing(full, again),
             kept: kept ? differing(full, kept) : null };
  });
}

describe('kept layers', () => {
  for (const [renderer, setup] of [['2d', null], ['webgl', pretendGpuWebGL]]) {
    test(`a paused night looks the same drawn from them and in full (${renderer})`, async () => {
      const context = await browser.newContext(phone);
      if (setup) await context.addInitScript(setup);
      const page = await openGame(context, `${server.url}?scene=level_36&seed=1`);
      await until(page, 'the night running', (s) => s.scene === 'level_36' && s.timeScale > 0 && s.frames > 5);
      assert.equal(await page.evaluate(() => Module.dg.renderer), renderer);
      // Started, then paused: the night stays still behind its pause panel.
      await tapControl(page, 'startButton', 20000);
      await until(page, 'the night under way', (s) => s.timeScale > 0 && !control(s, 'startButton'));
      await tapControl(page, 'pauseButton');
      await until(page, 'the pause', (s) => s.timeScale === 0);

      for (const size of [null, { width: 800, height: 412 }]) {
        if (size) {
          await page.setViewportSize(size);
          await page.waitForTimeout(500);
        }
        // The panel still coming in, or art still arriving: bounded by the page's own frames, as a
        // loaded machine draws them slower, with a wall limit only against a page that hangs.
        const start = (await probe(page)).frames, end = Date.now() + 180000;
        let r = await compareFrames(page);
        while (r.still !== 0 && (await probe(page)).frames - start < 1800 && Date.now() < end) {
          await page.waitForTimeout(500);
          r = await compareFrames(page);
        }
        assert.equal(r.still, 0, `the paused night is still from frame to frame at ${r.size}`);
        assert.notEqual(r.kept, null, `the kept layers are used within 600 frames at ${r.size}`);
        // The 2D canvas matches to the pixel. WebGL samples the kept texture at sprite edges a little
        // differently (up to about 0.15 % of the pixels seen); a picture drawn a pixel off or flipped
        // differs in several per cent.
        const allowed = renderer === '2d' ? r.pixels / 1000 : r.pixels / 250;
        assert.ok(r.kept >= 0 && r.kept <= allowed, `${r.kept} of ${r.pixels} pixels differ at ${r.size}`);
      }
      await context.close();
    });
  }
});
