// The page around the game: puzzles and the world by touch, the gate and its new tab, the back
// of the browser, sound that waits for a touch, and what a bad address or browser is told.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { serveSite } = require('./support/site.js');
const { launchBrowser, GamePage, nodesAt, gateAnswer } = require('./support/game_page.js');

let site;
let browser;
before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
  await site.close();
});

// A game on a store of its own, its main menu up.
async function play(name, options = '') {
  const game = await GamePage.open(browser, site.origin, `?trace=1&system-language=en&seed=9&data=${name}${options}`);
  await game.waitFor(/^trace \S+ screen MainMenu$/);
  await game.run('wait 1');
  return game;
}

function sounds(game, clip) {
  return game.traces().filter((t) => t.startsWith('sound ') && t.endsWith(' ' + clip));
}

describe('touch', () => {
  it('builds a puzzle by tapping each piece and then its slot, then pulls it into the world', async () => {
    const game = await play('puzzle-taps');
    try {
      await game.tap('PlayButton');
      await game.run('wait 0.5');
      await game.tap('Card0');
      await game.run('wait 1');
      await game.screenshot('puzzle-by-taps.png');
      for (let i = 0; i < 5; ++i) {
        await game.tap(`Tray/Piece${i}`);
        await game.tap(`Board/Slot${i}`);
        await game.run('wait 0.5');
      }
      assert.equal(sounds(game, 'puzzle_click').length, 5, 'each piece clicks into its slot');
      await game.run('wait 12');
      await game.tap('ShapePage/BackButton');
      await game.run('wait 0.5');
      await game.tap('ShapeList/BackButton');
      await game.run('wait 0.5');
      await game.tap('WorldButton');
      await game.run('wait 1');
      await game.drag('Palette/Row/Item0', 'WordContainer', 25);
      await game.run('wait 2');
      await game.screenshot('world.png');
      assert.equal(nodesAt(await game.dump(), 'WordContainer/Figure0').length, 1, 'the cat is in the world');
      const page = await game.page.evaluate(() => ({
        x: window.scrollX, y: window.scrollY, scale: window.visualViewport.scale,
        selected: String(window.getSelection()),
      }));
      assert.deepEqual(page, { x: 0, y: 0, scale: 1, selected: '' }, 'nothing scrolled, zoomed or selected');
      assert.deepEqual(game.errors, []);
      assert.deepEqual(game.foreignRequests, []);
    } finally {
      await game.close();
    }
  });
});

describe('the screen', () => {
  it('draws at the device\'s pixel ratio and follows a turn of the tablet', async () => {
    const context = await browser.newContext({ viewport: { width: 800, height: 600 }, deviceScaleFactor: 2, hasTouch: true });
    const game = await GamePage.open(browser, site.origin, '?trace=1&data=screen', { context });
    try {
      await game.waitFor(/^trace \S+ screen MainMenu$/);
      const canvas = () => game.page.evaluate(() => {
        const c = document.getElementById('canvas');
        const r = c.getBoundingClientRect();
        return { pixels: [c.width, c.height], page: [r.width, r.height] };
      });
      assert.deepEqual(await canvas(), { pixels: [1600, 1200], page: [800, 600] });
      await game.page.setViewportSize({ width: 600, height: 800 });
      await game.run('wait 0.5');
      assert.deepEqual(await canvas(), { pixels: [1200, 1600], page: [600, 800] });
      assert.deepEqual((await game.dump())[0].rect, { x: 0, y: 0, width: 1200, height: 1600 }, 'the game lays out for the turned screen');
      await game.screenshot('main-menu-turned.png');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});

describe('the gate', () => {
  it('a wrong answer closes it; the right one opens the options, whose page opens in a new tab', async () => {
    const game = await play('gate');
    await game.context.route('https://**/*', (route) => route.fulfill({ contentType: 'text/html', body: 'elsewhere' }));
    try {
      const question = await game.openGate();
      await game.screenshot('gate.png');
      await game.page.keyboard.type(String(gateAnswer(question) + 1));
      await game.page.keyboard.press('Enter');
      await game.run('wait 0.2');
      let tree = await game.dump();
      assert.equal(nodesAt(tree, 'ParentalControl').length, 0, 'a wrong answer closes the gate');
      assert.equal(nodesAt(tree, 'Options/Panel').length, 0);

      await game.openOptions();
      await game.screenshot('options.png');
      assert.equal(game.popup, undefined, 'no page opened before the options');
      const [tab] = await Promise.all([game.context.waitForEvent('page'), game.tap('Options/Panel/Web')]);
      await tab.waitForLoadState();
      assert.equal(tab.url(), 'https://www.littleshapes.example/apps');
      assert.deepEqual(game.traces().filter((t) => t.startsWith('url ')), ['url https://www.littleshapes.example/apps']);
      assert.deepEqual(game.errors, []);
      assert.deepEqual(game.foreignRequests, [], 'the game page itself asks nothing of another origin');
    } finally {
      await game.close();
    }
  });
});

describe('back', () => {
  it('the browser\'s back and Escape are the game\'s back, and on the main menu nothing quits', async () => {
    const game = await play('back');
    try {
      await game.tap('PlayButton');
      await game.run('wait 0.5');
      let from = game.lines.length;
      await game.page.evaluate(() => history.back());
      await game.waitFor(/^trace \S+ screen MainMenu$/, from, 'the history back');
      await game.tap('PlayButton');
      await game.run('wait 0.5');
      from = game.lines.length;
      await game.page.keyboard.press('Escape');
      await game.waitFor(/^trace \S+ screen MainMenu$/, from, 'Escape');
      await game.run('wait 2');
      await game.page.keyboard.press('Escape');
      await game.run('wait 0.5');
      assert.deepEqual(game.traces().filter((t) => t === 'quit'), []);
      await game.waitFor('log info A page cannot quit; the game goes on');
      from = game.lines.length;
      await game.tap('PlayButton');
      await game.waitFor(/^trace \S+ screen ShapeList$/, from, 'the game going on');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});

describe('sound', () => {
  it('waits, suspended, for the first touch, and pauses with the page, which saves', async () => {
    const game = await play('sound');
    try {
      const state = () => game.page.evaluate(() => Module.SDL2.audioContext.state);
      assert.equal(await state(), 'suspended');
      await game.tap('MainMenu/Title');
      await game.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');

      // The page hidden (tab switched, screen off): the game saves and the sound pauses.
      const from = game.lines.length;
      const showPage = (hidden) => game.page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', { value: h, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      await showPage(true);
      await game.waitFor('log info The save is stored in the browser', from, 'the save on hiding');
      await game.page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended');
      await showPage(false);
      await game.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
      // The save on hiding ran while the game slept between two frames: it goes on playing.
      await game.tap('PlayButton');
      await game.waitFor(/^trace \S+ screen ShapeList$/, from, 'the game going on after the save');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});

describe('a bad address or browser', () => {
  const cases = [
    { what: 'an unknown option', query: '?frobnicate=1', says: /little-shapes: .*--frobnicate/ },
    { what: 'a bad value', query: '?seed=seven', says: /little-shapes: .*--seed/ },
    { what: 'the headless option', query: '?headless', says: /little-shapes: --headless: a page always plays in its window/ },
    { what: 'a bad script line', query: '?script-text=' + encodeURIComponent('wait 1\njump 3\n'), says: /little-shapes: script-text:2: / },
    { what: 'a script from another origin', query: '?script=https://example.com/x.txt', says: /little-shapes: --script: 'https:\/\/example.com\/x.txt' is not a path inside the site/ },
    { what: 'a missing script', query: '?script=missing.txt', says: /little-shapes: --script: cannot read 'missing.txt'/ },
    { what: 'no WebAssembly', query: '', says: /no WebAssembly/, init: () => { delete window.WebAssembly; } },
    { what: 'no storage', query: '', says: /no storage \(IndexedDB\)/, init: () => { delete window.indexedDB; } },
  ];
  for (const { what, query, says, init } of cases) {
    it(`gets a plain message for ${what}, on the page and in the console`, async () => {
      const context = await browser.newContext();
      if (init) await context.addInitScript(init);
      const game = await GamePage.open(browser, site.origin, query, { context });
      try {
        await game.page.waitForFunction(() => !document.getElementById('message').hidden);
        assert.match(await game.page.textContent('#message'), says);
        assert.ok(game.errors.some((e) => says.test(e)), game.errors.join('\n'));
      } finally {
        await game.close();
      }
    });
  }
});
