// The game in headless Chromium: its console read as the game's own report (trace, log, dumps,
// pictures, "script done"), scripts handed to it while it runs, and real touches through the
// DevTools protocol. Every wait is for something the game says, never for a length of time.
'use strict';
const { chromium } = require('playwright-core');
const fs = require('node:fs');
const path = require('node:path');

const screenshots = path.resolve(__dirname, '../../../build-web/screens');
const kLongestWait = 120000;

async function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.LS_CHROMIUM || '/usr/bin/chromium',
    // Sound as a tablet's browser has it: silent until the first touch.
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
    args: ['--autoplay-policy=document-user-activation-required', '--no-sandbox', '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader'],
  });
}

class GamePage {
  constructor(context, page, origin) {
    this.context = context;
    this.page = page;
    this.origin = origin;
    this.lines = [];
    this.errors = [];
    this.foreignRequests = [];
    this.waiters = [];
    this.dumps = new Map();
    page.on('console', (message) => this.heard(message));
    // With its stack, so that a trap in the module says where it happened.
    page.on('pageerror', (error) => this.errors.push('page error: ' + error.message + '\n' + error.stack));
    page.on('popup', (popup) => { this.popup = popup; });
    page.on('request', (request) => {
      const url = new URL(request.url());
      if (!['data:', 'blob:'].includes(url.protocol) && url.origin !== origin) {
        this.foreignRequests.push(request.url());
      }
    });
  }

  // A fresh context (its own storage) unless one is given, the page opened at `query`.
  static async open(browser, origin, query, { context, viewport } = {}) {
    const ownContext = context || await browser.newContext({
      viewport: viewport || { width: 1280, height: 800 }, hasTouch: true,
    });
    const page = await ownContext.newPage();
    const game = new GamePage(ownContext, page, origin);
    game.cdp = await ownContext.newCDPSession(page);
    await page.goto(origin + '/index.html' + query);
    return game;
  }

  heard(message) {
    const text = message.text();
    if (message.type() === 'error') this.errors.push(text);
    if (text.startsWith('dump ')) {
      const space = text.indexOf(' ', 5);
      this.dumps.set(text.slice(5, space), JSON.parse(text.slice(space + 1)));
    } else if (text.startsWith('screenshot ')) {
      const [, name, url] = text.split(' ');
      fs.mkdirSync(screenshots, { recursive: true });
      fs.writeFileSync(path.join(screenshots, name), Buffer.from(url.split(',')[1], 'base64'));
    }
    this.lines.push(text);
    this.waiters = this.waiters.filter((w) => !w.check());
  }

  // Resolves once a console line from `from` on matches; fails with the console's story.
  waitFor(match, from = 0, what = String(match)) {
    const test = typeof match === 'string' ? (l) => l === match : (l) => match.test(l);
    return new Promise((resolve, reject) => {
      const waiter = {
        check: () => {
          const found = this.lines.slice(from).find(test);
          if (found === undefined) return false;
          clearTimeout(waiter.timer);
          resolve(found);
          return true;
        },
      };
      if (waiter.check()) return;
      waiter.timer = setTimeout(() => reject(new Error(`never heard ${what}; the console said:\n` +
        this.lines.slice(-40).map((l) => l.slice(0, 300)).join('\n'))), kLongestWait);
      this.waiters.push(waiter);
    });
  }

  // Plays a script in the running game and waits for its end; a failing script fails the test.
  async run(script) {
    const from = this.lines.length;
    await this.page.evaluate((text) => window.littleShapes.run(text), script);
    const end = await this.waitFor(/^script (done|failed)$/, from, 'the script end');
    if (end === 'script failed') {
      throw new Error('script failed: ' + this.errors.slice(-3).join(' | '));
    }
  }

  async dump(name = 'now.json') {
    await this.run(`dump ${name}`);
    return this.dumps.get(name);
  }

  traces(from = 0) {
    return this.lines.slice(from).filter((l) => l.startsWith('trace ')).map((l) => l.slice(6).replace(/^\S+ /, ''));
  }

  // The centre of the one active node whose path ends with `suffix`, in the page's pixels.
  async pointOf(suffix) {
    const tree = await this.dump('where.json');
    const nodes = tree.filter((n) => n.path === suffix || n.path.endsWith('/' + suffix));
    if (nodes.length !== 1) throw new Error(`${nodes.length} nodes end with ${suffix}`);
    return this.toPage(nodes[0].rect);
  }

  async toPage(rect) {
    const { height, ratio } = await this.page.evaluate(() => ({
      height: document.getElementById('canvas').height, ratio: window.devicePixelRatio,
    }));
    // The game's screen has its origin at the bottom left, in device pixels.
    return {
      x: (rect.x + rect.width / 2) / ratio,
      y: (height - (rect.y + rect.height / 2)) / ratio,
    };
  }

  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  // A finger down and up on a node, a game frame apart.
  async tap(suffix) {
    const p = await this.pointOf(suffix);
    await this.touch('touchStart', [p]);
    await this.run('frames 1');
    await this.touch('touchEnd', []);
    await this.run('frames 1');
  }

  // A finger pressed on one node and slid to another over `frames` game frames.
  async drag(fromSuffix, toSuffix, frames = 12, { holdFrames = 1 } = {}) {
    const a = await this.pointOf(fromSuffix);
    const b = await this.pointOf(toSuffix);
    await this.touch('touchStart', [a]);
    await this.run(`frames ${holdFrames}`);
    for (let i = 1; i <= frames; ++i) {
      await this.touch('touchMove', [{ x: a.x + (b.x - a.x) * i / frames, y: a.y + (b.y - a.y) * i / frames }]);
      await this.run('frames 1');
    }
    await this.touch('touchEnd', []);
    await this.run('frames 1');
  }

  // The options' button tapped and the gate's answer field focused; the gate's question.
  async openGate() {
    await this.tap('OptionsButton');
    await this.run('wait 0.2');
    const question = nodesAt(await this.dump(), 'ParentalControl/Panel/ProblemText')[0].text;
    await this.tap('AnswerInput');
    return question;
  }

  // Through the gate, answered as a grown-up would, to the options.
  async openOptions() {
    const question = await this.openGate();
    await this.page.keyboard.type(String(gateAnswer(question)));
    await this.page.keyboard.press('Enter');
    await this.run('wait 0.2');
  }

  async screenshot(name) {
    await this.run(`screenshot ${name}`);
  }

  async close() {
    await this.context.close();
  }
}

// The answer to the gate's question, "(b + c) × d" and its kin.
function gateAnswer(question) {
  const [b, inner, c, outer, d] = question.replace(/[()=]/g, ' ').trim().split(/\s+/);
  const bracket = inner === '+' ? Number(b) + Number(c) : Number(b) - Number(c);
  return outer === '+' ? bracket + Number(d) : outer === '-' ? bracket - Number(d) : bracket * Number(d);
}

// The nodes of a dump whose path ends with `suffix`.
function nodesAt(tree, suffix) {
  return tree.filter((n) => n.path === suffix || n.path.endsWith('/' + suffix));
}

function stepsShown(tree) {
  const steps = [];
  for (let k = 0; k < 10; ++k) {
    if (nodesAt(tree, `Tutorial/Step${k}`).length) steps.push(`Step${k}`);
  }
  return steps;
}

module.exports = { launchBrowser, GamePage, nodesAt, stepsShown, gateAnswer };
