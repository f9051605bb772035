// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the PNG icons that home screens want (iOS takes no SVG) from web/site/icon.svg, in
// headless Chromium. Run by hand after changing the drawing:  node web/render_icons.mjs
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, 'package.json'));
const { chromium } = require('playwright-core');
const { chromiumFlags } = await import('./tests/browser.mjs');
const drawing = fs.readFileSync(path.join(here, 'site/icon.svg'), 'utf8');
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: chromiumFlags });
for (const size of [180, 192, 512]) {
  const page = await browser.newPage({ viewport: { width: size, height: size } });
  await page.setContent(`<style>html,body{margin:0}svg{width:${size}px;height:${size}px;display:block}</style>${drawing}`);
  await page.screenshot({ path: path.join(here, `site/icon-${size}.png`), omitBackground: true });
  await page.close();
}
await browser.close();
