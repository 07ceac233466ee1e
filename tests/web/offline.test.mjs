// The game as an installed app: Chromium's own installability check, a night played with the
// server gone, and a new build taking over from the kept one with the save left as it was.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildDir, fightNight, launch, launchProfile, openGame, phone, serve, startNight, tapControl, until } from './harness.mjs';

const stampWorker = fileURLToPath(new URL('../../apps/dreamguard/web/stamp-worker.mjs', import.meta.url));

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

const keptBuilds = (page) => page.evaluate(() => caches.keys());
const atTitle = (s) => s.scene === '01_home';

describe('installed and offline', () => {
  test('Chromium finds nothing against installing it: manifest, icons of 192 and 512 pixels, full screen, landscape', async () => {
    const server = await serve();
    const context = await launchProfile(phone);
    try {
      const page = await openGame(context, server.url);
      await until(page, 'the title', atTitle);
      const cdp = await context.newCDPSession(page);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      const { data, errors } = await cdp.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.display, 'fullscreen');
      assert.equal(manifest.orientation, 'landscape');
      assert.ok(manifest.name && manifest.short_name && manifest.theme_color && manifest.background_color);
      const sizes = await page.evaluate((icons) => Promise.all(icons.map((icon) => new Promise((ok, fail) => {
        const img = new Image();
        img.onload = () => ok(`${img.naturalWidth}x${img.naturalHeight}`);
        img.onerror = () => fail(new Error(`${icon.src} does not load`));
        img.src = icon.src;
      }))), manifest.icons);
      assert.deepEqual(sizes, manifest.icons.map((icon) => icon.sizes), 'each icon is the size it says');
      assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), `icons: ${sizes}`);
    } finally {
      await context.done();
      await server.close();
    }
  });

  test('with the server gone a night is played; a new build replaces the kept one, a half-served one does not, and the save stays', async () => {
    const dir = await mkdtemp(join(tmpdir(), 'dreamguard-build-'));
    await cp(buildDir, dir, { recursive: true });
    const server = await serve(dir);
    const context = await browser.newContext(phone);
    try {
      const page = await openGame(context, server.url);
      await until(page, 'the title', atTitle);
      await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 60000 });
      const [first] = await keptBuilds(page);

      await server.stop();
      await page.reload();
      let s = await until(page, 'the title with the server gone', atTitle);
      const fresh = s.save;
      await tapControl(page, 'play');
      await until(page, 'the home screen', (st) => st.scene === '03_home_2');
      await startNight(page);
      s = await fightNight(page);
      const night = s.save;
      assert.notDeepEqual(night, fresh, 'the night is booked in the save');

      // A new build on the server; at first half of it: the worker lists files the server does not have yet.
      const index = await readFile(join(dir, 'index.html'), 'utf8');
      await writeFile(join(dir, 'index.html'), index.replace('<head>', '<head>\n<meta name="build" content="next">'));
      execFileSync(process.execPath, [stampWorker, dir]);
      await writeFile(join(dir, 'index.html'), index);
      await server.start();
      const outcome = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        const worker = registration.installing;
        if (!worker) return 'no new worker';
        return worker.state === 'redundant' ? worker.state
          : new Promise((ok) => worker.addEventListener('statechange', () => ['redundant', 'activated'].includes(worker.state) && ok(worker.state)));
      });
      assert.equal(outcome, 'redundant', 'a build that is not the one listed is refused');
      assert.deepEqual(await keptBuilds(page), [first], 'the kept build stays');

      await writeFile(join(dir, 'index.html'), index.replace('<head>', '<head>\n<meta name="build" content="next">'));
      await page.reload();  // the browser looks for a new worker on its own
      await until(page, 'the title', atTitle);
      let kept = [first];
      for (const end = Date.now() + 60000; Date.now() < end && (kept.length !== 1 || kept[0] === first);) {
        await page.waitForTimeout(250);
        kept = await keptBuilds(page);
      }
      assert.equal(kept.length, 1, `the old build is dropped: ${kept}`);
      assert.notEqual(kept[0], first, 'the new build is kept');

      await server.stop();
      await page.reload();
      s = await until(page, 'the title of the new build with the server gone', atTitle);
      assert.equal(await page.getAttribute('meta[name="build"]', 'content'), 'next', 'the new build runs');
      for (const key of Object.keys(night)) assert.deepEqual(s.save[key], night[key], `"${key}" kept across the update`);
      assert.ok(!page.lines.some((l) => /pageerror|Aborted/.test(l)), page.lines.join('\n'));
    } finally {
      await context.close();
      await server.close();
      await rm(dir, { recursive: true, force: true });
    }
  });
});
