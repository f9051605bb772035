// SPDX-License-Identifier: GPL-3.0-or-later
// What the web tests and the benchmarks share: a local server for the built site and the flags
// Debian's Chromium runs headless with here.
import { spawn } from 'node:child_process';

// Chromium's own connections are refused by a closed network: the flags keep it from trying.
export const chromiumFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// python3 -m http.server on a free port of 127.0.0.1, as ./run.sh web serves the app.
export async function serve(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => { const m = /port (\d+)/.exec(String(d)); if (m) resolve(m[1]); });
    server.on('exit', () => reject(new Error('python3 -m http.server stopped')));
  });
  return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

