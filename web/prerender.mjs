// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the site's index.html with the tabs and the first page already in it, so that a phone
// paints them before any script has run. They are made by app.js's own builders, on the built
// module and texts.json, over a small document of our own that only writes markup.
//   node web/prerender.mjs <index.html template> <site folder> <version>
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const [template, site, version] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(site, name));

// ---- Just enough of a document for the builders ----

const voids = new Set(['input', 'img', 'br', 'meta', 'link']);
const escapeText = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeValue = (s) => s.replace(/&/g, '&amp;').replace(/"/g, '&quot;');

class Element {
  constructor(tag) { this.tag = tag; this.attributes = new Map(); this.children = []; this.text = ''; }
  setAttribute(k, v) { this.attributes.set(k, String(v)); }
  set className(v) { this.setAttribute('class', v); }
  get textContent() { return this.text + this.children.map((c) => c.textContent).join(''); }
  set textContent(v) { this.text = String(v); this.children = []; }
  append(...nodes) { this.children.push(...nodes); }
  addEventListener() {}
  get outerHTML() {
    const attrs = [...this.attributes].map(([k, v]) => (v === '' ? ` ${k}` : ` ${k}="${escapeValue(v)}"`)).join('');
    if (voids.has(this.tag)) return `<${this.tag}${attrs}>`;
    return `<${this.tag}${attrs}>${escapeText(this.text)}${this.children.map((c) => c.outerHTML).join('')}</${this.tag}>`;
  }
}
const document = { createElement: (tag) => new Element(tag), createElementNS: (ns, tag) => new Element(tag) };

// ---- The module, as the page loads it, with the file read from the site ----

const moduleScope = vm.createContext({
  window: {}, WebAssembly, console,
  fetch: async () => new Response(read('vakro.wasm'), { headers: { 'Content-Type': 'application/wasm' } }),
});
vm.runInContext(read('vakro.js').toString(), moduleScope);
const module = await vm.runInContext('createVakro({ locateFile: (f) => f })', moduleScope);

// ---- The builders ----

const scope = vm.createContext({ document, prerendering: true, console });
vm.runInContext(read('app.js').toString(), scope);
scope.given = { texts: JSON.parse(read('texts.json')), module };
const first = vm.runInContext(`vakro.texts = given.texts; vakro.module = given.module;
  vakro.tables = call('vakro_tables'); firstPageMarkup()`, scope);

const fields = { VAKRO_FULL_VERSION: version, VAKRO_FIRST_PAGE: first.hash, VAKRO_TITLE: escapeText(first.title),
  VAKRO_TABS: first.tabs, VAKRO_PAGE: first.page };
const html = fs.readFileSync(template, 'utf8').replace(/@(VAKRO_[A-Z_]+)@/g, (whole, name) => {
  if (!(name in fields)) throw new Error(`${template}: nothing to write for ${whole}`);
  return fields[name];
});
fs.writeFileSync(path.join(site, 'index.html'), html);
