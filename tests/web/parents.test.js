// The parents' corner in the browser, where the data folder is out of a parent's reach: the
// colouring pages come as a download, named in the game's language.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serveSite } = require('./support/site.js');
const { launchBrowser, GamePage, nodesAt } = require('./support/game_page.js');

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

async function buildTheCat(game) {
  await game.tap('PlayButton');
  await game.run('wait 0.5');
  await game.tap('Card0');
  await game.run('wait 1');
  for (let i = 0; i < 5; ++i) {
    await game.tap(`Tray/Piece${i}`);
    await game.tap(`Board/Slot${i}`);
    await game.run('wait 0.5');
  }
  await game.run('wait 12');
  await game.tap('ShapePage/BackButton');
  await game.run('wait 0.5');
  await game.tap('ShapeList/BackButton');
  await game.run('wait 0.5');
}

// The share of dark pixels in a band of a page (fractions of its height from the top).
function ink(pdf, page, top, bottom) {
  const stem = path.join(path.dirname(pdf), `page-${page}`);
  execFileSync('pdftoppm', ['-gray', '-r', '30', '-f', String(page), '-l', String(page), '-singlefile', pdf, stem]);
  const image = fs.readFileSync(stem + '.pgm');
  const [, width, height] = image.toString('latin1', 0, 20).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/).map(Number);
  const pixels = image.subarray(image.length - width * height);
  let dark = 0;
  const rows = [Math.floor(top * height), Math.floor(bottom * height)];
  for (let y = rows[0]; y < rows[1]; ++y) {
    for (let x = 0; x < width; ++x) dark += pixels[y * width + x] < 128 ? 1 : 0;
  }
  return dark / (width * (rows[1] - rows[0]));
}

test('the colouring pages of the built figures are downloaded, named in the game\'s language', async () => {
  const game = await GamePage.open(browser, site.origin, '?trace=1&system-language=hi&seed=9&data=colouring');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'little-shapes-colouring-'));
  try {
    await game.waitFor(/^trace \S+ screen MainMenu$/);
    await game.run('wait 1');
    await buildTheCat(game);
    await game.openOptions();
    const [download] = await Promise.all([game.page.waitForEvent('download'), game.tap('Options/Panel/ColouringPages')]);
    assert.equal(download.suggestedFilename(), 'ColouringPages.pdf');
    const pdf = path.join(folder, download.suggestedFilename());
    await download.saveAs(pdf);

    assert.deepEqual(game.traces().filter((t) => t.startsWith('file ')).map((t) => path.basename(t)), ['ColouringPages.pdf']);
    assert.equal(nodesAt(await game.dump(), 'ColouringStatus')[0].text, 'रंग भरने के पन्ने सहेज लिए गए।');
    const info = execFileSync('pdfinfo', [pdf]).toString();
    assert.match(info, /^Pages:\s+1$/m, 'one figure, one page');
    assert.match(info, /\(A4\)/);
    assert.match(execFileSync('pdftotext', [pdf, '-']).toString(), /बिल्ली/, 'the cat named in Hindi, from the page\'s own fonts');
    assert.ok(ink(pdf, 1, 0.1, 0.8) > 0.003, 'the cat\'s outline');
    assert.deepEqual(game.errors, []);
    assert.deepEqual(game.foreignRequests, []);
  } finally {
    await game.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
