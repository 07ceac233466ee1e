// The save kept in the browser's local storage when the storage itself misbehaves: an item that
// is not a file, a storage with no room left, and two tabs on one save, also on a plain-http
// address (no Web Locks there), the way a phone on the same network opens the game.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { control, launch, openGame, phone, probe, serve, tap, tapControl, until } from './harness.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const home = '?scene=03_home_2';
const atHome = (s) => s.scene === '03_home_2';
const fileKeys = (page) => page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('dreamguard:file:')).sort());

// Waits until the game has drawn `count` more frames: what it committed is in storage by then.
async function framesPass(page, count) {
  const now = (await probe(page)).frames;
  return until(page, `${count} frames`, (s) => s.frames >= now + count);
}

// Fills the site's storage to the last character with other items ("other:N"); their size.
function fill() {
  let chars = 0, i = 0;
  for (let chunk = 1 << 20; chunk >= 1;) {
    try {
      localStorage.setItem('other:' + i, 'x'.repeat(chunk));
      chars += ('other:' + i).length + chunk;
      ++i;
    } catch {
      chunk >>= 1;
    }
  }
  return chars;
}
const fillStorage = (page) => page.evaluate(fill);

// The control scheme in the settings is a save key: a change the player makes in a moment.
async function chooseScheme(page, n) {
  if (!control(await probe(page), `button${n}`)) await tapControl(page, 'settingsButton');
  await tapControl(page, `button${n}`);
  await until(page, `scheme ${n} saved`, (s) => s.save.setting_controller === n);
  await framesPass(page, 3);
}

describe('an item in storage that is not a file', () => {
  test('is set aside under its own name once; the rest of the save is restored and saving goes on', async () => {
    const context = await browser.newContext(phone);
    const page = await openGame(context, server.url + home);
    await until(page, 'the home screen', atHome);
    await chooseScheme(page, 2);
    await page.evaluate(() => localStorage.setItem('dreamguard:file:settings.json', 'not base64!'));

    await page.reload();
    let s = await until(page, 'the home screen after the reload', atHome);
    assert.equal(s.save.setting_controller, 2, 'the save is restored');
    const keys = await fileKeys(page);
    const aside = keys.filter((k) => /^dreamguard:file:settings\.json\.broken-\d{8}-\d{6}$/.test(k));
    assert.equal(aside.length, 1, `set aside under a "<name>.broken-<time>" name: ${keys}`);
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), aside[0]), 'not base64!', 'its text unchanged');
    assert.ok(!keys.includes('dreamguard:file:settings.json'), 'the bad item is gone from its place');
    assert.ok(page.lines.some((l) => l.includes('"settings.json"') && l.includes(aside[0].slice('dreamguard:file:'.length))),
              'a line names the item and where it went:\n' + page.lines.join('\n'));

    await chooseScheme(page, 1);
    await page.reload();
    s = await until(page, 'the home screen after a second reload', atHome);
    assert.equal(s.save.setting_controller, 1, 'saving goes on');
    assert.deepEqual(await fileKeys(page), keys, 'what was set aside stays as it is, not set aside again');
    await context.close();
  });
});

describe('a storage with no room left', () => {
  test('the player is told once, what fits is kept, a failing file is not retried every frame, and all is kept once there is room', async () => {
    const context = await browser.newContext(phone);
    const page = await openGame(context, server.url + home);
    await until(page, 'the home screen', atHome);
    await tapControl(page, 'settingsButton');
    await framesPass(page, 3);
    const save = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('dreamguard:'))
      .reduce((n, k) => n + k.length + localStorage.getItem(k).length, 0));
    // Filled to the last character by other items of this site.
    const filler = await fillStorage(page);
    const quota = save + filler;
    console.log(`storage: a fresh save takes ${save} characters of ${quota} (${(100 * save / quota).toFixed(2)} %)`);
    assert.ok(save < quota / 50, `a save is a small part of the storage: ${save} of ${quota}`);

    // The full-screen setting makes a new file (settings.json): it cannot be kept.
    const fullScreen = control(await probe(page), 'fullScreen');
    await tap(page, fullScreen.x + fullScreen.w / 2, fullScreen.y + fullScreen.h / 2);

    await page.waitForSelector('#notice', { state: 'visible' });
    assert.match(await page.textContent('#notice'), /storage for this page is full/);
    await page.click('#notice button');
    assert.equal(await page.isVisible('#notice'), false, 'closed with a touch');

    // A change to the save itself takes no more room: it is still kept.
    await chooseScheme(page, 2);
    const kept = await page.evaluate(() => localStorage.getItem('dreamguard:file:save.db'));

    // Unchanged, the file that does not fit is tried a few times, not on every frame; a new
    // failure says nothing more to the player.
    const tries = await page.evaluate(() => Module.dg.storage.attempts);
    await framesPass(page, 900);
    const retried = (await page.evaluate(() => Module.dg.storage.attempts)) - tries;
    assert.ok(retried >= 1 && retried <= 6, `900 frames, ${retried} tries`);
    await tap(page, fullScreen.x + fullScreen.w / 2, fullScreen.y + fullScreen.h / 2);
    await framesPass(page, 3);
    assert.equal(await page.isVisible('#notice'), false, 'told once');
    assert.equal(page.lines.filter((l) => l.includes('cannot keep settings.json')).length, 1, page.lines.join('\n'));

    // Room is made (the player clears the site's other data): the game keeps it all by itself.
    await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('other:')).forEach((k) => localStorage.removeItem(k)));
    await page.waitForFunction(() => localStorage.getItem('dreamguard:file:settings.json') !== null, null, { timeout: 60000 });
    assert.ok(page.lines.some((l) => l.includes('takes the saves again')), page.lines.join('\n'));
    const settings = await page.evaluate(() => JSON.parse(atob(localStorage.getItem('dreamguard:file:settings.json'))));
    assert.equal(settings.fullScreen, false, 'the latest setting (on, then off again)');
    assert.equal(await page.evaluate(() => localStorage.getItem('dreamguard:file:save.db')), kept);
    await page.reload();
    const s = await until(page, 'the home screen after the reload', atHome);
    assert.equal(s.save.setting_controller, 2);
    await context.close();
  });

  test('an unreadable item with no room to set it aside stays as it is and is not written over', async () => {
    const context = await browser.newContext(phone);
    // Before the game's own script: the storage is full when it starts.
    await context.addInitScript(`localStorage.setItem('dreamguard:file:settings.json', 'not base64!'); (${fill})();`);
    const page = await openGame(context, server.url + home);
    await until(page, 'the home screen', atHome);
    await page.waitForSelector('#notice', { state: 'visible' });  // its new save does not fit either
    await tapControl(page, 'settingsButton');
    await tapControl(page, 'fullScreen');  // a settings.json to keep
    await framesPass(page, 3);
    assert.equal(await page.evaluate(() => localStorage.getItem('dreamguard:file:settings.json')), 'not base64!');
    assert.deepEqual((await fileKeys(page)).filter((k) => k.includes('.broken-')), []);
    assert.ok(page.lines.some((l) => l.includes('"settings.json"') && l.includes('cannot be set aside')), page.lines.join('\n'));
    await context.close();
  });
});

describe('one game at a time', () => {
  const playing = (page) => page.evaluate(() => !!Module.calledRun && !Module.dg.halted);

  for (const where of ['url', 'plainUrl']) {
    test(`a second tab does not start a second game on the same save (${where === 'url' ? 'this machine' : 'plain http'})`, async () => {
      const context = await browser.newContext(phone);
      const first = await openGame(context, server[where]);
      await until(first, 'the title', (st) => st.scene === '01_home');
      const secure = await first.evaluate(() => [isSecureContext, !!navigator.locks]);
      assert.deepEqual(secure, where === 'url' ? [true, true] : [false, false], 'the origin is what the test means');
      const second = await openGame(context, server[where]);
      await second.waitForSelector('text=already open in another tab');
      await second.waitForTimeout(1000);
      assert.equal(await second.evaluate(() => !!Module.calledRun), false, 'the second tab runs no game');
      await first.close();
      await second.reload();
      await until(second, 'the title once the first tab is closed', (st) => st.scene === '01_home');
      await context.close();
    });
  }

  test('plain http: a tab that does not answer is taken over, and stops when it wakes, writing nothing', async () => {
    const context = await browser.newContext(phone);
    const old = await openGame(context, server.plainUrl + home);
    await until(old, 'the home screen', atHome);
    await tapControl(old, 'settingsButton');
    const scheme1 = control(await until(old, 'the settings', (st) => !!control(st, 'button1')), 'button1');
    // Its script stopped, as a tab the browser froze in the background or one stuck in a long task.
    await old.touch.send('Debugger.enable');
    await old.touch.send('Debugger.pause');

    const next = await openGame(context, server.plainUrl + home);
    await until(next, 'the home screen in the new tab', atHome);
    await chooseScheme(next, 2);

    await old.touch.send('Debugger.resume');
    await tap(old, scheme1.x + scheme1.w / 2, scheme1.y + scheme1.h / 2);
    await old.waitForSelector('text=opened in another tab');
    const frames = (await probe(old)).frames;
    await old.waitForTimeout(1000);
    assert.equal((await probe(old)).frames, frames, 'the old tab draws no more frames');
    assert.equal(await playing(next), true);

    await next.reload();
    const s = await until(next, 'the home screen after a reload', atHome);
    assert.equal(s.save.setting_controller, 2, 'the old tab did not write over the new one\'s save');
    await context.close();
  });

  test('plain http: two tabs opened at the same moment leave one game running', async () => {
    const context = await browser.newContext(phone);
    const tabs = await Promise.all([openGame(context, server.plainUrl), openGame(context, server.plainUrl)]);
    await Promise.any(tabs.map((t) => until(t, 'the title', (st) => st.scene === '01_home', 40000)));
    await tabs[0].waitForTimeout(2500);  // a beat of the claim, for a tab that thought it had won
    const running = await Promise.all(tabs.map(playing));
    assert.equal(running.filter(Boolean).length, 1, `one game runs: ${running}`);
    await context.close();
  });
});
