// The voices come in a package per language: the language the game speaks (the one it spoke
// last time on this device, or the browser's) is spoken from the first screen on, the other
// languages arrive after the game has started, a language chosen before its voices are here
// comes next, and once they are here the game speaks any of them with no network.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { serveSite } = require('./support/site.js');
const { launchBrowser, GamePage } = require('./support/game_page.js');

const kBackground = 'log info The voices of the other languages load in the background';
const kEveryLanguage = 'log info The voices of every language are here';
const kFirstScreen = /^trace \S+ screen MainMenu$/;

async function englishBrowser(browser) {
  return browser.newContext({ viewport: { width: 1280, height: 800 }, hasTouch: true, locale: 'en-US' });
}

// The language popup's flag tapped on the main menu; resolves once the save is in the browser.
async function chooseLanguage(game, button) {
  const from = game.lines.length;
  await game.tap('LanguageButton');
  await game.run('wait 0.2');
  await game.tap(button);
  await game.waitFor('log info The save is stored in the browser', from);
}

// The packages the page asked for before the game ran, and what the first screen said.
async function start(game) {
  await game.waitFor(kBackground);
  const sounds = game.traces().filter((t) => /^sound fx\d+ /.test(t));
  const early = await game.page.evaluate(() => {
    const background = performance.getEntriesByName('voices-background')[0].startTime;
    return performance.getEntriesByType('resource').filter((r) => /\/voices-/.test(r.name) && r.startTime < background)
      .map((r) => r.name.split('/').pop()).sort();
  });
  return { early, greeting: sounds[0] };
}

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

test('Spanish chosen on an English browser is what the next start loads first, and speaks at its first screen', async () => {
  const site = await serveSite();
  const browser = await launchBrowser();
  const context = await englishBrowser(browser);
  const game = await GamePage.open(browser, site.origin, '?trace=1&seed=5&data=voices-remembered', { context });
  try {
    await game.waitFor(kFirstScreen);
    await chooseLanguage(game, 'EsBtn');

    game.lines.splice(0);
    await game.page.reload();
    assert.deepEqual(await start(game), { early: ['voices-es.data', 'voices-es.js'], greeting: 'sound fx0 es_tutorial_step_0' });
    await game.waitFor(kEveryLanguage);

    // With no network, a remembered language whose package the offline copy lost gives way to
    // the browser's, which it keeps: the game starts, silent in Spanish until it is back.
    await context.setOffline(true);
    await game.page.evaluate(async () => {
      for (const name of await caches.keys()) await (await caches.open(name)).delete('voices-es.data');
    });
    game.lines.splice(0);
    await game.page.reload();
    assert.deepEqual(await start(game), { early: ['voices-en.data', 'voices-en.js'], greeting: undefined });
    // The console reports the Spanish package it could not fetch; the page itself never fails.
    assert.deepEqual(game.errors.filter((e) => e.startsWith('page error')), []);
  } finally {
    await game.close();
    await browser.close();
    await site.close();
  }
});

test('a language chosen before its voices are here is fetched next, and spoken as soon as it arrives', async () => {
  const site = await serveSite();
  // The English voices come at once; every other package waits until the choice is made.
  const others = site.hold(/^\/voices-(?!en\.)/);
  const browser = await launchBrowser();
  const context = await englishBrowser(browser);
  const game = await GamePage.open(browser, site.origin, '?trace=1&seed=5&data=voices-next', { context });
  try {
    await game.waitFor(kFirstScreen);
    await site.requested('/voices-es.data');
    await chooseLanguage(game, 'DeBtn');
    assert.ok(!game.traces().some((t) => / de_/.test(t)), 'German is silent before its voices are here');

    others.release();
    await game.waitFor('log info The voices in de are here');
    const background = site.requests.filter((r) => /^\/voices-.*\.data$/.test(r)).slice(1);
    assert.deepEqual(background.slice(0, 3), ['/voices-en.data', '/voices-es.data', '/voices-de.data'],
      'German right after the package on its way when it was chosen');
    assert.match(await firstPieceNarration(game), / de_circle_description$/);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
    await browser.close();
    await site.close();
  }
});
