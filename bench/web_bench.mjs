// SPDX-License-Identifier: GPL-3.0-or-later
// The web app on a cheap phone, measured in Debian's Chromium: the bytes a first visit sends
// (gzip and Brotli, as a static host compresses them), the time until the first page is painted
// and until it is usable with the CPU slowed 4x on a slow 4G line, and the time from a tap on a
// colour to the painted result without slowdown.
//   node bench/web_bench.mjs [site folder]   (after web/build.sh; build-web/site by default)
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const require = createRequire(path.join(root, 'web/package.json'));
const { chromium } = require('playwright-core');
const { chromiumFlags } = await import(path.join(root, 'web/tests/browser.mjs'));
const { host } = await import(path.join(here, 'web_host.mjs'));
const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));

const { files, url, close } = await host(site);
const sum = (kind) => Object.values(files).reduce((n, f) => n + f[kind].length, 0);
const kb = (n) => (n / 1024).toFixed(1) + ' KB';
console.log(`files: ${Object.keys(files).length}, ${kb(sum('body'))} as built, ${kb(sum('gz'))} gzip, ${kb(sum('br'))} Brotli (budget 250 KB)`);

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: chromiumFlags });

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const loads = [];
const paints = [];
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
  paints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
  await context.close();
}
console.log(`first paint (the same loads): median ${median(paints).toFixed(0)} ms of ${paints.map((t) => t.toFixed(0)).join(', ')}`);
console.log(`first page usable (4x CPU slowdown, slow 4G, cold cache): median ${median(loads).toFixed(0)} ms of ${loads.map((t) => t.toFixed(0)).join(', ')} (goal 1500 ms)`);

const context = await browser.newContext({ viewport: { width: 360, height: 640 }, serviceWorkers: 'block' });
const page = await context.newPage();
await page.goto(url + '#dort');
await page.waitForSelector('body[data-ready]');
// Real taps, timed by the browser itself: its EventLatency trace events run from the input's
// arrival to the frame that shows the answer on screen, to the microsecond (Event Timing in the
// page rounds to 8 ms, too coarse for a 16 ms goal).
const trace = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'vakro-bench-')), 'taps.json');
await browser.startTracing(page, { path: trace, categories: ['input', 'benchmark', 'cc'] });
const count = await page.locator('main label.swatch').count();
for (let i = 0; i < 60; i++) {
  const label = page.locator('main label.swatch').nth((i * 7) % count);
  await label.scrollIntoViewIfNeeded();
  await label.click();
}
await page.waitForTimeout(300);
await browser.stopTracing();
const latencies = [];
const open = new Map();
const events = JSON.parse(fs.readFileSync(trace, 'utf8')).traceEvents
  .filter((e) => e.name === 'EventLatency' && (e.ph === 'b' || e.ph === 'e')).sort((a, b) => a.ts - b.ts);
for (const e of events) {
  const key = `${e.pid}:${e.id2?.local ?? e.id}`;
  if (e.ph === 'b') open.set(key, e);
  else if (open.has(key)) {
    const begin = open.get(key);
    open.delete(key);
    if (begin.args.event_latency.event_type === 'MOUSE_RELEASED') latencies.push((e.ts - begin.ts) / 1000);
  }
}
fs.rmSync(path.dirname(trace), { recursive: true });
const work = await page.evaluate(() => {
  const inputs = document.querySelectorAll('main fieldset input');
  const t0 = performance.now();
  for (let i = 0; i < 300; i++) inputs[(i * 7) % inputs.length].click();
  return (performance.now() - t0) / 300;
});
const under = latencies.filter((d) => d <= 16).length;
console.log(`tap to painted result (no slowdown): median ${median(latencies).toFixed(1)} ms, ${under} of ${latencies.length} taps within 16 ms, ` +
  `most ${Math.max(...latencies).toFixed(1)} ms (goal 16 ms); the tap's own work (handler, module, texts written) ${work.toFixed(2)} ms on average`);
await browser.close();
close();
