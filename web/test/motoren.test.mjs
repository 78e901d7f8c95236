// The page in each browser engine that anglers' phones and computers use: Chromium, Firefox ESR
// and WebKit (Safari's), each started with a German or an English language as a phone is. The
// typical road through the three rows, a message in its modal dialog, Info and terms, both
// decimal separators, a reload with the server gone, and the layout at every text size: no number
// cut, no boxes on top of each other, no sideways scrolling. The deeper checks run in Chromium
// (seite.test.mjs). TAXELWERT_MOTOREN=firefox,webkit picks engines; the site comes from
// TAXELWERT_SITE, by default build/web/site.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { fuegeEinImBlatt } from './blatt.mjs';
import { Motoren, starteMotor } from './motoren.mjs';
import { starte } from './server.mjs';

const hier = path.dirname(fileURLToPath(import.meta.url));
const Site = path.resolve(process.env.TAXELWERT_SITE ?? path.join(hier, '../../build/web/site'));
const Gewaehlt = process.env.TAXELWERT_MOTOREN?.split(',') ?? Motoren;

let server;
let adresse;

before(async () => {
  assert.ok(fs.existsSync(path.join(Site, 'index.html')), `no site in ${Site}`);
  // WebKit sees the narrower sizes in a frame: its window goes no narrower than about 334 px.
  server = await starte(Site, 0, '127.0.0.1', { rahmen: true });
  adresse = `http://127.0.0.1:${server.address().port}/`;
});

after(() => {
  server.closeAllConnections();
  server.close();
});

const bereit = () => document.documentElement.dataset.bereit !== undefined;

// What the page shows of the fields, their visibility, the band sentence and the dialogs.
function zustand() {
  const felder = {};
  for (const el of document.querySelectorAll('input')) {
    if (el.checkVisibility()) felder[el.id] = el.value;
  }
  const offen = [...document.querySelectorAll('dialog')].filter((d) => d.open);
  return {
    felder,
    fragezeichen: [...document.querySelectorAll('[id^="Fragezeichen"]')]
      .filter((el) => el.checkVisibility())
      .map((el) => el.id),
    satz: document.getElementById('Lage01Satz')?.textContent ?? '',
    dialoge: offen.map((d) => ({
      id: d.id,
      modal: d.matches(':modal'),
      ueberschrift: d.querySelector('h2')?.textContent ?? '',
      text: d.querySelector('p')?.textContent ?? '',
    })),
    fokus: document.activeElement?.id ?? '',
  };
}

// Where the boxes of the rows stand, by id.
function zeilenorte() {
  const orte = {};
  for (const el of document.querySelectorAll('.zeilen [id]')) {
    if (!el.checkVisibility()) continue;
    const r = el.getBoundingClientRect();
    orte[el.id] = [r.left, r.top + scrollY, r.width, r.height].map(Math.round);
  }
  return orte;
}

// What is wrong with the layout: a number in a field neither whole nor shortened in a readable
// size with the whole number as its title; a box, label or text beyond the page's edge or its
// own box; two of them on top of each other; the page wider than the window.
function vermesse() {
  const fehler = [];
  const sichtbar = (el) => el.checkVisibility({ visibilityProperty: true }) && el.getClientRects().length > 0;
  const name = (el) => el.id || `${el.className} "${el.textContent}"`;
  // The window's width without a scroll bar standing in it.
  const breite = document.documentElement.clientWidth;
  if (document.documentElement.scrollWidth > breite) {
    const breiter = [...document.querySelectorAll('body *')]
      .filter((el) => el.getBoundingClientRect().right > breite + 0.5)
      .map((el) => el.id || el.tagName);
    fehler.push(`the page is ${document.documentElement.scrollWidth} px wide: ${breiter}`);
  }
  for (const feld of document.querySelectorAll('main input')) {
    if (!sichtbar(feld)) continue;
    const schrift = parseFloat(getComputedStyle(feld).fontSize);
    if (schrift < 12) fehler.push(`${feld.id} in ${schrift} px`);
    const ganz = feld.scrollWidth <= feld.clientWidth;
    const gekuerzt = 'gekuerzt' in feld.dataset && feld.title === feld.value;
    if (!ganz && !gekuerzt) {
      fehler.push(`${feld.id} "${feld.value}" cut: ${feld.scrollWidth} > ${feld.clientWidth}`);
    }
  }
  const teile = [
    ...document.querySelectorAll('main :is(h1, img, p, label, span, input, select, button, .marke, #Picture2)'),
  ].filter(sichtbar);
  const kaesten = teile.map((el) => ({ el, r: el.getBoundingClientRect() }));
  for (const { el, r } of kaesten) {
    if (r.left < -0.5 || r.right > breite + 0.5) fehler.push(`${name(el)} beyond the edge`);
    if (el.tagName !== 'INPUT' && el.clientWidth > 0 && el.scrollWidth > el.clientWidth + 1) {
      fehler.push(`${name(el)}: text beyond its box`);
    }
  }
  for (let i = 0; i < kaesten.length; i++) {
    for (let j = i + 1; j < kaesten.length; j++) {
      const [a, b] = [kaesten[i], kaesten[j]];
      if (a.el.contains(b.el) || b.el.contains(a.el)) continue;
      const ueber =
        Math.min(a.r.right, b.r.right) - Math.max(a.r.left, b.r.left) > 0.5 &&
        Math.min(a.r.bottom, b.r.bottom) - Math.max(a.r.top, b.r.top) > 0.5;
      if (ueber) fehler.push(`${name(a.el)} on ${name(b.el)}`);
    }
  }
  return fehler;
}

// What is wrong with an open dialog: beyond the window, wider than itself, its first button out
// of sight without scrolling, a focus ring round a text window.
function fensterpruefung(id) {
  const fehler = [];
  const d = document.getElementById(id);
  if (!d.open) return ['not open'];
  const r = d.getBoundingClientRect();
  const k = d.querySelector('button').getBoundingClientRect();
  if (r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight) {
    fehler.push(`the window at ${[r.left, r.top, r.right, r.bottom].map(Math.round)}`);
  }
  if (k.top < r.top || k.bottom > r.bottom || k.bottom > innerHeight || k.right > r.right) {
    fehler.push(`its button at ${[k.left, k.top, k.right, k.bottom].map(Math.round)}`);
  }
  for (const el of [d, ...d.querySelectorAll('h2, p, button')]) {
    if (el.scrollWidth > el.clientWidth + 1) fehler.push(`${el.id || el.tagName} wider than its box`);
  }
  if (document.documentElement.scrollWidth > document.documentElement.clientWidth) {
    fehler.push('the page scrolls sideways');
  }
  if (d.classList.contains('textfenster')) {
    if (document.activeElement !== d) fehler.push(`the focus on ${document.activeElement?.id}`);
    if (getComputedStyle(d).outlineStyle !== 'none') fehler.push('a ring round the window');
  }
  return fehler;
}

// What is wrong with the open sample sheet: the page or the sheet scrolling sideways, a text
// wider than its box or beyond the window's edge, a number cut in its field.
function blattpruefung() {
  const fehler = [];
  const d = document.getElementById('Stichprobe');
  if (!d.open) return ['not open'];
  const breite = document.documentElement.clientWidth;
  if (document.documentElement.scrollWidth > breite) fehler.push('the page scrolls sideways');
  if (d.scrollWidth > d.clientWidth) fehler.push(`the sheet is ${d.scrollWidth} px wide in ${d.clientWidth}`);
  const teile = d.querySelectorAll('h2, label, select, button, p, th, td, span, input, textarea, svg');
  for (const el of teile) {
    if (!el.checkVisibility()) continue;
    const name = el.id || `${el.tagName} "${el.textContent || el.value}"`;
    const r = el.getBoundingClientRect();
    if (r.left < -0.5 || r.right > breite + 0.5) fehler.push(`${name} beyond the edge`);
    if (el.tagName !== 'svg' && el.scrollWidth > el.clientWidth + 1) fehler.push(`${name}: wider than its box`);
  }
  return fehler;
}

// What is wrong with the words of the open sample sheet: a word broken across two lines other than
// at a hyphen, a dash or a soft hyphen; two of the plot's texts (its tick values and axis names)
// on top of each other.
function wortpruefung() {
  const fehler = [];
  const d = document.getElementById('Stichprobe');
  const gang = document.createTreeWalker(d, NodeFilter.SHOW_TEXT);
  for (let knoten = gang.nextNode(); knoten; knoten = gang.nextNode()) {
    const eltern = knoten.parentElement;
    if (!eltern.checkVisibility() || eltern.closest('svg, template, textarea, option, select')) continue;
    for (const treffer of knoten.data.matchAll(/\S+/g)) {
      if (/[-\u2010\u2013\u00AD/]/.test(treffer[0])) continue;
      const bereich = document.createRange();
      bereich.setStart(knoten, treffer.index);
      bereich.setEnd(knoten, treffer.index + treffer[0].length);
      const zeilen = new Set([...bereich.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
      if (zeilen.size > 1) fehler.push(`"${treffer[0]}" broken in ${eltern.id || eltern.tagName}`);
    }
  }
  const texte = [...document.querySelectorAll('#StichprobeDiagramm text')].map((t) => ({
    text: t.textContent,
    r: t.getBoundingClientRect(),
  }));
  for (let i = 0; i < texte.length; i++) {
    for (let j = i + 1; j < texte.length; j++) {
      const [a, b] = [texte[i].r, texte[j].r];
      const ueber =
        Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
        Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
      if (ueber) fehler.push(`the plot's "${texte[i].text}" on "${texte[j].text}"`);
    }
  }
  return fehler;
}

// Whether a line of the sheet's table lies under its foot, where a tap lands on the foot's
// buttons: each drawn line that is in sight within the table's box.
function zeilenUnterDemFuss() {
  const fuss = document.querySelector('#Stichprobe .blattfuss').getBoundingClientRect();
  const kasten = document.getElementById('StichprobeRollbereich').getBoundingClientRect();
  return [...document.querySelectorAll('#StichprobeFische .fisch')]
    .map((z) => ({ z: z.dataset.zeile, r: z.getBoundingClientRect() }))
    .filter(({ r }) => r.bottom > kasten.top && r.top < kasten.bottom)
    .filter(({ r }) => Math.min(r.bottom, kasten.bottom) > fuss.top + 0.5 && r.top < fuss.bottom)
    .map(({ z }) => z);
}

// The keys scroll a text window smoothly in some engines, and its button moves while they do:
// it stands at the window's foot until the text's end comes into sight, then rises above the
// lines after it (Info's version). So the button is pressed once the scroll has come to rest, as
// a reader's finger would: at the 'scrollend' noted from here on, or where an engine has no such
// event, once the text stands still from one frame to the next.
function merkeScrollende(id) {
  const d = document.getElementById(id);
  globalThis.scrollendeDesTests = false;
  d.addEventListener('scrollend', () => (globalThis.scrollendeDesTests = true), { once: true });
}

async function zurRuhe(id) {
  const d = document.getElementById(id);
  if ('onscrollend' in window) return d.scrollTop > 0 && globalThis.scrollendeDesTests;
  const vorher = d.scrollTop;
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  return vorher > 0 && d.scrollTop === vorher;
}

// A button over the page's head that jumps down the page on the event named.
function probeknopf(weicht) {
  const k = document.createElement('button');
  k.id = 'Probe';
  k.type = 'button';
  k.textContent = 'Probe';
  const ort = { position: 'fixed', left: '20px', top: '20px', width: '120px', height: '60px' };
  Object.assign(k.style, ort);
  if (weicht) k.addEventListener(weicht, () => (k.style.top = '400px'), { once: true });
  k.addEventListener('click', () => (k.dataset.geklickt = '1'));
  document.body.append(k);
}

// A browser that stops answering fails its test instead of holding up the run.
const Frist = { timeout: 120000 };

for (const name of Gewaehlt) {
  describe(name, () => {
    const motoren = {};
    const motor = async (sprache) => {
      motoren[sprache] ??= await starteMotor(name, { sprache });
      return motoren[sprache];
    };
    after(async () => {
      for (const m of Object.values(motoren)) await m.schliesse();
    });

    // A fresh page, ready; closed whatever the steps do.
    async function aufSeite({ sprache = 'de-DE', url = adresse, breite, hoehe } = {}, schritte) {
      const seite = await (await motor(sprache)).oeffne(url, { breite, hoehe });
      try {
        await seite.warteAuf(bereit);
        await schritte(seite);
        if (seite.fehler) assert.deepEqual(seite.fehler, []);
      } finally {
        await seite.schliesse();
      }
    }

    async function rechne(seite, eingaben, knopf) {
      for (const [feld, text] of Object.entries(eingaben)) await seite.tippe(feld, text);
      await seite.klicke(knopf);
      return seite.werte(zustand);
    }

    test('the typical road through the three rows, with the band sentence', Frist, async () => {
      await aufSeite({}, async (seite) => {
        assert.equal((await seite.werte(zustand)).fokus, 'Länge01');
        await seite.waehle('Kfaktor', 'Karpfen');
        const gewaehlt = await seite.werte(zustand);
        assert.deepEqual(gewaehlt.felder, {
          Länge01: '',
          Gewicht01: '',
          txtPlus15: '2,53',
          txtNormalWert: '2,2',
          txtMinus15: '1,87',
          Länge02: '',
          Kfaktor02: '2,2',
          Gewicht03: '',
          Kfaktor03: '2,2',
        });
        assert.deepEqual(gewaehlt.fragezeichen, [
          'Fragezeichen01',
          'Fragezeichen02',
          'Fragezeichen03',
        ]);

        const zwei = await rechne(seite, { Länge02: '50' }, 'Go02');
        assert.equal(zwei.felder.Gewicht02, '2750');
        assert.deepEqual(zwei.fragezeichen, ['Fragezeichen01', 'Fragezeichen03']);
        const drei = await rechne(seite, { Gewicht03: '2750' }, 'Go03');
        assert.equal(drei.felder.Länge03, '50');
        const eins = await rechne(seite, { Länge01: '50', Gewicht01: '2838' }, 'Go01');
        assert.equal(eins.felder.Kfaktor01, '2,27');
        assert.deepEqual(eins.fragezeichen, []);
        // The no-break space before '%' is Chromium's check; here the words count.
        assert.equal(
          eins.satz.replaceAll('\u00a0', ' '),
          '2,2704 liegt 3 % über dem Mittelwert für Karpfen (2,2), innerhalb von ±15 %.',
        );
        assert.deepEqual(eins.dialoge, []);
      });
    });

    // Each browser language with what is typed into row 1 or 2 and what the row then shows.
    const Trenner = [
      {
        sprache: 'de-DE',
        eingaben: { Länge02: '50,5' },
        knopf: 'Go02',
        erwartet: { Länge02: '50,5', Gewicht02: '2833' },
      },
      {
        sprache: 'de-DE',
        eingaben: { Länge02: '50.5' },
        knopf: 'Go02',
        erwartet: { Länge02: '50,5', Gewicht02: '2833' },
      },
      {
        sprache: 'en-US',
        eingaben: { Länge02: '50,5' },
        knopf: 'Go02',
        erwartet: { Länge02: '50', Gewicht02: '2750' },
      },
      {
        sprache: 'en-US',
        eingaben: { Länge01: '50.5', Gewicht01: '2838' },
        knopf: 'Go01',
        erwartet: { Länge01: '50.5', Kfaktor01: '2.2', txtNormalWert: '2.2' },
      },
    ];
    for (const fall of Trenner) {
      const eingaben = Object.values(fall.eingaben).join(' and ');
      test(`${fall.sprache}: ${eingaben} in ${fall.knopf}`, Frist, async () => {
        await aufSeite({ sprache: fall.sprache }, async (seite) => {
          await seite.waehle('Kfaktor', 'Karpfen');
          const nachher = await rechne(seite, fall.eingaben, fall.knopf);
          for (const [feld, text] of Object.entries(fall.erwartet)) {
            assert.equal(nachher.felder[feld], text, feld);
          }
          assert.deepEqual(nachher.dialoge, []);
        });
      });
    }

    test('a message in the modal dialog, closed with Enter', Frist, async () => {
      await aufSeite({}, async (seite) => {
        const mit = await rechne(seite, { Länge01: '50', Gewicht01: '2838' }, 'Go01');
        assert.deepEqual(mit.dialoge, [
          {
            id: 'Meldung',
            modal: true,
            ueberschrift: 'Taxelwert',
            text: 'Bitte erst eine Fischart auswählen.',
          },
        ]);
        assert.equal(mit.fokus, 'MeldungOk');
        // Modal: the page behind it takes no click.
        const dahinter = await seite.werte(() => {
          const r = document.getElementById('Reset01').getBoundingClientRect();
          return document.elementFromPoint(r.x + 5, r.y + 5)?.id ?? '';
        });
        assert.notEqual(dahinter, 'Reset01');
        await seite.taste('Enter');
        const ohne = await seite.werte(zustand);
        assert.deepEqual(ohne.dialoge, []);
        assert.equal(ohne.fokus, 'Go01');
      });
    });

    // A click that misses its control fails at once, saying where it landed, rather than a later
    // step that waits for what the click should have done: here the control jumps away as the
    // pointer reaches it, or between the press and the release, as a button does that moves
    // while the engine clicks it.
    const Probeklicks = [
      { weicht: null, trifft: true },
      { weicht: 'pointerover', trifft: false },
      { weicht: 'pointerdown', trifft: false },
    ];
    for (const fall of Probeklicks) {
      test(`a click on a control that ${fall.weicht ? `moves away on ${fall.weicht}` : 'stays'}`, Frist, async () => {
        await aufSeite({}, async (seite) => {
          await seite.werte(probeknopf, fall.weicht);
          if (fall.trifft) {
            await seite.klicke('Probe');
            assert.equal(await seite.werte(() => document.getElementById('Probe').dataset.geklickt), '1');
          } else {
            const daneben = /^the click on #Probe landed beside it: pointer(down|up) on \S/;
            await assert.rejects(seite.klicke('Probe'), { message: daneben });
          }
        });
      });
    }

    const Fenster = [
      { knopf: 'Info', dialog: 'frmInfo', ueberschrift: 'Info:', schliessen: 'button' },
      {
        knopf: 'Bedingungen',
        dialog: 'frmBedingungen',
        ueberschrift: 'Nutzungsbedingungen, Haftung:',
        schliessen: 'Escape',
      },
    ];
    for (const fall of Fenster) {
      test(`${fall.knopf} opens modal and closes with ${fall.schliessen}`, Frist, async () => {
        await aufSeite({}, async (seite) => {
          await seite.klicke(fall.knopf);
          const offen = await seite.werte(zustand);
          assert.equal(offen.dialoge.length, 1);
          assert.equal(offen.dialoge[0].id, fall.dialog);
          assert.equal(offen.dialoge[0].modal, true);
          assert.equal(offen.dialoge[0].ueberschrift, fall.ueberschrift);
          if (fall.schliessen === 'button') {
            const knopf = (id) => document.querySelector(`#${id} button`).id;
            await seite.klicke(await seite.werte(knopf, fall.dialog));
          } else {
            await seite.taste('Escape');
          }
          // The caret goes back to row 1 a task after the closing.
          await seite.warteAuf(() => document.activeElement?.id === 'Länge01');
          assert.deepEqual((await seite.werte(zustand)).dialoge, []);
        });
      });
    }

    // Served, the list shows no species as chosen (its HTML alone decides that, before the
    // script runs), and the script keeps it so: Go must not meet a species that only looks chosen.
    test('the list shows no species chosen, before the script and after it', Frist, async () => {
      await aufSeite({}, async (seite) => {
        // Both the served markup, parsed afresh, and the page as the script left it.
        const [serviert, nachher] = await seite.werte(async () => {
          const html = await (await fetch('./', { cache: 'no-store' })).text();
          const markup = new DOMParser().parseFromString(html, 'text/html');
          return [markup, document].map((dok) => {
            const liste = dok.getElementById('Kfaktor');
            return { wert: liste.value, text: liste.selectedOptions[0]?.text ?? '' };
          });
        });
        assert.deepEqual(serviert, { wert: '', text: '' });
        assert.deepEqual(nachher, { wert: '', text: '' });
      });
    });

    // How often a first visit may download each file. Chromium and Firefox take the core from
    // the preloads, and their service worker takes every file from the HTTP cache: a "304 Not
    // Modified", or for the core's files, whose names carry their hash, no request at all.
    // WebKit cannot: its fetch() does not take a response preloaded with as="fetch", and its
    // WebDriver session keeps no HTTP cache, so its worker downloads every file once more.
    const Erlaubt = {
      chromium: () => 1,
      firefox: () => 1,
      webkit: (pfad) => (pfad.endsWith('.wasm') ? 3 : 2),
    };
    test('a first visit downloads each file once, the core included', Frist, async () => {
      const eigener = await starte(Site);
      const url = `http://127.0.0.1:${eigener.address().port}/`;
      try {
        await aufSeite({ url }, async (seite) => {
          await seite.werte(() => navigator.serviceWorker.ready.then(() => true));
          await seite.warteAuf(() => navigator.serviceWorker.controller !== null);
          await seite.werte(() => new Promise((r) => setTimeout(r, 1000)));
        });
        const geladen = {};
        const angefragt = {};
        for (const { pfad, status } of eigener.gesendet) {
          angefragt[pfad] = (angefragt[pfad] ?? 0) + 1;
          if (status === 200) geladen[pfad] = (geladen[pfad] ?? 0) + 1;
        }
        console.log(`# ${name}: ${JSON.stringify(angefragt)}`);
        const kern = Object.keys(geladen).filter((p) => /\/taxelwert-[0-9a-f]{16}\.(js|wasm)$/.test(p));
        assert.equal(kern.length, 2, 'the core in two files with hashed names');
        for (const [pfad, mal] of Object.entries(geladen)) {
          assert.ok(mal <= Erlaubt[name](pfad), `${pfad} downloaded ${mal} times`);
        }
        if (name !== 'webkit') {
          for (const pfad of kern) assert.equal(angefragt[pfad], 1, pfad);
        }
      } finally {
        eigener.closeAllConnections();
        eigener.close();
      }
    });

    // The layout sizes of a 360 × 740 phone at 100 %, 112.5 %, 125 %, 150 % and 200 % text size,
    // upright and turned.
    const Groessen = [1, 1.125, 1.25, 1.5, 2].flatMap((zoom) => [
      { breite: Math.round(360 / zoom), hoehe: Math.round(740 / zoom) },
      { breite: Math.round(740 / zoom), hoehe: Math.round(360 / zoom) },
    ]);
    // The longest numbers real operations give, each row's result checked.
    const Lange = [
      { eingaben: { Länge01: '1', Gewicht01: '1E+26' }, knopf: 'Go01', feld: 'Kfaktor01', wert: '1E+28' },
      {
        eingaben: { Länge01: '7', Gewicht01: '4,13968801914E+31' },
        knopf: 'Go01',
        feld: 'Kfaktor01',
        wert: '1,20690612802915E+31',
      },
      {
        eingaben: { Länge01: '1', Gewicht01: '1234567890123,45' },
        knopf: 'Go01',
        feld: 'Kfaktor01',
        wert: '123456789012345',
      },
      { eingaben: { Länge02: '155555555555' }, knopf: 'Go02', feld: 'Gewicht02', wert: '4,14046639227388E+31' },
      { eingaben: { Gewicht03: '4,13968801914E+31' }, knopf: 'Go03', feld: 'Länge03', wert: '155545807228' },
    ];

    for (const { breite, hoehe } of Groessen) {
      test(`${breite} × ${hoehe} CSS px: every number whole, nothing on top of another, nothing cut off`, Frist, async () => {
        await aufSeite({ breite, hoehe }, async (seite) => {
          assert.deepEqual(await seite.werte(() => [innerWidth, innerHeight]), [breite, hoehe]);
          // The page opens at its top, though the caret stands in row 1's length further down.
          assert.deepEqual(await seite.werte(() => [scrollY, document.activeElement?.id]), [0, 'Länge01']);
          await seite.waehle('Kfaktor', 'Regenbogenforelle');
          const ohneSatz = await seite.werte(zeilenorte);
          const pruefeOrte = async (wann) => {
            const orte = await seite.werte(zeilenorte);
            for (const [id, ort] of Object.entries(ohneSatz)) {
              if (orte[id]) assert.deepEqual(orte[id], ort, `${id} moved ${wann}`);
            }
          };
          // The longest sentence of the day: three lines at 360 px.
          await rechne(seite, { Länge01: '40', Gewicht01: '500' }, 'Go01');
          assert.match((await seite.werte(zustand)).satz, /^0,78125 liegt 29/);
          await pruefeOrte('by the sentence on 0,78125');
          assert.deepEqual(await seite.werte(vermesse), []);
          for (const fall of Lange) {
            const nachher = await rechne(seite, fall.eingaben, fall.knopf);
            assert.equal(nachher.felder[fall.feld], fall.wert);
            assert.deepEqual(nachher.dialoge, []);
            assert.deepEqual(await seite.werte(vermesse), [], fall.wert);
            await pruefeOrte(`by the sentence on ${nachher.felder.Kfaktor01}`);
          }
          await seite.klicke('Reset01');
          await pruefeOrte('by Reset');

          // Info and the terms: in sight, their text scrolling under a close button that stays
          // in sight, no focus ring round the window.
          for (const [knopf, fenster] of [['Info', 'frmInfo'], ['Bedingungen', 'frmBedingungen']]) {
            await seite.klicke(knopf);
            assert.deepEqual(await seite.werte(fensterpruefung, fenster), [], fenster);
            // The keys scroll a text longer than its window.
            const zuLang = (id) => {
              const d = document.getElementById(id);
              return d.scrollHeight > d.clientHeight;
            };
            if (await seite.werte(zuLang, fenster)) {
              await seite.werte(merkeScrollende, fenster);
              await seite.taste('PageDown');
              await seite.warteAuf(zurRuhe, fenster);
            }
            const schliessen = await seite.werte((id) => document.querySelector(`#${id} button`).id, fenster);
            await seite.klicke(schliessen);
            await seite.warteAuf(() => document.activeElement?.id === 'Länge01');
          }
          await seite.klicke('Reset02');
          await seite.klicke('Go02');
          assert.deepEqual(await seite.werte(fensterpruefung, 'Meldung'), []);
          await seite.taste('Enter');
        });
      });
    }

    // The sheet at every size, with the longest notes a fish has (its place, a guess and a cell
    // in the other decimal mark) and enough fish for the table's box to scroll, which takes a
    // scroll bar's width from its columns in some engines.
    const Block = `Länge;Gewicht\n45,5;1.250\n40;1.250\n50;2.750\n30;1,2\n455;12.5\n${Array.from(
      { length: 40 },
      (_, i) => `${30 + i},5;${(10000 + 97 * i).toLocaleString('de-DE')}`,
    ).join('\n')}`;
    for (const { breite, hoehe } of Groessen) {
      test(`${breite} × ${hoehe} CSS px with the sample sheet open: no sideways scrolling, every text in its box`, Frist, async () => {
        await aufSeite({ breite, hoehe }, async (seite) => {
          await seite.werte(() => localStorage.clear());
          await seite.klicke('StichprobeOeffnen');
          await seite.warteAuf(() => document.querySelector('#Stichprobe[data-bereit] #StichprobeFische .fisch') !== null);
          await seite.waehle('StichprobeArt', 'Karpfen');
          assert.deepEqual(await seite.werte(blattpruefung), []);
          assert.equal(await seite.werte(fuegeEinImBlatt, Block), true);
          assert.deepEqual(await seite.werte(blattpruefung), []);
          assert.deepEqual(await seite.werte(wortpruefung), []);
          // The table scrolled to its end, and the sheet too (again while the lines drawn meanwhile
          // lengthen the table): its last line stays clear of the foot.
          await seite.warteAuf(() => {
            document.getElementById('StichprobeRollbereich').scrollTop = 1e6;
            document.querySelector('#Stichprobe .blattinhalt').scrollTop = 1e6;
            document.getElementById('Stichprobe').scrollTop = 1e6;
            return document.querySelector('#StichprobeFische .fisch[data-zeile="45"]') !== null;
          });
          assert.deepEqual(await seite.werte(zeilenUnterDemFuss), []);
          await seite.klicke('StichprobeLeeren');
          assert.deepEqual(await seite.werte(fensterpruefung, 'LeerenFrage'), []);
          await seite.klicke('LeerenNein');
          await seite.klicke('StichprobeZu');
          await seite.warteAuf(() => document.activeElement?.id === 'StichprobeOeffnen');
        });
      });
    }

    test('after the first visit it opens and computes with the server gone', Frist, async () => {
      const eigener = await starte(Site);
      const url = `http://127.0.0.1:${eigener.address().port}/`;
      await aufSeite({ url }, async (seite) => {
        await seite.werte(() => navigator.serviceWorker.ready.then(() => true));
        await seite.warteAuf(() => navigator.serviceWorker.controller !== null);
        eigener.closeAllConnections();
        await new Promise((fertig) => eigener.close(fertig));
        await seite.neuLaden();
        await seite.warteAuf(bereit);
        await seite.waehle('Kfaktor', 'Karpfen');
        const nachher = await rechne(seite, { Länge02: '50' }, 'Go02');
        assert.equal(nachher.felder.Gewicht02, '2750');
      });
    });
  });
}
