// The save kept in the browser: through a reload, a browser restart and a start with no network.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { serveSite } = require('./support/site.js');
const { GamePage, nodesAt } = require('./support/game_page.js');

const query = '?trace=1&system-language=fr&data=progress';

function launchWithProfile(profile) {
  return chromium.launchPersistentContext(profile, {
    executablePath: process.env.LS_CHROMIUM || '/usr/bin/chromium',
    viewport: { width: 1280, height: 800 }, hasTouch: true, args: ['--no-sandbox'],
  });
}

async function title(game) {
  await game.waitFor(/^trace \S+ screen MainMenu$/, game.lines.length ? game.lines.findLastIndex((l) => l.startsWith('log info Renderer')) : 0);
  await game.run('wait 0.5');
  return nodesAt(await game.dump(), 'MainMenu/Title')[0].text;
}

test('the language chosen survives a reload, a browser restart and a start offline', async () => {
  const site = await serveSite();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'little-shapes-profile-'));
  let context;
  try {
    context = await launchWithProfile(profile);
    let game = await GamePage.open(null, site.origin, query, { context });
    assert.equal(await title(game), 'Petites formes');
    await game.tap('LanguageButton');
    await game.run('wait 0.2');
    await game.tap('EsBtn');
    await game.waitFor('log info The save is stored in the browser');

    let from = game.lines.length;
    await game.page.reload();
    game.lines.splice(0, from);
    assert.equal(await title(game), 'Pequeñas formas', 'after a reload');
    // The offline copy is in place once the service worker runs the page.
    await game.page.evaluate(() => navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller
      || new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve))));
    await context.close();

    context = await launchWithProfile(profile);
    game = await GamePage.open(null, site.origin, query, { context });
    assert.equal(await title(game), 'Pequeñas formas', 'after the browser restarted');

    await context.setOffline(true);
    from = game.lines.length;
    const asked = site.requests.length;
    await game.page.reload();
    game.lines.splice(0, from);
    assert.equal(await title(game), 'Pequeñas formas', 'offline');
    assert.equal(site.requests.length, asked, 'nothing was fetched from the network');
    assert.deepEqual(game.errors, []);
  } finally {
    // A browser left open would keep the test's process, and the whole run, waiting.
    await context?.close();
    fs.rmSync(profile, { recursive: true, force: true });
    await site.close();
  }
});
