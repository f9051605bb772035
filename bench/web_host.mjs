// SPDX-License-Identifier: GPL-3.0-or-later
// The built web app served as a static host serves it: gzip for text and WebAssembly, pictures as
// they are. Shared by the benchmarks, so that they measure the bytes a visitor is really sent.
//   node bench/web_host.mjs SITE PORT   (serves on 127.0.0.1:PORT until stopped)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.json': 'application/json', '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };
const compressible = (name) => !name.endsWith('.png');

// Every file of the site, as built and as sent (gzip -9, and Brotli 11 for the figures).
export function readSite(site) {
  const files = {};
  for (const name of fs.readdirSync(site)) {
    const body = fs.readFileSync(path.join(site, name));
    files['/' + name] = { body, type: types[path.extname(name)] || 'application/octet-stream',
      gz: compressible(name) ? zlib.gzipSync(body, { level: 9 }) : body,
      br: compressible(name) ? zlib.brotliCompressSync(body) : body };
  }
  return files;
}

export async function host(site, port = 0) {
  const files = readSite(site);
  const server = http.createServer((req, res) => {
    const wanted = req.url.split(/[?#]/)[0];
    const file = files[wanted === '/' ? '/index.html' : wanted];
    if (!file) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': file.type, 'Content-Encoding': file.gz === file.body ? 'identity' : 'gzip' });
    res.end(file.gz);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return { files, url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await host(path.resolve(process.argv[2]), Number(process.argv[3]));
