// SPDX-License-Identifier: GPL-3.0-or-later
// Vakro in the browser. Every rule and table comes from the WebAssembly module (codes/) and every
// caption from texts.json, which the desktop windows write: this script only builds the pages
// and moves texts between them and the module. The build runs these same builders once
// (web/prerender.mjs) to write the tabs and the first page into index.html, so that the phone
// paints them before any script has run; the script then adopts that page instead of making it.
'use strict';

const vakro = { texts: null, tables: null, module: null };

// ---- The module's answers ----

function call(name, ...args) {
  const types = args.map((a) => (typeof a === 'number' ? 'number' : 'string'));
  return JSON.parse(vakro.module.ccall(name, 'string', types, args));
}

// ---- Adopting the page the build wrote ----

// The build numbers each node of the first page in the order the builders make it (data-made);
// while `adopted` holds those nodes, the builders take them in that same order and add only
// their handlers: the page is neither made nor laid out a second time.
let adopted = null;
let stamping = false;
let made = 0;
function make(create) {
  if (adopted) return adopted[made++];
  const node = create();
  if (stamping) node.setAttribute('data-made', String(made++));
  return node;
}
// append(), but the adopted nodes are already in place.
function put(parent, ...children) {
  if (!adopted) parent.append(...children);
}

// ---- Small helpers ----

function el(tag, attrs = {}, ...children) {
  const node = make(() => document.createElement(tag));
  for (const [k, v] of Object.entries(attrs)) {
    if (v === undefined || v === null || v === false) continue;
    if (k.startsWith('on')) node.addEventListener(k.slice(2), v);
    else if (adopted) continue;
    else if (k === 'class') node.className = v;
    else if (k === 'text') node.textContent = v;
    else node.setAttribute(k, v === true ? '' : v);
  }
  put(node, ...children.filter((c) => c !== null && c !== undefined));
  return node;
}

const svgNs = 'http://www.w3.org/2000/svg';
function svg(tag, attrs = {}) {
  const node = make(() => document.createElementNS(svgNs, tag));
  if (!adopted) for (const [k, v] of Object.entries(attrs)) node.setAttribute(k, v);
  return node;
}

const hex = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
// Black or white, whichever reads better on the fill (WCAG contrast): initials on a swatch must
// stay readable for everyone, colour-blind readers included.
function inkOn(rgb) {
  const channel = (c) => { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
  const l = 0.2126 * channel(rgb >> 16) + 0.7152 * channel((rgb >> 8) & 255) + 0.0722 * channel(rgb & 255);
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? '#000000' : '#ffffff';
}
const colour = (index) => vakro.tables.colours[index];
// "1.Bant :" shown, "1. bant" said: captions end in a colon a screen reader need not read.
const bare = (caption) => caption.replace(/\s*:\s*$/, '').trim();

let serial = 0;
const uid = (stem) => `${stem}-${++serial}`;

function group(caption, ...children) {
  const id = uid('g');
  return el('section', { class: 'group', 'aria-labelledby': id },
    el('h2', { id, text: caption.trim() }), ...children);
}

// What a screen reader says once the typing or tapping pauses: only the last answer is read.
let announceTimer = 0;
function announce(text) {
  clearTimeout(announceTimer);
  announceTimer = setTimeout(() => {
    const region = document.getElementById('announcer');
    if (region.textContent !== text) region.textContent = text;
  }, 600);
}

// ---- Colour columns: each a radio group of swatches ----

// columns: [[{colour, text}]]; onPick(band, entry). Returns {set(band, colourIndex|null)}.
function colourGrid(captions, columns, pageName, onPick) {
  const grid = el('div', { class: `grid cols-${columns.length}` });
  const radios = [];
  columns.forEach((entries, band) => {
    const name = uid(pageName);
    const set = el('fieldset', { class: 'column' }, el('legend', { text: captions[band] }));
    radios[band] = new Map();
    for (const entry of entries) {
      const c = colour(entry.colour);
      const input = el('input', {
        type: 'radio', name, value: String(entry.colour),
        'aria-label': c.name,
        onchange: () => onPick(band, entry),
      });
      const swatch = el('label', { class: 'swatch', style: `--fill:${hex(c.fill)};--cap:${inkOn(c.fill)}` },
        input, el('span', { class: 'initials', 'aria-hidden': 'true', text: c.initials }),
        el('span', { class: 'name', 'aria-hidden': 'true', text: c.name }));
      radios[band].set(entry.colour, input);
      put(set, swatch);
    }
    put(grid, set);
  });
  return {
    node: grid,
    set(band, colourIndex) {
      for (const [c, input] of radios[band]) input.checked = c === colourIndex;
    },
    clear() { radios.forEach((_, band) => this.set(band, null)); },
  };
}

// ---- The drawn parts ----

// A resistor with its bands; positions in a 320 x 110 box, the last band apart from the rest.
function resistorDrawing(bandCount) {
  const box = svg('svg', { viewBox: '0 0 320 110', class: 'drawing', 'aria-hidden': 'true' });
  put(box, svg('line', { x1: 0, y1: 50, x2: 320, y2: 50, class: 'lead' }),
    svg('rect', { x: 45, y: 18, width: 230, height: 64, rx: 28, class: 'body' }));
  const xs = bandCount === 4 ? [80, 115, 150, 230] : [75, 105, 135, 165, 230];
  const bars = [];
  const numbers = [];
  xs.forEach((x, i) => {
    const tall = i === 0 || i === bandCount - 1;
    const bar = svg('rect', { x, y: tall ? 18 : 24, width: 16, height: tall ? 64 : 52, class: 'band', visibility: 'hidden' });
    const number = svg('text', { x: x + 8, y: 104, 'text-anchor': 'middle', class: 'number', visibility: 'hidden' });
    write(number, String(i + 1));
    bars.push(bar);
    numbers.push(number);
    put(box, bar, number);
  });
  return {
    node: box,
    show(band, fill) {
      if (fill !== undefined) bars[band].setAttribute('fill', fill);
      bars[band].setAttribute('visibility', 'visible');
      numbers[band].setAttribute('visibility', 'visible');
    },
    hide(band) {
      bars[band].setAttribute('visibility', 'hidden');
      numbers[band].setAttribute('visibility', 'hidden');
    },
  };
}

// A band strip as the Kodlar page shows one: each band's fill with its initials on it.
function bandStrip(colours) {
  const box = svg('svg', { viewBox: `0 0 ${Math.max(1, colours.length) * 40} 36`, class: 'strip', 'aria-hidden': 'true' });
  colours.forEach((index, i) => {
    const c = index < vakro.tables.colours.length ? colour(index) : vakro.tables.pink;
    box.append(svg('rect', { x: i * 40 + 2, y: 2, width: 36, height: 32, rx: 4, fill: hex(c.fill), class: 'chip' }));
    const t = svg('text', { x: i * 40 + 20, y: 24, 'text-anchor': 'middle', fill: inkOn(c.fill), class: 'chip-text' });
    t.textContent = c.initials;
    box.append(t);
  });
  return box;
}

// ---- A results list: caption and value rows ----

// Each value carries the name of the window's control that shows it (data-name), for the tests
// that read both front ends from one table.
function results(rows) {
  const list = el('dl', { class: 'results' });
  const values = rows.map(([caption, name]) => {
    const value = el('dd', { class: 'value', 'data-name': name });
    put(list, el('div', { class: 'row' }, el('dt', { text: caption }), value));
    return value;
  });
  return { node: list, values };
}

const write = (node, text) => { if (node.textContent !== text) node.textContent = text; };

// ---- 4 and 5 band resistor pages ----

function resistorPage(layout) {
  const w = vakro.texts.window;
  const digitBands = layout.digitBands;
  const bandCount = digitBands + 2;
  const columns = layout.fiveBand ? vakro.tables.fiveBand : vakro.tables.fourBand;
  // Band state as the window keeps it: the texts each band writes, and whether its bar shows.
  const band = Array.from({ length: bandCount }, () => ({ text: '', label: '', shown: false }));
  let finderText = '';

  const drawing = resistorDrawing(bandCount);
  const valueRow = el('p', { class: 'value-row', 'aria-hidden': 'true' });
  const nameRows = results(w.in[layout.page].slice(1).map((c, b) => [c, layout.labels[b]]));
  const result = results([...layout.results, layout.tolerance].map((name) => [w.for[name], name]));
  result.values.forEach((v) => v.setAttribute('aria-live', 'off'));

  const finderId = uid('finder');
  const finder = el('input', {
    id: finderId, type: 'text', inputmode: 'numeric', autocomplete: 'off', class: 'finder',
    maxlength: String(vakro.texts.window.maxLength[layout.finder]),
    'aria-describedby': finderId + '-unit',
  });
  const comboId = uid('combo');
  const combo = el('select', { id: comboId });
  vakro.tables.toleranceChoices.forEach((t, i) => put(combo, el('option', { value: String(i), text: t.text })));
  const clearButton = el('button', { type: 'button', class: 'clear', text: w.text[layout.clear] });

  const grid = colourGrid(w.in[layout.grid], columns, layout.page, (b, entry) => panelClick(b, entry));

  function render() {
    band.forEach((s, b) => (s.shown ? drawing.show(b, s.fill) : drawing.hide(b)));
    const digits = band.slice(0, digitBands).map((s) => s.text);
    valueRow.textContent = `${digits.join(' ')}  ${w.text[layout.times]}  ${band[digitBands].text}`;
    band.forEach((s, b) => write(nameRows.values[b], s.label));
    write(result.values[8], band[bandCount - 1].text);
    const complete = band.slice(0, digitBands + 1).every((s) => s.text !== '');
    const tolerance = band[bandCount - 1].text;
    const answer = complete ? call('vakro_resistance', digits.join(''), band[digitBands].text, tolerance)
      : call('vakro_resistance', '', '', tolerance);
    if (complete) answer.texts.forEach((t, i) => write(result.values[i], t));
    // A found value is told with its colours, which are the finder's answer.
    const colours = band.map((s) => s.label).filter((l) => l !== '');
    announce(call('vakro_spoken_found', finderText, complete ? answer.texts[3] : '', bandCount, colours.join('|'), answer.spoken));
  }

  function clearReading() {
    band.forEach((s) => Object.assign(s, { text: '', label: '', shown: false }));
    result.values.forEach((v) => write(v, ''));
    grid.clear();
  }
  function clearFinderAndPage() {
    combo.value = '0';
    finder.value = finderText = '';
    clearReading();
  }

  function panelClick(b, entry) {
    if (finderText !== '') {
      clearFinderAndPage();
      grid.set(b, entry.colour);
    }
    const c = colour(entry.colour);
    Object.assign(band[b], { text: entry.text, label: c.label, shown: true, fill: hex(c.fill) });
    render();
  }

  function writeBand(b, entry) {
    const c = colour(entry.colour);
    Object.assign(band[b], { text: entry.text, label: c.name, fill: hex(c.fill) });
    grid.set(b, entry.colour);
  }

  finder.addEventListener('input', () => {
    // Digits only, as the window's value box takes them.
    const digits = finder.value.replace(/[^0-9]/g, '');
    if (digits !== finder.value) finder.value = digits;
    if (digits === finderText) return;
    finderText = digits;
    if (digits === '') {
      if (layout.emptyFinderResetsTolerance) combo.value = '0';
      clearReading();
      render();
      return;
    }
    band.forEach((s) => (s.shown = true));
    call('vakro_find_bands', digits, digitBands).forEach((entry, b) => { if (entry) writeBand(b, entry); });
    render();
  });

  combo.addEventListener('change', () => {
    const t = vakro.tables.toleranceChoices[Number(combo.value)];
    const last = bandCount - 1;
    if (t.label === '') {
      Object.assign(band[last], { text: '', label: '', shown: false });
      grid.set(last, null);
    } else {
      Object.assign(band[last], { text: t.text, label: t.label, shown: true, fill: hex(t.fill) });
      grid.set(last, vakro.tables.colours.findIndex((c) => c.fill === t.fill));
    }
    render();
  });

  clearButton.addEventListener('click', () => { clearFinderAndPage(); render(); });

  const finderBox = group(w.text[layout.finderBox],
    el('div', { class: 'field' },
      el('label', { for: finderId, text: w.text[layout.finderCaption] }), finder,
      el('span', { id: finderId + '-unit', text: w.text[layout.finderUnit] })),
    el('div', { class: 'field' }, el('label', { for: comboId, text: w.text[layout.comboCaption] }), combo));

  return el('div', { class: 'page' },
    group(w.text[layout.previewBox], drawing.node, valueRow,
      el('h3', { text: w.in[layout.page][0] }), nameRows.node),
    // On a phone the results come before the colours, so that a tap's answer is in sight.
    group(w.text[layout.resultsBox], result.node, clearButton),
    group(w.text[layout.gridBox], grid.node),
    finderBox);
}

// ---- Polyester ----

function polyesterPage() {
  const w = vakro.texts.window;
  const blank = w.fill.Panel230;
  const columns = vakro.tables.polyester;
  const captions = w.in.bsSkinGroupBox16;
  const bandCaptions = captions.slice(2, 7);
  const band = columns.map(() => ({ text: '', label: '', fill: blank }));

  const drawing = svg('svg', { viewBox: '0 0 200 150', class: 'drawing capacitor', 'aria-hidden': 'true' });
  drawing.append(svg('line', { x1: 70, y1: 100, x2: 70, y2: 146, class: 'lead' }),
    svg('line', { x1: 130, y1: 100, x2: 130, y2: 146, class: 'lead' }));
  const stripes = band.map((_, i) => {
    const r = svg('rect', { x: 40, y: 10 + i * 18, width: 120, height: 18, fill: blank, class: 'stripe' });
    drawing.append(r);
    const n = svg('text', { x: i % 2 ? 172 : 28, y: 24 + i * 18, 'text-anchor': 'middle', class: 'number' });
    n.textContent = String(i + 1);
    drawing.append(n);
    return r;
  });
  drawing.append(svg('rect', { x: 40, y: 10, width: 120, height: 90, class: 'outline' }));

  const valueRow = el('p', { class: 'value-row', 'aria-hidden': 'true' });
  const names = results(bandCaptions.map((c, b) => [c, ['Label111', 'Label110', 'Label109', 'Label108', 'Label107'][b]]));
  const result = results(['pFedit', 'nFedit', 'ufEdit', 'bsskinedit32', 'bsSkinEdit33'].map((n) => [w.for[n], n]));
  const grid = colourGrid(w.in.bsSkinGroupBox15, columns, 'polyester', (b, entry) => {
    const c = colour(entry.colour);
    Object.assign(band[b], { text: entry.text, label: c.name, fill: hex(c.fill) });
    render();
  });
  const clearButton = el('button', { type: 'button', class: 'clear', text: w.text.bsSkinButton5,
    onclick: () => {
      band.forEach((s) => Object.assign(s, { text: '', label: '', fill: blank }));
      result.values.forEach((v) => write(v, ''));
      grid.clear();
      render();
    } });

  function render() {
    band.forEach((s, i) => { stripes[i].setAttribute('fill', s.fill); write(names.values[i], s.label); });
    valueRow.textContent = `${band[0].text} ${band[1].text}  ${captions[0]}  ${band[2].text}`;
    write(result.values[3], band[3].text);
    write(result.values[4], band[4].text);
    if (band[0].text && band[1].text && band[2].text) {
      const answer = call('vakro_capacitance', band[0].text + band[1].text, band[2].text, band[3].text, band[4].text);
      answer.texts.forEach((t, i) => write(result.values[i], t));
      announce(answer.spoken);
    } else {
      announce(call('vakro_capacitance', '', '', band[3].text, band[4].text).spoken);
    }
  }

  const info = w.in.bsSkinGroupBox17;
  return el('div', { class: 'page' },
    group(w.text.bsSkinGroupBox14, drawing, valueRow, el('h3', { text: captions[1] }), names.node),
    group(w.text.bsSkinGroupBox15, grid.node),
    group(w.text.bsSkinGroupBox16, result.node, clearButton),
    group(w.text.bsSkinGroupBox17,
      el('p', { class: 'disc', 'aria-hidden': 'true', text: info[0] }),
      el('p', { text: info[1] }), el('p', { text: info[2] }), el('p', { class: 'pre', text: info[3] }),
      el('p', { text: info[4] })));
}

// ---- Trimer ----

function trimmerPage() {
  const w = vakro.texts.window;
  const types = vakro.tables.trimmers;
  const typeId = uid('type');
  const colourId = uid('colour');
  const typeChoice = el('select', { id: typeId });
  types.forEach((t, i) => typeChoice.append(el('option', { value: String(i), text: t.type })));
  const colourChoice = el('select', { id: colourId });
  const picture = el('img', { class: 'trimmer', width: '179', height: '158', alt: '' });
  const capacitance = el('p', { class: 'big', 'data-name': 'pf' });
  const voltage = el('p', { class: 'big', 'data-name': 'deger' });

  function showType() {
    const t = types[Number(typeChoice.value)];
    picture.src = `${t.picture}.png`;
    picture.alt = t.type;
    colourChoice.replaceChildren(...t.rows.map((r, i) => el('option', { value: String(i), text: r.colour })));
    showColour();
  }
  function showColour() {
    const row = types[Number(typeChoice.value)].rows[Number(colourChoice.value)];
    write(capacitance, row.capacitance);
    write(voltage, row.voltage);
    announce(`${row.capacitance}, ${row.voltage}`);
  }
  typeChoice.addEventListener('change', showType);
  colourChoice.addEventListener('change', showColour);
  const page = el('div', { class: 'page' },
    group(w.text.bsSkinGroupBox18, picture),
    group(w.text.bsSkinGroupBox19,
      el('div', { class: 'field wide' }, el('label', { for: typeId, text: w.for.ComboBox1 }), typeChoice),
      el('div', { class: 'field wide' }, el('label', { for: colourId, text: w.for.combobox2 }), colourChoice),
      el('h3', { text: w.text.bsSkinGroupBox20 }),
      el('div', { class: 'pair' },
        group(w.text.bsSkinGroupBox21, capacitance), group(w.text.bsSkinGroupBox22, voltage))),
    el('p', { class: 'note pre', text: w.text.bsSkinStdLabel134 }));
  showType();
  return page;
}

// ---- Kodlar ----

function codesPage() {
  const t = vakro.texts.tools;
  const inputId = uid('marking');
  const kindId = uid('kind');
  const input = el('input', { id: inputId, type: 'text', autocomplete: 'off', autocapitalize: 'off', spellcheck: 'false',
    placeholder: t.placeholder.markingEdit });
  const kind = el('select', { id: kindId });
  vakro.tables.kinds.forEach((k, i) => kind.append(el('option', { value: String(i), text: k })));
  const readings = el('ul', { class: 'readings' });
  const codeNames = ['threeDigitText', 'fourDigitText', 'eia96Text', 'capacitorCodeText', 'twoCharacterText', 'inductorCodeText'];
  const codes = results(codeNames.map((n) => [t.for[n], n]));
  const [, , fourCaption, fiveCaption] = t.in.codesPage;
  const strips = results([[fourCaption], [fiveCaption]]);

  function show() {
    const a = call('vakro_marking', input.value, Number(kind.value));
    readings.replaceChildren(...a.lines.map((line) => el('li', { text: line })));
    [a.threeDigit, a.fourDigit, a.eia96, a.capacitorCode, a.twoCharacter, a.inductorCode]
      .forEach((text, i) => write(codes.values[i], text));
    strips.values[0].replaceChildren(bandStrip(a.fourBands), el('span', { 'data-name': 'fourBandNames', text: a.fourNames }));
    strips.values[1].replaceChildren(bandStrip(a.fiveBands), el('span', { 'data-name': 'fiveBandNames', text: a.fiveNames }));
    announce(a.spoken);
  }
  input.addEventListener('input', show);
  kind.addEventListener('change', show);
  const page = el('div', { class: 'page' },
    el('div', { class: 'field wide' }, el('label', { for: inputId, text: t.for.markingEdit }), input),
    el('div', { class: 'field wide' }, el('label', { for: kindId, text: t.for.kindChoice }), kind),
    group(t.in.codesPage[0], readings),
    group(t.in.codesPage[1], codes.node, strips.node));
  show();
  document.getElementById('announcer').textContent = '';
  return page;
}

// ---- Pages and start ----

const resistorSpecs = {
  four: {
    page: 'bsSkinTabSheet1', digitBands: 2, fiveBand: false, emptyFinderResetsTolerance: false,
    previewBox: 'bsSkinGroupBox1', gridBox: 'bsSkinGroupBox2', grid: 'bsSkinGroupBox2', resultsBox: 'bsSkinGroupBox3',
    results: ['GEdit', 'MEdit', 'KEdit', 'OEdit', 'PEdit', 'Nedit', 'MiEdit', 'MeEdit'], tolerance: 'ToEdit',
    labels: ['label1', 'label2', 'label3', 'label4'],
    finderBox: 'bsSkinGroupBox23', finder: 'EditOhm', finderCaption: 'bsSkinStdLabel135',
    finderUnit: 'bsSkinStdLabel136', comboCaption: 'bsSkinStdLabel137', clear: 'bsSkinButton1', times: 'bsSkinStdLabel5',
  },
  five: {
    page: 'bsSkinTabSheet2', digitBands: 3, fiveBand: true, emptyFinderResetsTolerance: true,
    previewBox: 'bsSkinGroupBox4', gridBox: 'bsSkinGroupBox5', grid: 'bsSkinGroupBox5', resultsBox: 'bsSkinGroupBox6',
    results: ['GGedit', 'MMEdit', 'KKEdit', 'OOedit', 'PPedit', 'NNedit', 'MiMedit', 'MMiedit'], tolerance: 'TOOedit',
    labels: ['bsSkinStdLabel43', 'bsSkinStdLabel42', 'bsSkinStdLabel41', 'bsSkinStdLabel40', 'bsSkinStdLabel46'],
    finderBox: 'bsSkinGroupBox24', finder: 'ohm5', finderCaption: 'bsSkinStdLabel138',
    finderUnit: 'bsSkinStdLabel139', comboCaption: 'bsSkinStdLabel140', clear: 'bsSkinButton2', times: 'bsSkinStdLabel34',
  },
};

const pages = [
  { hash: 'dort', tab: () => vakro.texts.window.tabs.bsSkinTabSheet1, build: () => resistorPage(resistorSpecs.four) },
  { hash: 'bes', tab: () => vakro.texts.window.tabs.bsSkinTabSheet2, build: () => resistorPage(resistorSpecs.five) },
  { hash: 'polyester', tab: () => vakro.texts.window.tabs.bsSkinTabSheet3, build: polyesterPage },
  { hash: 'trimer', tab: () => vakro.texts.window.tabs.bsSkinTabSheet7, build: trimmerPage },
  { hash: 'kodlar', tab: () => vakro.texts.tools.tabs.codesPage, build: codesPage },
];

// The page asked for: adopted from the markup the build wrote when that is the one, else made.
function pageNode(page, main) {
  const written = main.querySelector(`.page[data-page="${page.hash}"]`);
  if (!written) return page.build();
  adopted = [];
  for (const node of main.querySelectorAll('[data-made]')) adopted[Number(node.dataset.made)] = node;
  made = 0;
  let node;
  try { node = page.build(); } finally { adopted = null; }
  // Markup from another build (a host's stale cache) does not fit these builders: made afresh.
  if (node !== written || made !== main.querySelectorAll('[data-made]').length) {
    made = 0;
    return page.build();
  }
  // What was typed, picked or tapped before the script came is read now, in that order (the
  // finder's answer checks colours of its own, which are no taps).
  const tapped = [...node.querySelectorAll('input:checked')];
  for (const field of node.querySelectorAll('input[type=text]')) if (field.value) field.dispatchEvent(new Event('input'));
  for (const choice of node.querySelectorAll('select')) if (choice.selectedIndex > 0) choice.dispatchEvent(new Event('change'));
  for (const radio of tapped) radio.dispatchEvent(new Event('change'));
  return node;
}

function showPage() {
  const wanted = location.hash.slice(1);
  const page = pages.find((p) => p.hash === wanted) || pages[0];
  const main = document.getElementById('main');
  if (!page.node) page.node = pageNode(page, main);
  if (main.firstElementChild !== page.node || main.childElementCount !== 1) main.replaceChildren(page.node);
  for (const link of document.querySelectorAll('#pages a'))
    link.toggleAttribute('aria-current', link.dataset.page === page.hash) || link.removeAttribute('aria-current');
  const current = document.querySelector('#pages a[aria-current]');
  current?.setAttribute('aria-current', 'page');
  // The tab strip scrolls sideways on a narrow screen: keep the page's own tab in sight. In the
  // next frame, so that the page's first layout is not forced here, ahead of its paint.
  requestAnimationFrame(() => current?.scrollIntoView({ block: 'nearest', inline: 'nearest' }));
  document.title = `${page.tab().trim()} · Vakro`;
  document.body.dataset.page = page.hash;
  document.documentElement.removeAttribute('data-elsewhere');
}

function setUpAbout() {
  const a = vakro.texts.about;
  document.getElementById('aboutTitle').textContent = a.text.bsSkinGroupBox1.replace(/[.:]/g, '').trim();
  document.getElementById('aboutContent').textContent = a.text.ContentLabel.trim();
  document.getElementById('aboutFeatures').textContent = a.text.FeatureList.replace(/^ +/gm, '');
  const button = document.getElementById('aboutButton');
  button.setAttribute('aria-label', vakro.texts.window.spoken.PNGButton1);
  button.title = vakro.texts.window.spoken.PNGButton1;
  const dialog = document.getElementById('about');
  button.addEventListener('click', () => dialog.showModal());
}

async function start() {
  const module = createVakro();
  // The About sheet needs only the texts: it is up while the module compiles.
  vakro.texts = await fetch('texts.json').then((r) => r.json());
  // Whole addresses: a bare "#page" reads to assistive technology as a skip link to a place on
  // this page that is not there; the build cannot know where the site is put.
  for (const link of document.querySelectorAll('#pages a'))
    link.href = `${location.href.split('#')[0]}#${link.dataset.page}`;
  setUpAbout();
  vakro.module = await module;
  vakro.tables = call('vakro_tables');
  window.addEventListener('hashchange', showPage);
  showPage();
  // Usable once the page is painted and answers: after the next frame, not when its nodes exist.
  requestAnimationFrame(() => setTimeout(() => {
    document.body.dataset.ready = 'true';
    performance.mark('vakro-ready');
  }));
}

// For the build (web/prerender.mjs): the tabs and the first page as markup, made by the same
// builders, each node of the page numbered for adopting it; the first tab marked current.
function firstPageMarkup() {
  const page = pages[0];
  stamping = true;
  made = 0;
  const node = page.build();
  stamping = false;
  node.setAttribute('data-page', page.hash);
  const tabs = pages.map((p) => el('a', { href: `#${p.hash}`, 'data-page': p.hash,
    'aria-current': p === page ? 'page' : undefined, text: p.tab().trim() }));
  return { hash: page.hash, title: `${page.tab().trim()} · Vakro`, tabs: tabs.map((t) => t.outerHTML).join(''),
    page: node.outerHTML };
}

// The build loads this script only to call firstPageMarkup().
if (typeof prerendering === 'undefined') {
  start();
  // The service worker fetches the whole app for the cache: after the first page has loaded, so
  // that it never competes with it on a slow line.
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js'));
}
