// The browser build's first start speaks the browser's language when the game has it (Spanish),
// else English, as the desktop build follows the system's locale.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openGame, phone, serve, until } from './harness.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test("a fresh save takes the browser's language when the game speaks it", async () => {
  for (const [locale, lan] of [['es-ES', 'sp'], ['es-419', 'sp'], ['fr-FR', 'en'], ['en-GB', 'en']]) {
    const context = await browser.newContext({ ...phone, locale });
    const page = await openGame(context, server.url);
    const s = await until(page, 'the title', (st) => st.scene === '01_home' && st.save && st.save.lan);
    assert.equal(s.save.lan, lan, locale);
    await context.close();
  }
});
