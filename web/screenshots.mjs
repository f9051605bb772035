// SPDX-License-Identifier: GPL-3.0-or-later
// The README's phone-sized pictures of the web app (360 x 640), each page with a typical reading,
// taken in headless Chromium from the built site:  node web/screenshots.mjs [folder]  (docs/)
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const require = createRequire(path.join(here, 'package.json'));
const { chromium } = require('playwright-core');
const { chromiumFlags, serve } = await import('./tests/browser.mjs');
const out = path.resolve(process.argv[2] || path.join(root, 'docs'));
const server = await serve(path.join(root, 'build-web/site'));
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: chromiumFlags });
const context = await browser.newContext({ viewport: { width: 360, height: 640 }, serviceWorkers: 'block' });

const pick = async (page, colours) => {
  for (const [band, name] of colours.entries())
    await page.locator('main fieldset').nth(band).getByRole('radio', { name, exact: true }).check();
};
const shots = {
  dort: (page) => pick(page, ['Sarı', 'Mor', 'Kırmızı', 'Altın']),
  bes: (page) => pick(page, ['Kahverengi', 'Siyah', 'Siyah', 'Kahverengi', 'Kahverengi']),
  polyester: (page) => pick(page, ['Sarı', 'Mor', 'Turuncu', 'Beyaz', 'Kırmızı']),
  trimer: async (page) => { await page.locator('main select').nth(1).selectOption({ index: 2 }); },
  kodlar: (page) => page.locator('main input[type=text]').fill('4k7'),
};
for (const [hash, act] of Object.entries(shots)) {
  const page = await context.newPage();
  await page.goto(`${server.url}#${hash}`);
  await page.waitForSelector('body[data-ready]');
  await act(page);
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: path.join(out, `web_${hash}.png`) });
  await page.close();
}
await browser.close();
server.stop();
