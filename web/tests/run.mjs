// SPDX-License-Identifier: GPL-3.0-or-later
// The web app's tests, headless in Debian's Chromium: the shared reading table on every page,
// axe-core on every page in both colour schemes, the keyboard in a colour column, the layout at
// phone and tablet widths, the app installable and opened again offline from its service worker.
//   node web/tests/run.mjs [site folder]   (build-web/site by default)
import { chromium } from 'playwright-core';
import { chromiumFlags, serve } from './browser.mjs';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const shared = JSON.parse(fs.readFileSync(path.join(root, 'tests/shared_readings.json'), 'utf8'));
const axeSource = fs.readFileSync(path.join(here, '../node_modules/axe-core/axe.min.js'), 'utf8');
const pages = ['dort', 'bes', 'polyester', 'trimer', 'kodlar'];

let failures = 0;
let passes = 0;
function check(ok, what, detail = '') {
  if (ok) { passes++; return; }
  failures++;
  console.log(`FAIL: ${what}${detail ? `\n      ${detail}` : ''}`);
}

async function open(context, url, hash) {
  const page = await context.newPage();
  page.on('pageerror', (e) => check(false, `no script error on #${hash}`, e.message));
  await page.goto(`${url}#${hash}`);
  await page.waitForSelector('body[data-ready]');
  return page;
}

async function shown(page, name) {
  return page.locator(`[data-name="${name}"]`).first().evaluate((n) => n.textContent);
}

// Every row of the table the window's tests read too.
async function sharedReadings(context, url) {
  for (const row of shared.rows) {
    const page = await open(context, url, row.page);
    const columns = page.locator('main fieldset');
    for (const [band, name] of (row.bands || []).entries())
      if (name) await columns.nth(band).getByRole('radio', { name, exact: true }).check();
    if (row.page === 'kodlar') {
      await page.locator('main select').selectOption({ label: row.kind });
      await page.locator('main input[type=text]').fill(row.typed);
    } else if (row.typed !== undefined) {
      await page.locator('main input.finder').pressSequentially(row.typed);
    }
    if (row.type) {
      await page.locator('main select').nth(0).selectOption({ label: row.type });
      await page.locator('main select').nth(1).selectOption({ label: row.colour });
    }
    for (const [name, want] of Object.entries(row.shown)) {
      const got = await shown(page, name);
      check(got === want, `${row.name}: ${name}`, `shows ${JSON.stringify(got)}, the window ${JSON.stringify(want)}`);
    }
    if (row.spoken !== undefined) {
      // Told once the tapping and typing pause, as the window tells it.
      await page.waitForFunction((want) => document.getElementById('announcer').textContent === want, row.spoken,
        { timeout: 5000 }).catch(() => {});
      const got = await page.locator('#announcer').textContent();
      check(got === row.spoken, `${row.name}: spoken`, `says ${JSON.stringify(got)}, the window ${JSON.stringify(row.spoken)}`);
    }
    await page.close();
  }
}

async function axe(page, what) {
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  for (const v of result.violations)
    check(false, `axe on ${what}: ${v.id}`, v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join('; '));
  if (result.violations.length === 0) passes++;
}

async function accessibility(browser, url) {
  for (const colorScheme of ['light', 'dark']) {
    const context = await browser.newContext({ viewport: { width: 360, height: 640 }, colorScheme });
    for (const hash of pages) {
      const page = await open(context, url, hash);
      // A page with a reading on it, so that the results are checked too.
      if (hash === 'dort' || hash === 'bes') await page.locator('main input.finder').fill('4700');
      if (hash === 'kodlar') await page.locator('main input[type=text]').fill('472J');
      await axe(page, `#${hash} (${colorScheme})`);
      await page.close();
    }
    const page = await open(context, url, 'dort');
    await page.click('#aboutButton');
    await axe(page, `the About sheet (${colorScheme})`);
    await page.close();
    await context.close();
  }
}

// A colour column is one radio group: Tab enters it, Space picks, the arrows move the choice.
async function keyboard(context, url) {
  const page = await open(context, url, 'dort');
  const first = page.locator('main fieldset').first().getByRole('radio').first();
  await first.focus();
  await page.keyboard.press('Space');
  check(await first.isChecked(), 'Space picks the focused colour');
  await page.keyboard.press('ArrowDown');
  const second = page.locator('main fieldset').first().getByRole('radio').nth(1);
  check(await second.isChecked(), 'ArrowDown moves the choice down the column');
  check(await shown(page, 'label1') === 'Kahverengi', 'the arrow key reads the band like a tap');
  await page.keyboard.press('Tab');
  const focused = await page.evaluate(() => document.activeElement.closest('fieldset')?.querySelector('legend')?.textContent);
  check(focused === '2.BANT', 'Tab leaves the column for the next one', `focus in ${focused}`);
  // What a screen reader is told, once the tapping pauses.
  await page.locator('main fieldset').nth(1).getByRole('radio', { name: 'Siyah', exact: true }).check();
  await page.locator('main fieldset').nth(2).getByRole('radio', { name: 'Kırmızı', exact: true }).check();
  await page.waitForFunction(() => document.getElementById('announcer').textContent !== '');
  check(await page.locator('#announcer').textContent() === '1 kΩ', 'the reading is announced',
    await page.locator('#announcer').textContent());
  await page.close();
}

async function layout(browser, url) {
  for (const [width, scale] of [[320, 1], [360, 1], [768, 1], [320, 2]]) {
    const context = await browser.newContext({ viewport: { width, height: 640 }, deviceScaleFactor: scale });
    for (const hash of pages) {
      const page = await open(context, url, hash);
      const wide = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
      check(wide <= 0, `#${hash} at ${width} px: no horizontal scroll`, `${wide} px too wide`);
      const small = await page.evaluate(() => [...document.querySelectorAll('a, button, select, input[type=text], label.swatch')]
        .filter((n) => n.getClientRects().length > 0)
        .map((n) => [n.textContent.trim().slice(0, 20) || n.id || n.className, n.getBoundingClientRect()])
        .filter(([, r]) => r.width < 44 || r.height < 44)
        .map(([what, r]) => `${what} ${Math.round(r.width)}x${Math.round(r.height)}`));
      check(small.length === 0, `#${hash} at ${width} px: every target 44 x 44 or more`, small.join(', '));
      await page.close();
    }
    await context.close();
  }
}

// The first page comes written into index.html by the build and is adopted by the script: it
// must be the page the script makes itself, shown before any script runs, and out of the way
// when the address asks for another page.
async function writtenPage(browser, context, url) {
  const page = await open(context, url, 'dort');
  const [written, made] = await page.evaluate(() => {
    // The numbers in the ids count the pages made before; they need not agree.
    const plain = (html) => html.replace(/ data-(made|page)="[^"]*"/g, '').replace(/-\d+(?=["-])/g, '-N');
    return [plain(document.querySelector('main .page').outerHTML), plain(pages[0].build().outerHTML)];
  });
  check(written === made, 'the written first page is the one the script makes',
    [...written].findIndex((c, i) => c !== made[i]) + `: ${written.slice(0, 80)}`);
  await page.close();
  const other = await open(context, url, 'kodlar');
  check(await other.evaluate(() => getComputedStyle(document.querySelector('main')).visibility === 'visible' &&
    document.querySelectorAll('main .page').length === 1 && document.querySelector('main select') !== null),
  '#kodlar opened: its own page shows, the written one is gone');
  await other.close();
  const bare = await browser.newContext({ viewport: { width: 360, height: 640 }, javaScriptEnabled: false });
  const still = await bare.newPage();
  await still.goto(`${url}#dort`);
  check(await still.locator('main fieldset').count() === 4 && await still.locator('#pages a').count() === pages.length,
    'the tabs and the first page are there before any script runs');
  await bare.close();
  // A colour tapped while the module is still on its way is read once it has come.
  const early = await context.newPage();
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await early.route('**/vakro.wasm', async (route) => { await held; await route.continue(); });
  await early.goto(`${url}#dort`);
  await early.locator('main fieldset').first().getByRole('radio', { name: 'Sarı', exact: true }).check();
  release();
  await early.waitForSelector('body[data-ready]');
  check(await shown(early, 'label1') === 'Sarı', 'a colour tapped before the module came is read', await shown(early, 'label1'));
  await early.close();
}

// Opened once, the app works with the network gone.
async function offline(browser, url) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
  const page = await open(context, url, 'dort');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  check(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), 'the service worker controls the page');
  // Installable on the home screen, as Chromium itself judges it; a test's browser context is
  // always an incognito one, which Chromium names among the reasons and is no fault of the app.
  const { installabilityErrors } = await (await context.newCDPSession(page)).send('Page.getInstallabilityErrors');
  const notInstallable = installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
  check(notInstallable.length === 0, 'installable', notInstallable.map((e) => e.errorId).join(', '));
  await context.setOffline(true);
  // Offline, every file must come from the service worker's cache, not the browser's own.
  const elsewhere = [];
  page.on('response', (r) => { if (!r.fromServiceWorker()) elsewhere.push(r.url()); });
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  const columns = page.locator('main fieldset');
  for (const [band, name] of ['Sarı', 'Mor', 'Kırmızı'].entries())
    await columns.nth(band).getByRole('radio', { name, exact: true }).check();
  check(await shown(page, 'KEdit') === '4,7', 'offline: a resistor reads', await shown(page, 'KEdit'));
  await page.goto(`${url}#trimer`);
  await page.waitForSelector('body[data-ready]');
  await page.waitForFunction(() => document.querySelector('img.trimmer').complete);
  check(await page.evaluate(() => document.querySelector('img.trimmer').naturalWidth) > 0, 'offline: the trimmer picture shows');
  check(elsewhere.length === 0, 'offline: every file from the service worker', elsewhere.join(' '));
  await context.close();
}

const started = Date.now();
const server = await serve(site);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: chromiumFlags });
try {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
  await sharedReadings(context, server.url);
  await keyboard(context, server.url);
  await writtenPage(browser, context, server.url);
  await context.close();
  await accessibility(browser, server.url);
  await layout(browser, server.url);
  await offline(browser, server.url);
} finally {
  await browser.close();
  server.stop();
}
console.log(`web: ${passes} checks passed, ${failures} failed (${((Date.now() - started) / 1000).toFixed(1)} s)`);
process.exit(failures ? 1 : 0);
