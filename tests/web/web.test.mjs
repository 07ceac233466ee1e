// The browser build played as on a phone (915 x 412 CSS pixels, touch, pixel ratio 2) in headless
// Chromium: real touches in, the game's own state and the canvas's pixels out.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { canvasColours, control, fightNight, frameLook, launch, openGame, phone, pretendGpuWebGL, probe, serve, startNight, tap,
  tapControl, touch, until, withoutWebGL } from './harness.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

describe('a night on a phone', () => {
  test('title, home, loading, a night fought with held touches; the progress outlives a reload', async () => {
    const context = await browser.newContext(phone);
    const page = await openGame(context, server.url);

    let s = await until(page, 'the title', (st) => st.scene === '01_home' && !!control(st, 'play'));
    assert.equal(await page.evaluate(() => Module.dg.audio.unlocked), false, 'no touch, no sound yet');
    const fresh = s.save;
    await tapControl(page, 'play');
    await page.waitForFunction(() => Module.dg.audio.unlocked && Module.dg.audio.ctx.state === 'running');

    await until(page, 'the home screen', (st) => st.scene === '03_home_2');
    await startNight(page);

    await page.waitForFunction(() => Module.dg.audio.peak() > 0.01, null, { timeout: 10000 });  // heard, not silent
    const colours = await canvasColours(page);
    assert.ok(colours.colours > 40 && colours.commonest < 0.8, `a night is drawn, not a blank canvas: ${JSON.stringify(colours)}`);

    // Two fingers: one held in the room to aim and fire, a second one down at the same time.
    await touch(page, 'touchStart', [{ id: 0, x: 300, y: 150 }]);
    await touch(page, 'touchStart', [{ id: 0, x: 300, y: 150 }, { id: 1, x: 620, y: 170 }]);
    s = await until(page, 'two touches', (st) => st.touches.length === 2);
    assert.deepEqual(s.touches.map((t) => t.id).sort(), [0, 1], 'each finger is its own pointer');
    await touch(page, 'touchEnd', [{ id: 0, x: 300, y: 150 }]);

    // Hidden tab: the game pauses (and its sound stops).
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
      delete document.hidden;
      document.dispatchEvent(new Event('visibilitychange'));
    });
    s = await until(page, 'the pause after the tab was hidden', (st) => st.timeScale === 0);
    await tapControl(page, 'Resume');
    await until(page, 'the night running again', (st) => st.timeScale > 0);

    s = await fightNight(page);
    const night = s.save;
    assert.notDeepEqual(night, fresh, 'the night is booked in the save');
    assert.ok(page.lines.some((l) => l.startsWith('{"event":') || l.includes('"event":"')), 'analytics events reach the console');

    await page.reload();
    s = await until(page, 'the title after a reload', (st) => st.scene === '01_home');
    for (const key of Object.keys(night)) assert.deepEqual(s.save[key], night[key], `"${key}" kept across the reload`);
    assert.ok(!page.lines.some((l) => /pageerror|Aborted/.test(l)), page.lines.join('\n'));
    await context.close();
  });
});

describe('the page around the game', () => {
  test('every scene builds in the browser, art and sounds included', async () => {
    const context = await browser.newContext(phone);
    const page = await openGame(context, server.url);
    await until(page, 'the title', (st) => st.scene === '01_home');
    const report = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._dg_check_content())));
    assert.ok(report.scenes > 50, `all scenes listed: ${report.scenes}`);
    assert.deepEqual(report.errors, []);
    await context.close();
  });

  test('an unreadable save is set aside with a message and a fresh one starts', async () => {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => {
      if (!sessionStorage.getItem('seeded')) {
        sessionStorage.setItem('seeded', '1');
        localStorage.setItem('dreamguard:file:save.db', btoa('this is not a database, but it is the player\'s'));
      }
    });
    const page = await openGame(context, server.url);
    const s = await until(page, 'the title', (st) => st.scene === '01_home');
    assert.equal(s.save.currentLevel, 0, 'a fresh store');
    const kept = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.includes('save.db.broken-'))
      .map((k) => atob(localStorage.getItem(k))));
    assert.deepEqual(kept, ['this is not a database, but it is the player\'s'], 'the old bytes are kept aside');
    assert.ok(page.lines.some((l) => /save store:.*broken/.test(l)), 'a message names it:\n' + page.lines.join('\n'));
    await context.close();
  });

  test('the settings open the privacy policy served with the game and show no link that leads nowhere', async () => {
    const context = await browser.newContext(phone);
    const page = await openGame(context, server.url + '?scene=03_home_2');
    await until(page, 'the home screen', (st) => st.scene === '03_home_2');
    await tapControl(page, 'settingsButton');
    const s = await until(page, 'the settings', (st) => !!control(st, 'privacy'));
    assert.ok(!control(s, 'rate') && !control(s, 'report'), 'without addresses there is nothing to rate at or report to');
    const opened = context.waitForEvent('page');
    await tapControl(page, 'privacy');
    const policy = await opened;
    await policy.waitForLoadState();
    assert.match(policy.url(), /\/pages\/privacy-policy\.html$/);
    assert.match(await policy.content(), /save\.db/);
    await context.close();
  });

  test('the canvas has the device\'s pixels up to two per page pixel; beyond that nothing more is seen', async () => {
    for (const [ratio, size] of [[1, [915, 412]], [1.5, [1373, 618]], [3, [1830, 824]], [4, [1830, 824]]]) {
      const context = await browser.newContext({ ...phone, deviceScaleFactor: ratio });
      const page = await openGame(context, server.url);
      const s = await until(page, 'the title', (st) => st.scene === '01_home' && !!control(st, 'play'));
      assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), size, `pixel ratio ${ratio}`);
      // Touches land where they are drawn whatever the canvas's own ratio.
      const play = control(s, 'play');
      await tap(page, play.x + play.w / 2, play.y + play.h / 2);
      await until(page, `the home screen after a tap at pixel ratio ${ratio}`, (st) => st.scene === '03_home_2');
      await context.close();
    }
  });

  test('WebGL draws where a GPU runs it; a software WebGL or none at all leaves the 2D canvas, and both draw the same picture', async () => {
    const looks = {};
    for (const [setup, expected] of [[pretendGpuWebGL, 'webgl'], [null, '2d'], [withoutWebGL, '2d']]) {
      const context = await browser.newContext(phone);
      if (setup) await context.addInitScript(setup);
      const page = await openGame(context, server.url + '?scene=03_home_2');
      await until(page, 'the home map', (st) => st.scene === '03_home_2' && st.frames > 90);
      await page.waitForTimeout(1500);  // the art decoded and drawn
      const look = await frameLook(page);
      const name = setup ? setup.name : 'headless software WebGL';
      assert.equal(look.renderer, expected, name);
      assert.ok(look.colours > 40, `${name}: the map is drawn, ${look.colours} colours`);
      looks[expected] = look;
      // Touches reach the game whichever draws it.
      await tapControl(page, 'settingsButton');
      await until(page, `the settings (${name})`, (st) => !!control(st, 'privacy'));
      assert.ok(!page.lines.some((l) => /pageerror|Aborted/.test(l)), page.lines.join('\n'));
      await context.close();
    }
    looks.webgl.mean.forEach((m, c) => assert.ok(Math.abs(m - looks['2d'].mean[c]) < 6,
      `channel ${c}: WebGL mean ${m.toFixed(1)}, 2D ${looks['2d'].mean[c].toFixed(1)}`));
  });

  test('held upright, the page asks to rotate the phone; sideways it draws at the pixel ratio and takes clicks', async () => {
    const context = await browser.newContext({ ...phone, viewport: { width: 412, height: 915 } });
    const page = await openGame(context, server.url);
    await until(page, 'the title', (st) => st.scene === '01_home');
    assert.equal(await page.isVisible('text=rotate your phone'), true);
    await until(page, 'the game in the background while upright', (st) => st.background === true);
    await page.setViewportSize({ width: 915, height: 412 });
    await until(page, 'the game back when sideways', (st) => st.background === false);
    assert.equal(await page.isVisible('text=rotate your phone'), false);
    assert.equal(await page.isVisible('#fullscreen'), true);
    // Drawn at the device's pixel ratio: the canvas has twice the page's pixels.
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(size, [1830, 824]);
    // The mouse works as a finger does.
    const play = control(await until(page, 'the play control', (st) => !!control(st, 'play')), 'play');
    await page.mouse.click(play.x + play.w / 2, play.y + play.h / 2);
    await until(page, 'the home screen after a click', (st) => st.scene === '03_home_2');
    await context.close();
  });
});
