// A child's first run in French, played by real touches from the first hint to the end of the
// tutorial, with a picture of every screen on the way.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { serveSite } = require('./support/site.js');
const { launchBrowser, GamePage, nodesAt, stepsShown } = require('./support/game_page.js');

test('a first run in French walks through all ten tutorial steps by touch', async () => {
  const site = await serveSite();
  const browser = await launchBrowser();
  const game = await GamePage.open(browser, site.origin, '?trace=1&system-language=fr&seed=5&data=first-run');
  try {
    await game.waitFor(/^trace \S+ screen MainMenu$/);
    const steps = {};
    const look = async (name, wait) => {
      await game.run(`wait ${wait}`);
      steps[name] = await game.dump(`${name}.json`);
    };
    await look('step0', 1);
    await game.screenshot('first-run-main-menu.png');
    await game.tap('Step0/Next');
    await look('step1', 0.2);
    await game.tap('PlayButton');
    await look('step2', 0.5);
    await game.screenshot('first-run-shape-list.png');
    await game.tap('Card0');
    await look('step3', 1);
    await game.screenshot('first-run-puzzle.png');
    await game.tap('Step3/Next');
    await game.run('wait 0.2');
    for (let i = 0; i < 5; ++i) {
      await game.drag(`Tray/Piece${i}`, `Board/Slot${i}`);
      await game.run('wait 0.5');
    }
    await look('step5', 12);
    await game.screenshot('first-run-shape-page.png');
    await game.tap('ShapePage/BackButton');
    await look('step6', 0.5);
    await game.tap('ShapeList/BackButton');
    await look('step7', 0.5);
    await game.tap('WorldButton');
    await look('step8', 1);
    await game.tap('Step8/Next');
    await look('step9', 0.2);
    await game.drag('Palette/Row/Item0', 'WordContainer', 25);
    await game.run('wait 2');
    await game.screenshot('first-run-world.png');
    // The world's figure is picked up by a finger held a moment, then thrown on the trash.
    const figure = await game.pointOf('WordContainer/Figure0');
    await game.touch('touchStart', [figure]);
    await game.run('wait 0.4');
    await game.touch('touchMove', [await game.pointOf('Trash')]);
    await game.run('frames 1');
    await game.touch('touchEnd', []);
    await look('done', 1);

    for (const k of [0, 1, 2, 3, 5, 6, 7, 8, 9]) {
      assert.deepEqual(stepsShown(steps[`step${k}`]), [`Step${k}`], `step${k}`);
    }
    assert.equal(nodesAt(steps.step0, 'Step0/Hint/Text')[0].text,
      'Coucou\u00a0! On joue avec les formes\u00a0?\nTouche pour commencer.');
    assert.deepEqual(stepsShown(steps.done), [], 'the tutorial is over');
    assert.deepEqual(game.traces().filter((t) => t.startsWith('screen ')),
      ['screen MainMenu', 'screen ShapeList', 'screen ShapePage', 'screen ShapeList',
        'screen MainMenu', 'screen ShapeWord']);
    assert.deepEqual(game.traces().filter((t) => t.startsWith('url ')), []);
    assert.deepEqual(game.errors, [], 'no error in the console');
    assert.deepEqual(game.foreignRequests, [], 'no request leaves the page\'s origin');
  } finally {
    await game.close();
    await browser.close();
    await site.close();
  }
});
