// The web build's costs in headless Chromium on this machine, one "label<TAB>value" line each:
// what a first visit transfers (and what the page fetches after it), the time to the first
// interactive frame on loopback, CPU per frame of the busy world for each renderer, and the
// page's memory. Usage: node measure.js
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serveSite, root } = require('../../tests/web/support/site.js');
const { launchBrowser, GamePage } = require('../../tests/web/support/game_page.js');

const say = (label, value) => console.log(`${label}\t${value}`);

// CPU seconds (user + system) of every descendant of a process: here the browser this script
// launched, with its page's process and its GPU process (which draws WebGL in software here).
function treeCpuSeconds(rootPid) {
  const stats = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const text = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // Gone while being read.
    }
  }
  const inTree = (pid) => {
    for (let p = stats.get(pid)?.parent ?? 0; p > 1; p = stats.get(p)?.parent ?? 0) if (p === rootPid) return true;
    return false;
  };
  let ticks = 0;
  for (const [pid, stat] of stats) if (inTree(pid)) ticks += stat.ticks;
  return ticks / 100;
}

function listed(name) {
  const list = new RegExp(`const ${name} = \\[(.*)\\];`).exec(fs.readFileSync(path.join(root, 'sw.js'), 'utf8'))[1];
  return list.split(',').map((f) => f.trim().replace(/'/g, '')).map((f) => (f === './' ? 'index.html' : f));
}

function transferSize(files) {
  let plain = 0;
  let packed = 0;
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(root, file));
    plain += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { plain, packed };
}

// A first visit fetches the site's files and the voices of one language (English, as this
// browser speaks); the page fetches the other languages' voices once the game has started.
function firstVisitAndBackground() {
  const voices = listed('PACKAGES');
  const first = voices.filter((f) => f.startsWith('voices-en.'));
  return {
    first: transferSize([...listed('FILES'), 'sw.js', ...first]),
    background: transferSize(voices.filter((f) => !first.includes(f))),
  };
}

// Every figure unlocked and the tutorial done, written where the page's store reads it.
async function seedPlayedSave(browser, origin, store) {
  const shapes = Array(40).fill(true);
  const save = Buffer.from(JSON.stringify({ shapes, tutorial: false, langSelected: 2 })).toString('base64');
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(origin + '/manifest.webmanifest');
  await page.evaluate(([name, text]) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data/' + name, 21);
    open.onupgradeneeded = () => {
      const store = open.result.createObjectStore('FILE_DATA');
      store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onsuccess = () => {
      const tx = open.result.transaction('FILE_DATA', 'readwrite');
      const files = tx.objectStore('FILE_DATA');
      const now = new Date();
      files.put({ timestamp: now, mode: 16893 }, '/data/' + name);
      files.put({ timestamp: now, mode: 33206, contents: new TextEncoder().encode(text) }, `/data/${name}/SaveGame.dat`);
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    };
    open.onerror = () => reject(open.error);
  }), [store, save]);
  return context;
}

async function busyWorldCpu(browser, origin, renderer, browserPid) {
  const context = await seedPlayedSave(browser, origin, 'bench');
  const game = await GamePage.open(browser, origin, `?trace=1&system-language=en&data=bench&renderer=${renderer}`, { context });
  await game.waitFor(/^trace \S+ screen MainMenu$/);
  let script = 'wait 1\ntap WorldButton\nwait 0.5\n';
  for (let i = 0; i < 50; ++i) script += `drag Palette/Row/Item${i % 10} WordContainer 0.2\n`;
  script += 'tap WeatherDrag\nwait 0.2\ntap WeatherDrag\nwait 1\n';
  await game.run(script);
  const metrics = async () => Object.fromEntries((await game.cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  await game.cdp.send('Performance.enable');
  const before = await metrics();
  const treeBefore = treeCpuSeconds(browserPid);
  await game.run('frames 100');
  const treeAfter = treeCpuSeconds(browserPid);
  const after = await metrics();
  const memory = await game.page.evaluate(() => Module.memoryBytes());
  await game.close();
  return {
    cpuMs: ((after.TaskDuration - before.TaskDuration) * 1000) / 100,
    allMs: ((treeAfter - treeBefore) * 1000) / 100,
    memoryMb: (memory + after.JSHeapUsedSize) / (1024 * 1024),
  };
}

async function firstInteractiveFrame(browser, origin) {
  let best = Infinity;
  for (let i = 0; i < 3; ++i) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    const start = Date.now();
    const menu = new Promise((resolve) => page.on('console', (m) => / screen MainMenu$/.test(m.text()) && resolve()));
    await page.goto(origin + `/index.html?trace=1&data=start${i}`);
    await menu;
    best = Math.min(best, Date.now() - start);
    await context.close();
  }
  return best;
}

(async () => {
  const { first, background } = firstVisitAndBackground();
  const megabytes = ({ plain, packed }) => `${(packed / 1e6).toFixed(1)} MB (${(plain / 1e6).toFixed(1)} MB)`;
  say('first visit transfer, English voices, gzip -9 (uncompressed)', megabytes(first));
  say('then in the background: the other voices, gzip -9 (uncompressed)', megabytes(background));
  const site = await serveSite();
  const browser = await launchBrowser();
  try {
    say('opening the page to the first interactive frame, loopback, cold', `${await firstInteractiveFrame(browser, site.origin)} ms`);
    for (const renderer of ['accelerated', 'canvas']) {
      const { cpuMs, allMs, memoryMb } = await busyWorldCpu(browser, site.origin, renderer, process.pid);
      say(`busy world, ${renderer}: page's main-thread CPU per frame`, `${cpuMs.toFixed(2)} ms`);
      say(`busy world, ${renderer}: whole browser's CPU per frame`, `${allMs.toFixed(2)} ms`);
      say(`busy world, ${renderer}: memory of the game (wasm + JS heap)`, `${memoryMb.toFixed(0)} MB`);
    }
  } finally {
    await browser.close();
    await site.close();
  }
})();
