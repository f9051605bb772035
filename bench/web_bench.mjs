// SPDX-License-Identifier: GPL-3.0-or-later
// The web app on a cheap phone, measured in Debian's Chromium: the bytes a first visit sends
// (gzip and Brotli, as a static host compresses them), the time until the first page is usable
// with the CPU slowed 4x on a slow 4G line, and the time from a tap on a colour to the painted
// result without slowdown.
//   node bench/web_bench.mjs [site folder]   (after web/build.sh; build-web/site by default)
import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const require = createRequire(path.join(root, 'web/package.json'));
const { chromium } = require('playwright-core');
const { chromiumFlags } = await import(path.join(root, 'web/tests/browser.mjs'));
const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.json': 'application/json', '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };
const compressible = (name) => !name.endsWith('.png');

// Every file of the site, as sent: gzip -9 and Brotli 11 for text and WebAssembly.
let plain = 0, gzip = 0, brotli = 0;
const files = {};
for (const name of fs.readdirSync(site)) {
  const body = fs.readFileSync(path.join(site, name));
  const gz = compressible(name) ? zlib.gzipSync(body, { level: 9 }) : body;
  const br = compressible(name) ? zlib.brotliCompressSync(body) : body;
  files['/' + name] = { body, gz, type: types[path.extname(name)] || 'application/octet-stream' };
  plain += body.length; gzip += gz.length; brotli += br.length;
}
const kb = (n) => (n / 1024).toFixed(1) + ' KB';
console.log(`files: ${Object.keys(files).length}, ${kb(plain)} as built, ${kb(gzip)} gzip, ${kb(brotli)} Brotli (budget 250 KB)`);

// A static host that sends gzip, as most do.
const server = http.createServer((req, res) => {
  const file = files[req.url.split(/[?#]/)[0] === '/' ? '/index.html' : req.url.split(/[?#]/)[0]];
  if (!file) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, { 'Content-Type': file.type, 'Content-Encoding': file.gz === file.body ? 'identity' : 'gzip' });
  res.end(file.gz);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: chromiumFlags });

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const loads = [];
for (let run = 0; run < 5; run++) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  // Lighthouse's slow 4G: 150 ms round trip, 1,6 Mbit/s down, 750 kbit/s up.
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
    downloadThroughput: 1.6 * 1024 * 1024 / 8, uploadThroughput: 750 * 1024 / 8 });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(url + '#dort');
  await page.waitForSelector('body[data-ready]');
  loads.push(await page.evaluate(() => performance.getEntriesByName('vakro-ready')[0].startTime));
  await context.close();
}
console.log(`first page usable (4x CPU slowdown, slow 4G, cold cache): median ${median(loads).toFixed(0)} ms of ${loads.map((t) => t.toFixed(0)).join(', ')} (goal 1500 ms)`);

const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
const page = await context.newPage();
await page.goto(url + '#dort');
await page.waitForSelector('body[data-ready]');
// Real taps, timed by the browser's Event Timing: from the input to the next frame painted,
// reported for every tap of 16 ms or more. Its own work (the handler and the module's answer) beside.
await page.evaluate(() => {
  window.slowTaps = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) if (e.name === 'click') window.slowTaps.push(e.duration);
  }).observe({ type: 'event', durationThreshold: 16, buffered: true });
});
const radios = page.locator('main fieldset input');
const count = await radios.count();
const taps = 60;
for (let i = 0; i < taps; i++) {
  const label = page.locator('main label.swatch').nth((i * 7) % count);
  await label.scrollIntoViewIfNeeded();
  await label.click();
}
await page.waitForTimeout(300);
const slow = await page.evaluate(() => window.slowTaps);
const work = await page.evaluate(() => {
  const inputs = document.querySelectorAll('main fieldset input');
  const t0 = performance.now();
  for (let i = 0; i < 300; i++) inputs[(i * 7) % inputs.length].click();
  return (performance.now() - t0) / 300;
});
console.log(`tap to painted result (no slowdown): ${taps - slow.length} of ${taps} taps under 16 ms by Event Timing` +
  (slow.length ? `; the others median ${median(slow)} ms, most ${Math.max(...slow)} ms` : '') +
  `; the tap's own work (handler, module, texts written) ${work.toFixed(2)} ms on average`);
await browser.close();
server.close();
