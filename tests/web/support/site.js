// Serves the built site on loopback for one test file, and counts what was asked of it.
'use strict';
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

const root = path.resolve(__dirname, '../../../build-web/site');
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

// Extra files (scripts for the game to fetch) live beside the site's own, never written into it.
// `hold(pattern)` keeps the answers to the files it matches back until released, and
// `requested(file)` resolves once the file is asked for: a test can see in what order the page
// asks.
async function serveSite(extraFiles = {}) {
  const requests = [];
  const holds = [];
  const askers = [];
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    for (const asker of askers.filter((a) => a.file === url.pathname)) {
      askers.splice(askers.indexOf(asker), 1);
      asker.resolve();
    }
    const hold = holds.find((h) => h.pattern.test(url.pathname));
    if (hold) hold.waiting.push(() => answer(url, response));
    else answer(url, response);
  });
  const answer = (url, response) => {
    let name = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
    if (Object.hasOwn(extraFiles, name)) {
      response.writeHead(200, { 'Content-Type': types['.txt'] });
      response.end(extraFiles[name]);
      return;
    }
    const file = path.join(root, name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    fs.createReadStream(file).pipe(response);
  };
  const release = (hold) => {
    holds.splice(holds.indexOf(hold), 1);
    for (const send of hold.waiting) send();
  };
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    requests,
    hold: (pattern) => {
      const hold = { pattern, waiting: [] };
      holds.push(hold);
      return { release: () => release(hold) };
    },
    requested: (file) => (requests.includes(file) ? Promise.resolve()
      : new Promise((resolve) => askers.push({ file, resolve }))),
    close: () => {
      for (const hold of [...holds]) release(hold);
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

module.exports = { serveSite, root };
