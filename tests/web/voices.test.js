// The voices come in a package per language: the browser's language is spoken from the first
// puzzle piece on, the other languages arrive after the game has started, and once they are
// here the game speaks any of them with no network.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { serveSite } = require('./support/site.js');
const { launchBrowser, GamePage } = require('./support/game_page.js');

const kBackground = 'log info The voices of the other languages load in the background';
const kEveryLanguage = 'log info The voices of every language are here';

// From the tutorial's first hint to the first piece in its slot; the narration that follows it.
async function firstPieceNarration(game) {
  await game.waitFor(/^trace \S+ screen MainMenu$/);
  await game.run('wait 1');
  await game.tap('Step0/Next');
  await game.run('wait 0.2');
  await game.tap('PlayButton');
  await game.run('wait 0.5');
  await game.tap('Card0');
  await game.run('wait 1');
  await game.tap('Step3/Next');
  await game.run('wait 0.2');
  const from = game.lines.length;
  await game.drag('Tray/Piece0', 'Board/Slot0');
  await game.run('wait 0.5');
  return game.traces(from).find((t) => /^sound fx\d+ \w+_description$/.test(t));
}

test('a French browser hears French first, fetches the rest after the first frame, and then speaks German offline', async () => {
  const site = await serveSite();
  const browser = await launchBrowser();
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, hasTouch: true, locale: 'fr-FR' });
  const game = await GamePage.open(browser, site.origin, '?trace=1&seed=5&data=voices-fr', { context });
  try {
    assert.match(await firstPieceNarration(game), / fr_circle_description$/);

    await game.waitFor(kEveryLanguage);
    const menu = game.lines.findIndex((l) => / screen MainMenu$/.test(l));
    assert.ok(menu >= 0 && menu < game.lines.indexOf(kBackground), 'the other voices wait for the first frame');
    const { background, packages } = await game.page.evaluate(() => ({
      background: performance.getEntriesByName('voices-background')[0].startTime,
      packages: performance.getEntriesByType('resource').filter((r) => /\/voices-/.test(r.name))
        .map((r) => ({ file: r.name.split('/').pop(), start: r.startTime })),
    }));
    const early = packages.filter((p) => p.start < background).map((p) => p.file);
    assert.deepEqual(early.sort(), ['voices-fr.data', 'voices-fr.js'], 'only French before the game ran');
    const kept = await game.page.evaluate(async () => {
      const names = /const PACKAGES = \[(.*)\];/.exec(await (await fetch('sw.js')).text())[1]
        .split(',').map((f) => f.trim().replace(/'/g, ''));
      const missing = [];
      for (const name of names) if (!(await caches.match(name))) missing.push(name);
      return { count: names.length, missing };
    });
    assert.deepEqual(kept, { count: 24, missing: [] }, 'the offline copy has every language\'s voices');

    assert.deepEqual(game.lines.filter((l) => /^log (warning|error)/.test(l)), [], 'the voices still to come are no fault');

    await context.setOffline(true);
    const asked = site.requests.length;
    game.lines.splice(0);
    await game.page.goto(site.origin + '/index.html?trace=1&seed=5&system-language=de&data=voices-de');
    assert.match(await firstPieceNarration(game), / de_circle_description$/);
    // The browser's own look for a newer worker is not the page's, and passes the offline switch.
    assert.deepEqual(site.requests.slice(asked).filter((r) => r !== '/sw.js'), [], 'nothing was fetched from the network');
    assert.deepEqual(game.errors, []);
    assert.deepEqual(game.lines.filter((l) => /^log (warning|error)/.test(l)), [], 'no voice was missed');
  } finally {
    await game.close();
    await browser.close();
    await site.close();
  }
});
