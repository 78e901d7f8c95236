// The page in headless Chromium, as a user and a screen reader meet it: the rows, the messages,
// a species change, the marker with its sentence, Info and terms, the browser languages, a phone
// 360 px wide, offline use, installation, privacy and axe-core's accessibility rules.
// The site comes from TAXELWERT_SITE, by default build/web/site.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { AxePuppeteer } from '@axe-core/puppeteer';

import { fuegeEinImBlatt } from './blatt.mjs';
import { starteBrowser } from './browser.mjs';
import { starte } from './server.mjs';

const hier = path.dirname(fileURLToPath(import.meta.url));
const Site = path.resolve(process.env.TAXELWERT_SITE ?? path.join(hier, '../../build/web/site'));

let server;
let adresse;
const browser = {};

before(async () => {
  assert.ok(fs.existsSync(path.join(Site, 'index.html')), `no site in ${Site}`);
  server = await starte(Site);
  adresse = `http://127.0.0.1:${server.address().port}/`;
});

after(async () => {
  await Promise.all(Object.values(browser).map((b) => b.close()));
  server.closeAllConnections();
  server.close();
});

async function browserFuer(sprache) {
  browser[sprache] ??= await starteBrowser({ sprache });
  return browser[sprache];
}

// A fresh page (its own browser context: no service worker, no cache from another test),
// loaded and ready, at phone size unless told otherwise.
async function oeffne({ sprache = 'de-DE', breite = 360, dunkel = false, url = adresse } = {}) {
  const b = await browserFuer(sprache);
  const kontext = await b.createBrowserContext();
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on('pageerror', (e) => fehler.push(e.message));
  seite.on('console', (m) => {
    if (m.type() === 'error') fehler.push(m.text());
  });
  await seite.setViewport({ width: breite, height: 740, isMobile: breite < 600, hasTouch: breite < 600 });
  await seite.emulateMediaFeatures([
    { name: 'prefers-color-scheme', value: dunkel ? 'dark' : 'light' },
  ]);
  await seite.goto(url, { waitUntil: 'load' });
  await seite.waitForSelector('html[data-bereit]');
  seite.fehler = fehler;
  seite.schliesse = () => kontext.close();
  return seite;
}

// A fresh page as oeffne makes it, but not waited for: vorbereiten may hold back or replace
// what the page asks for (request interception) or change the browser before the page runs.
async function oeffneRoh({ sprache = 'de-DE', dunkel = false, vorbereiten = async () => {} } = {}) {
  const b = await browserFuer(sprache);
  const kontext = await b.createBrowserContext();
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on('pageerror', (e) => fehler.push(e.message));
  await seite.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
  await seite.emulateMediaFeatures([
    { name: 'prefers-color-scheme', value: dunkel ? 'dark' : 'light' },
  ]);
  await vorbereiten(seite);
  seite.fehler = fehler;
  seite.schliesse = () => kontext.close();
  return seite;
}

// Holds back every request for the core's .wasm until freigeben() (or abbrechen()) is called.
async function halteKernZurueck(seite) {
  const gehalten = [];
  let entscheidung = null;
  await seite.setRequestInterception(true);
  seite.on('request', (anfrage) => {
    if (!anfrage.url().endsWith('.wasm')) {
      anfrage.continue();
    } else if (entscheidung) {
      entscheidung(anfrage);
    } else {
      gehalten.push(anfrage);
    }
  });
  const entscheide = (wie) => {
    entscheidung = wie;
    for (const anfrage of gehalten.splice(0)) wie(anfrage);
  };
  return {
    freigeben: () => entscheide((a) => a.continue()),
    abbrechen: () => entscheide((a) => a.abort('failed')),
  };
}

// Runs a test's steps on a fresh page from oeffneRoh, the core's .wasm held back if kernZurueck
// (the steps then get halteKernZurueck's handle), and closes it whatever happens.
async function aufRoherSeite({ kernZurueck = false, vorbereiten = async () => {} }, schritte) {
  let zurueck;
  const seite = await oeffneRoh({
    vorbereiten: async (s) => {
      if (kernZurueck) zurueck = await halteKernZurueck(s);
      await vorbereiten(s);
    },
  });
  try {
    await schritte(seite, zurueck);
  } finally {
    await seite.schliesse();
  }
}

async function text(seite, id) {
  return seite.$eval(`#${id}`, (el) => el.textContent);
}

// Runs a test's steps on a fresh page from oeffne and closes it whatever happens.
async function aufSeite(optionen, schritte) {
  const seite = await oeffne(optionen);
  try {
    await schritte(seite);
  } finally {
    await seite.schliesse();
  }
}

async function tippe(seite, feld, text) {
  await seite.click(`#${feld}`, { clickCount: 3 });
  await seite.keyboard.press('Backspace');
  if (text) await seite.keyboard.type(text);
}

// Types the texts into their fields, then clicks the row's Go.
async function rechne(seite, eingaben, knopf) {
  for (const [feld, text] of Object.entries(eingaben)) await tippe(seite, feld, text);
  await seite.click(`#${knopf}`);
}

async function wert(seite, feld) {
  return seite.$eval(`#${feld}`, (el) => el.value);
}

// The contrast of two opaque CSS colours, rgb() or color(srgb …), as WCAG defines it.
function kontrast(a, b) {
  const hell = (farbe) => {
    const teile = farbe.match(/[\d.]+/g).map(Number);
    const [r, g, bl] = farbe.startsWith('color(srgb') ? teile.map((t) => t * 255) : teile;
    const kanal = (c) => {
      const v = c / 255;
      return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * kanal(r) + 0.7152 * kanal(g) + 0.0722 * kanal(bl);
  };
  const [h1, h2] = [hell(a), hell(b)].sort((x, y) => y - x);
  return (h1 + 0.05) / (h2 + 0.05);
}

async function sichtbar(seite, id) {
  return seite.$eval(`#${id}`, (el) => el.checkVisibility());
}

// Waits until the service worker is installed and serves the page.
async function unterDienst(seite) {
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

// Puts the focus on the sheet's button, and waits until the service worker has cached the sheet's
// files, which the page asks it for then: its view, its style, its interface and its core
// module's pair.
async function blattImCache(seite) {
  await seite.evaluate(() => document.getElementById('StichprobeOeffnen').focus());
  await blattKommt(seite);
}

// Waits until the service worker has cached the sheet's files.
async function blattKommt(seite) {
  await seite.waitForFunction(
    async () => {
      const cache = await caches.open((await caches.keys())[0]);
      const namen = (await cache.keys()).map((a) => new URL(a.url).pathname);
      return [
        'stichprobe\\.js',
        'stil\\.css',
        'stichprobenkern\\.js',
        'stichprobe-[0-9a-f]{16}\\.js',
        'stichprobe-[0-9a-f]{16}\\.wasm',
      ].every((muster) => namen.some((n) => new RegExp(`^/${muster}$`).test(n)));
    },
    { polling: 100, timeout: 20000 },
  );
}

// The page loaded again once the worker holds the sheet's files, with its server gone and the
// browser offline.
async function ohneNetzNachDemBlatt(seite, server) {
  await unterDienst(seite);
  await blattImCache(seite);
  server.closeAllConnections();
  await new Promise((fertig) => server.close(fertig));
  await seite.setOfflineMode(true);
  await seite.reload({ waitUntil: 'load' });
  await seite.waitForSelector('html[data-bereit]');
}

async function fokus(seite) {
  return seite.evaluate(() => document.activeElement?.id ?? '');
}

async function meldung(seite) {
  return seite.evaluate(() => {
    const d = document.getElementById('Meldung');
    return {
      offen: d.open && d.matches(':modal'),
      titel: document.getElementById('MeldungTitel').textContent,
      text: document.getElementById('MeldungText').textContent,
      knoepfe: [...d.querySelectorAll('button')].map((k) => k.textContent),
      fokus: document.activeElement?.id ?? '',
    };
  });
}

// What the list shows as chosen: its value and the text on screen.
function gewaehlt(liste) {
  return { wert: liste.value, text: liste.selectedOptions[0]?.text ?? '' };
}

async function lage(seite) {
  return seite.evaluate(() => {
    const marke = document.getElementById('Lage01');
    return {
      sichtbar: marke.checkVisibility(),
      form: [...marke.classList].filter((k) => k !== 'marke').join(' '),
      anteil: Number(marke.style.getPropertyValue('--anteil')),
      satz: document.getElementById('Lage01Satz').textContent,
    };
  });
}

describe('the rows', () => {
  // Karpfen has the reference K 2.2. Each row: what is typed, which Go, what the fields show.
  const Faelle = [
    {
      name: 'row 1: K from length and weight',
      eingaben: { Länge01: '50', Gewicht01: '2838' },
      knopf: 'Go01',
      erwartet: { Länge01: '50', Gewicht01: '2838', Kfaktor01: '2,27' },
      fragezeichen: 'Fragezeichen01',
    },
    {
      name: 'row 2: weight from length',
      eingaben: { Länge02: '50' },
      knopf: 'Go02',
      erwartet: { Länge02: '50', Gewicht02: '2750' },
      fragezeichen: 'Fragezeichen02',
    },
    {
      name: 'row 3: length from weight',
      eingaben: { Gewicht03: '2750' },
      knopf: 'Go03',
      erwartet: { Gewicht03: '2750', Länge03: '50' },
      fragezeichen: 'Fragezeichen03',
    },
    {
      name: 'a decimal comma is read in German',
      eingaben: { Länge02: '50,5' },
      knopf: 'Go02',
      erwartet: { Länge02: '50,5', Gewicht02: '2833' },
      fragezeichen: 'Fragezeichen02',
    },
    {
      name: 'a decimal point is read in German too, and written back with a comma',
      eingaben: { Länge02: ' 50.5 ' },
      knopf: 'Go02',
      erwartet: { Länge02: '50,5', Gewicht02: '2833' },
      fragezeichen: 'Fragezeichen02',
    },
    {
      name: 'in English the comma ends the number',
      sprache: 'en-US',
      eingaben: { Länge02: '50,5' },
      knopf: 'Go02',
      erwartet: { Länge02: '50', Gewicht02: '2750' },
      fragezeichen: 'Fragezeichen02',
    },
    {
      name: 'in English the point is the separator',
      sprache: 'en-US',
      eingaben: { Länge01: '50.5', Gewicht01: '2838' },
      knopf: 'Go01',
      erwartet: { Länge01: '50.5', Kfaktor01: '2.2' },
      fragezeichen: 'Fragezeichen01',
    },
    {
      name: 'a language with the Arabic decimal separator',
      sprache: 'ar-EG',
      eingaben: { Länge02: '50\u066B5' },
      knopf: 'Go02',
      erwartet: { Länge02: '50\u066B5', Gewicht02: '2833', txtNormalWert: '2\u066B2' },
      fragezeichen: 'Fragezeichen02',
    },
  ];
  for (const fall of Faelle) {
    test(fall.name, async () => {
      await aufSeite({ sprache: fall.sprache }, async (seite) => {
        await seite.select('#Kfaktor', 'Karpfen');
        for (const [feld, text] of Object.entries(fall.eingaben)) await tippe(seite, feld, text);
        assert.equal(await sichtbar(seite, fall.fragezeichen), true);
        await seite.click(`#${fall.knopf}`);
        for (const [feld, text] of Object.entries(fall.erwartet)) {
          assert.equal(await wert(seite, feld), text, feld);
          assert.equal(await sichtbar(seite, feld), true, feld);
        }
        assert.equal(await sichtbar(seite, fall.fragezeichen), false);
        assert.equal((await meldung(seite)).offen, false);
        assert.deepEqual(seite.fehler, []);
      });
    });
  }

  test('Reset empties its row only and brings its "?" back', async () => {
    await aufSeite({}, async (seite) => {
      await seite.select('#Kfaktor', 'Karpfen');
      await rechne(seite, { Länge02: '50' }, 'Go02');
      await rechne(seite, { Gewicht03: '2750' }, 'Go03');
      await seite.click('#Reset02');
      assert.equal(await wert(seite, 'Länge02'), '');
      assert.equal(await sichtbar(seite, 'Gewicht02'), false);
      assert.equal(await sichtbar(seite, 'Fragezeichen02'), true);
      assert.equal(await wert(seite, 'Länge03'), '50');
      assert.equal(await wert(seite, 'Kfaktor02'), '2,2');
    });
  });
});

describe('the messages', () => {
  const Faelle = [
    {
      name: 'no species chosen',
      art: null,
      eingaben: { Länge01: '50', Gewicht01: '2838' },
      knopf: 'Go01',
      text: 'Bitte erst eine Fischart auswählen.',
    },
    { name: 'no length', eingaben: {}, knopf: 'Go02', text: 'Bitte erst Länge eingeben.' },
    {
      name: 'no weight',
      eingaben: { Länge01: '50' },
      knopf: 'Go01',
      text: 'Bitte erst Gewicht eingeben.',
    },
    {
      name: "row 2's K typed over with 0 (the program's own misspelling)",
      eingaben: { Kfaktor02: '0', Länge02: '50' },
      knopf: 'Go02',
      text: 'Bitte erst eien Fischart auswählen.',
    },
    {
      name: 'a cube beyond every number',
      eingaben: { Länge01: '1E200', Gewicht01: '1' },
      knopf: 'Go01',
      text: 'Mit diesen Werten ist keine Berechnung möglich.',
    },
  ];
  for (const fall of Faelle) {
    test(fall.name, async () => {
      await aufSeite({}, async (seite) => {
        if (fall.art !== null) await seite.select('#Kfaktor', 'Karpfen');
        await rechne(seite, fall.eingaben, fall.knopf);
        assert.deepEqual(await meldung(seite), {
          offen: true,
          titel: 'Taxelwert',
          text: fall.text,
          knoepfe: ['OK'],
          fokus: 'MeldungOk',
        });
        // Modal: the page behind it takes no click.
        const dahinter = await seite.evaluate(() => {
          const r = document.getElementById('Reset01').getBoundingClientRect();
          return document.elementFromPoint(r.x + 5, r.y + 5)?.id ?? '';
        });
        assert.notEqual(dahinter, 'Reset01');
        await seite.keyboard.press('Enter');
        assert.equal((await meldung(seite)).offen, false);
        assert.equal(await fokus(seite), fall.knopf);
      });
    });
  }
});

describe('the species and the band', () => {
  test('the list holds the 27 species in order, none chosen at first', async () => {
    await aufSeite({}, async (seite) => {
      const arten = await seite.$$eval('#Kfaktor option:not([value=""])', (o) =>
        o.map((e) => e.text),
      );
      assert.deepEqual(arten, [
        'Aal', 'Aland', 'Äsche', 'Bachforelle', 'Bachsaibling', 'Barbe', 'Barsch', 'Brasse',
        'Döbel', 'Dorsch', 'Giebel', 'Hecht', 'Huchen', 'Karausche', 'Karpfen', 'Lachs',
        'Meerforelle', 'Quappe', 'Rapfen', 'Regenbogenforelle', 'Rotauge', 'Rotfeder', 'Schleie',
        'Seeforelle', 'Seesaibling', 'Wels', 'Zander',
      ]);
      assert.deepEqual(await seite.$eval('#Kfaktor', gewaehlt), { wert: '', text: '' });
      for (const feld of ['txtNormalWert', 'txtPlus15', 'txtMinus15', 'Kfaktor02', 'Kfaktor03']) {
        assert.equal(await sichtbar(seite, feld), false, feld);
      }
    });
  });

  test('a species change shows its band and moves the marker with its sentence', async () => {
    await aufSeite({}, async (seite) => {
      await seite.select('#Kfaktor', 'Karpfen');
      await rechne(seite, { Länge01: '50', Gewicht01: '2838' }, 'Go01');
      const karpfen = await lage(seite);
      await seite.select('#Kfaktor', 'Hecht');
      const werte = {};
      for (const feld of ['txtNormalWert', 'txtPlus15', 'txtMinus15', 'Kfaktor02', 'Kfaktor03']) {
        werte[feld] = await wert(seite, feld);
      }
      assert.deepEqual(werte, {
        txtNormalWert: '0,8',
        txtPlus15: '0,92',
        txtMinus15: '0,68',
        Kfaktor02: '0,8',
        Kfaktor03: '0,8',
      });
      assert.equal(karpfen.form, 'spitze');
      assert.deepEqual(await lage(seite), {
        sichtbar: true,
        form: 'links',
        anteil: 0,
        satz: '2,2704 liegt 184\u00A0% über dem Mittelwert für Hecht (0,8), außerhalb von ±15\u00A0%.',
      });
    });
  });

  // Row 1's K for a carp (2,2) at 50 cm: where the marker stands and what the sentence says.
  const Lagen = [
    {
      gewicht: '2838',
      form: 'spitze',
      anteil: (1 - (0.0704 / 2.2) * 100 / 15) / 2,
      satz: '2,2704 liegt 3\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%.',
    },
    {
      gewicht: '2750',
      form: 'spitze',
      anteil: 0.5,
      satz: '2,2 liegt genau auf dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%.',
    },
    {
      gewicht: '3162,5', // 2,53: the upper edge belongs to the band
      form: 'spitze',
      anteil: 0,
      satz: '2,53 liegt 15\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%.',
    },
    {
      gewicht: '4000',
      form: 'links',
      anteil: 0,
      satz: '3,2 liegt 45\u00A0% über dem Mittelwert für Karpfen (2,2), außerhalb von ±15\u00A0%.',
    },
    {
      gewicht: '1000',
      form: 'rechts',
      anteil: 1,
      satz: '0,8 liegt 64\u00A0% unter dem Mittelwert für Karpfen (2,2), außerhalb von ±15\u00A0%.',
    },
  ];
  for (const fall of Lagen) {
    test(`marker and sentence for ${fall.gewicht} g`, async () => {
      await aufSeite({}, async (seite) => {
        await seite.select('#Kfaktor', 'Karpfen');
        assert.equal((await lage(seite)).sichtbar, false);
        await rechne(seite, { Länge01: '50', Gewicht01: fall.gewicht }, 'Go01');
        const ist = await lage(seite);
        assert.equal(ist.sichtbar, true);
        assert.equal(ist.form, fall.form);
        assert.ok(Math.abs(ist.anteil - fall.anteil) < 1e-9, `${ist.anteil} ≠ ${fall.anteil}`);
        assert.equal(ist.satz, fall.satz);
        // The sentence is shown as text on the page, not in a tooltip, and describes the K.
        assert.equal(await sichtbar(seite, 'Lage01Satz'), true);
        const k = await seite.$('#Kfaktor01');
        const knoten = await seite.accessibility.snapshot({ root: k });
        assert.equal(knoten.description, fall.satz);
        await seite.click('#Reset01');
        assert.deepEqual(await lage(seite), { sichtbar: false, form: fall.form, anteil: ist.anteil, satz: '' });
      });
    });
  }
});

describe('Info, terms and the caret', () => {
  test('after loading the caret is in the length of row 1', async () => {
    await aufSeite({}, async (seite) => {
      assert.equal(await fokus(seite), 'Länge01');
    });
  });

  const Fenster = [
    {
      knopf: 'Info',
      dialog: 'frmInfo',
      ueberschrift: 'Info:',
      beginn: 'Der Taxelwert-Kalkulator kann aus der Länge eines Fisches sein Gewicht',
      absaetze: 4,
    },
    {
      knopf: 'Bedingungen',
      dialog: 'frmBedingungen',
      ueberschrift: 'Nutzungsbedingungen, Haftung:',
      beginn: 'Wenn Sie mit diesen Bedingungen nicht einverstanden sind',
      absaetze: 7,
    },
  ];
  for (const fall of Fenster) {
    for (const schliessen of ['button', 'Escape']) {
      test(`${fall.knopf}, closed with ${schliessen}`, async () => {
        await aufSeite({}, async (seite) => {
          await seite.click(`#${fall.knopf}`);
          const inhalt = await seite.$eval(`#${fall.dialog}`, (d) => ({
            offen: d.open && d.matches(':modal'),
            ueberschrift: d.querySelector('h2').textContent,
            absaetze: [...d.querySelectorAll('p')].map((p) => p.textContent),
            knopf: [...d.querySelectorAll('button')].map((k) => k.textContent),
          }));
          assert.equal(inhalt.offen, true);
          assert.equal(inhalt.ueberschrift, fall.ueberschrift);
          // The paragraphs after the heading, the version line last.
          assert.equal(inhalt.absaetze.length, fall.absaetze);
          assert.ok(inhalt.absaetze[0].startsWith(fall.beginn), inhalt.absaetze[0]);
          assert.equal(inhalt.absaetze.at(-1), 'Taxelwert-Kalkulator, Version 1.00');
          assert.deepEqual(inhalt.knopf, ['Fenster schließen']);
          await seite.click('#Länge02'); // the caret elsewhere before, to see it come back
          if (schliessen === 'button') {
            await seite.click(`#${fall.dialog} button`);
          } else {
            await seite.keyboard.press('Escape');
          }
          assert.equal(await seite.$eval(`#${fall.dialog}`, (d) => d.open), false);
          // The dialog's close event comes a task after the closing.
          await seite.waitForFunction(() => document.activeElement?.id === 'Länge01', {
            timeout: 2000,
          });
        });
      });
    }
  }

  test('the terms name the provider; the page shows web address and version line', async () => {
    await aufSeite({}, async (seite) => {
      const texte = await seite.evaluate(() => ({
        bedingungen: document.getElementById('frmBedingungen').textContent,
        adresse: document.getElementById('Interbet').textContent,
        version: document.getElementById('Label1').textContent,
        titel: document.title,
        emblem: document.getElementById('Picture1').alt,
      }));
      assert.match(texte.bedingungen, /Max Mustermann, Musterstraße 1, 12345 Musterstadt/);
      assert.equal(texte.adresse, 'Im Internet zu finden unter www.taxelwert.example');
      assert.equal(texte.version, 'Taxelwert-Kalkulator, Version 1.00');
      assert.equal(texte.titel, 'Taxelwert - Kalkulator');
      assert.equal(texte.emblem, 'Emblem: Fisch im Kreis');
    });
  });
});

describe('accessible names as in the desktop program', () => {
  // With a species chosen; the "?" of rows 1 and 2 are there until the rows are computed, their
  // results and the marker after.
  const Vorher = {
    'Gesucht: K-Faktor, Zeile 1': 'Fragezeichen01',
    'Gesucht: Gewicht, Zeile 2': 'Fragezeichen02',
  };
  const Namen = {
    'Länge in cm, Zeile 1': 'Länge01',
    'Gewicht in g, Zeile 1': 'Gewicht01',
    'K-Faktor, Ergebnis der Zeile 1': 'Kfaktor01',
    'Go, Zeile 1 berechnen': 'Go01',
    'Reset, Zeile 1 leeren': 'Reset01',
    'Länge in cm, Zeile 2': 'Länge02',
    'Gewicht in g, Ergebnis der Zeile 2': 'Gewicht02',
    'K-Faktor der Fischart, Zeile 2': 'Kfaktor02',
    'Go, Zeile 2 berechnen': 'Go02',
    'Reset, Zeile 2 leeren': 'Reset02',
    'Gesucht: Länge, Zeile 3': 'Fragezeichen03',
    'Gewicht in g, Zeile 3': 'Gewicht03',
    'K-Faktor der Fischart, Zeile 3': 'Kfaktor03',
    'Go, Zeile 3 berechnen': 'Go03',
    'Reset, Zeile 3 leeren': 'Reset03',
    Fischart: 'Kfaktor',
    'K-Faktor der Fischart': 'txtNormalWert',
    'K-Faktor plus 15 Prozent': 'txtPlus15',
    'K-Faktor minus 15 Prozent': 'txtMinus15',
    'Emblem: Fisch im Kreis': 'Picture1',
    'Farbskala: gelb bei plus 15 Prozent, grün beim Mittelwert, rot bei minus 15 Prozent':
      'Picture2',
    'Lage des K-Faktors der Zeile 1 auf der Farbskala': 'Lage01',
    Info: 'Info',
    'Nutzungsbedingungen, Haftung': 'Bedingungen',
  };
  async function findeAlle(seite, namen) {
    for (const [name, id] of Object.entries(namen)) {
      const el = await seite.$(`::-p-aria(${name.replace(/[()]/g, '\\$&')})`);
      assert.ok(el, name);
      assert.equal(await el.evaluate((e) => e.id), id, name);
    }
  }
  test('every control is found by its name', async () => {
    await aufSeite({}, async (seite) => {
      await seite.select('#Kfaktor', 'Karpfen');
      await findeAlle(seite, Vorher);
      await rechne(seite, { Länge01: '50', Gewicht01: '2838' }, 'Go01');
      await rechne(seite, { Länge02: '50' }, 'Go02');
      await findeAlle(seite, Namen);
    });
  });
});

describe('a phone 360 CSS px wide', () => {
  for (const dunkel of [false, true]) {
    test(`no sideways scrolling, 44 px targets, 16 px text (${dunkel ? 'dark' : 'light'})`, async () => {
      await aufSeite({ dunkel }, async (seite) => {
        await seite.select('#Kfaktor', 'Karpfen');
        await rechne(seite, { Länge01: '50', Gewicht01: '2838' }, 'Go01');
        await rechne(seite, { Länge02: '123,456' }, 'Go02');
        const pruefe = () =>
          seite.evaluate(() => {
            const zuKlein = [];
            for (const el of document.querySelectorAll('input, button, select')) {
              if (!el.checkVisibility()) continue;
              const r = el.getBoundingClientRect();
              const schrift = parseFloat(getComputedStyle(el).fontSize);
              if (r.width < 44 || r.height < 44 || (el.tagName !== 'BUTTON' && schrift < 16)) {
                zuKlein.push(`${el.id} ${r.width}x${r.height} ${schrift}px`);
              }
              if (r.right > document.documentElement.clientWidth) zuKlein.push(`${el.id} outside`);
            }
            return {
              breite: document.documentElement.scrollWidth,
              fenster: document.documentElement.clientWidth,
              zuKlein,
            };
          });
        const ohne = await pruefe();
        assert.equal(ohne.fenster, 360);
        assert.ok(ohne.breite <= 360, `scroll width ${ohne.breite}`);
        assert.deepEqual(ohne.zuKlein, []);
        await seite.click('#Bedingungen');
        const mit = await pruefe();
        assert.ok(mit.breite <= 360, `scroll width ${mit.breite} with the terms open`);
        assert.deepEqual(mit.zuKlein, []);
      });
    });
  }
});

// The sample sheet opened and ready.
async function oeffneBlatt(seite) {
  await seite.click('#StichprobeOeffnen');
  await seite.waitForSelector('#Stichprobe[data-bereit] #StichprobeFische .fisch');
}

// A paste of the text into a line's field as the browser delivers it; true when the page took
// it over.
function fuegeEin(seite, text, zeile, spalte) {
  return seite.evaluate(fuegeEinImBlatt, text, zeile, spalte);
}

// A German block with a fish far below the band, one above it and a weight read by a guess.
const Block = 'Länge\tGewicht\n45,5\t1.250\n40\t1.250\n50\t2.750\n30\t1,2\n';

function gezeichneteZeilen() {
  return [...document.querySelectorAll('#StichprobeFische .fisch')].map((z) => Number(z.dataset.zeile));
}

describe('axe-core', () => {
  const Zustaende = {
    'after a computation': async () => {},
    'with a message': async (seite) => {
      await seite.click('#Reset02');
      await seite.click('#Go02');
    },
    'with Info': async (seite) => seite.click('#Info'),
    'with the terms': async (seite) => seite.click('#Bedingungen'),
    'with the sample sheet': async (seite) => {
      await oeffneBlatt(seite);
      await seite.select('#StichprobeArt', 'Karpfen');
      await fuegeEin(seite, Block, 0, 'Laenge');
      await seite.click('#StichprobeSpalten');
    },
    'with the question before emptying the sheet': async (seite) => {
      await oeffneBlatt(seite);
      await fuegeEin(seite, Block, 0, 'Laenge');
      await seite.click('#StichprobeLeeren');
    },
  };
  for (const dunkel of [false, true]) {
    for (const [name, vorbereiten] of Object.entries(Zustaende)) {
      test(`no violation ${name} (${dunkel ? 'dark' : 'light'})`, async () => {
        await aufSeite({ dunkel }, async (seite) => {
          await seite.select('#Kfaktor', 'Karpfen');
          await rechne(seite, { Länge01: '50', Gewicht01: '2838' }, 'Go01');
          await rechne(seite, { Länge02: '50' }, 'Go02');
          await vorbereiten(seite);
          const ergebnis = await new AxePuppeteer(seite).analyze();
          const verstoesse = ergebnis.violations.map(
            (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
          );
          assert.deepEqual(verstoesse, []);
        });
      });
    }
  }
});

describe('before and without the core', () => {
  const Hauptform = [
    'lblRechner', 'Picture1', 'Interbet', 'lblFischauswählen', 'Kfaktor', 'Picture2', 'lblLänge',
    'lblGewicht', 'lblKfaktor', 'Länge01', 'Gewicht01', 'Fragezeichen01', 'Go01', 'Reset01',
    'Länge02', 'Fragezeichen02', 'Go02', 'Reset02', 'Fragezeichen03', 'Gewicht03', 'Go03',
    'Reset03', 'Info', 'Bedingungen', 'Label1',
  ];
  const Ladefehler =
    'Der Rechner konnte nicht geladen werden. Bitte die Seite neu laden, sobald wieder ' +
    'Netz da ist. Ihre Eingaben bleiben bis dahin stehen.';

  test('without JavaScript the form is there, and a notice says the calculator and the sheet need it', async () => {
    await aufRoherSeite({ vorbereiten: (s) => s.setJavaScriptEnabled(false) }, async (seite) => {
      await seite.goto(adresse, { waitUntil: 'load' });
      const ist = await seite.evaluate((namen) => ({
        unsichtbar: namen.filter((n) => !document.getElementById(n)?.checkVisibility()),
        arten: document.querySelectorAll('#Kfaktor option:not([value=""])').length,
        gewaehlt: (({ value, selectedOptions }) => ({
          wert: value,
          text: selectedOptions[0]?.text ?? '',
        }))(document.getElementById('Kfaktor')),
        emblem: document.getElementById('Picture1').naturalWidth,
        hinweis: [...document.querySelectorAll('.ohneskript')]
          .filter((el) => el.checkVisibility())
          .map((el) => el.textContent),
        info: document.querySelectorAll('#frmInfo p').length,
        bedingungen: document.querySelectorAll('#frmBedingungen p').length,
        beschreibung: document.querySelector('meta[name="description"]').content,
        stichprobe: document.getElementById('StichprobeOeffnen').checkVisibility(),
      }), Hauptform);
      assert.deepEqual(ist.unsichtbar, []);
      assert.equal(ist.arten, 27);
      // Go must not meet a species that only looks chosen.
      assert.deepEqual(ist.gewaehlt, { wert: '', text: '' });
      assert.ok(ist.emblem > 0, 'the emblem is loaded');
      // The sample sheet has no way in without its script; the page says why.
      assert.deepEqual(ist.hinweis, [
        'Der Rechner braucht JavaScript. Bitte JavaScript einschalten und die Seite neu laden.',
        'Die Stichprobe braucht ebenfalls JavaScript.',
      ]);
      assert.equal(ist.stichprobe, false);
      assert.equal(ist.info, 4);
      assert.equal(ist.bedingungen, 7);
      assert.match(ist.beschreibung, /^Taxelwert-Kalkulator: den Konditionsfaktor/);
    });
  });

  test('what is typed, chosen and pressed while the core loads counts when it is ready', async () => {
    await aufRoherSeite({ kernZurueck: true }, async (seite, zurueck) => {
      await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
      await seite.waitForSelector('#Go02');
      assert.equal(await seite.$eval('html', (h) => 'bereit' in h.dataset), false);
      await seite.select('#Kfaktor', 'Karpfen');
      await tippe(seite, 'Länge02', '50');
      await tippe(seite, 'Länge01', '50');
      await tippe(seite, 'Gewicht01', '2838');
      await seite.click('#Go02');
      await seite.click('#Go01');
      // Said in words, not only by waiting.
      assert.equal(
        await text(seite, 'Hinweis'),
        'Der Rechner wird noch geladen. Ihre Eingabe wird gleich berechnet.',
      );
      zurueck.freigeben();
      await seite.waitForSelector('html[data-bereit]');
      const werte = {};
      for (const feld of ['txtNormalWert', 'Länge02', 'Gewicht02', 'Kfaktor02', 'Kfaktor01']) {
        werte[feld] = await wert(seite, feld);
      }
      assert.deepEqual(werte, {
        txtNormalWert: '2,2',
        Länge02: '50',
        Gewicht02: '2750',
        Kfaktor02: '2,2',
        Kfaktor01: '2,27',
      });
      assert.equal(await text(seite, 'Hinweis'), '');
      assert.equal((await meldung(seite)).offen, false);
      assert.deepEqual(seite.fehler, []);
    });
  });

  // The core cannot start: its .wasm does not arrive, the browser has no WebAssembly, or the
  // start-up throws. The page says so within 5 s, and the typed values stay.
  const Ausfaelle = [
    {
      name: 'the .wasm request fails',
      kernZurueck: true,
      ausloesen: (zurueck) => zurueck.abbrechen(),
    },
    {
      name: 'the core throws while starting',
      vorbereiten: async (s) => {
        await s.setRequestInterception(true);
        s.on('request', (anfrage) => {
          if (/\/taxelwert-[0-9a-f]{16}\.js$/.test(anfrage.url())) {
            anfrage.respond({
              status: 200,
              contentType: 'text/javascript',
              body: 'export default async function () { throw new Error("start-up failed"); }',
            });
          } else {
            anfrage.continue();
          }
        });
      },
    },
    {
      name: 'the browser has no WebAssembly',
      vorbereiten: (s) => s.evaluateOnNewDocument(() => {
        delete globalThis.WebAssembly;
      }),
    },
  ];
  for (const fall of Ausfaelle) {
    test(`${fall.name}: a notice in words, the typed values stay`, async () => {
      await aufRoherSeite(fall, async (seite, zurueck) => {
        await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
        await seite.waitForSelector('#Länge01');
        await tippe(seite, 'Länge01', '50');
        const beginn = Date.now();
        fall.ausloesen?.(zurueck);
        await seite.waitForSelector('html[data-gescheitert]', { timeout: 5000 });
        assert.ok(Date.now() - beginn <= 5000);
        const alarm = await seite.$eval('[role="alert"]', (el) => ({
          text: el.textContent,
          sichtbar: el.checkVisibility(),
        }));
        assert.deepEqual(alarm, { text: Ladefehler, sichtbar: true });
        assert.equal(await wert(seite, 'Länge01'), '50');
        // A Go now promises nothing.
        await seite.click('#Go01');
        assert.equal(await text(seite, 'Hinweis'), '');
      });
    });
  }

  test('a core that does not come says so after 15 s, and what was typed counts when it comes', async () => {
    await aufRoherSeite({ kernZurueck: true }, async (seite, zurueck) => {
      await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
      await seite.waitForSelector('#Länge01');
      await seite.select('#Kfaktor', 'Karpfen');
      await tippe(seite, 'Länge02', '50');
      await seite.click('#Go02');
      await tippe(seite, 'Länge01', '50');
      const beginn = Date.now();
      await seite.waitForFunction(
        () => document.querySelector('[role="alert"]').textContent !== '',
        { timeout: 20000 },
      );
      assert.ok(Date.now() - beginn >= 13000, 'not before its time');
      // One notice at a time: the failure takes the place of the loading one.
      assert.equal(await text(seite, 'Ladefehler'), Ladefehler);
      assert.equal(await text(seite, 'Hinweis'), '');
      zurueck.freigeben();
      await seite.waitForSelector('html[data-bereit]');
      assert.equal(await text(seite, 'Ladefehler'), '');
      assert.equal(await text(seite, 'Hinweis'), '');
      assert.equal(await wert(seite, 'Gewicht02'), '2750');
      await seite.select('#Kfaktor', 'Karpfen');
      await rechne(seite, { Gewicht01: '2838' }, 'Go01');
      assert.equal(await wert(seite, 'Kfaktor01'), '2,27');
    });
  });

  test('a core that failed is announced once: the watchdog says nothing more after 15 s', async () => {
    const vorbereiten = (s) => s.evaluateOnNewDocument(() => {
      globalThis.meldungen = { Ladefehler: [], Hinweis: [] };
      document.addEventListener('DOMContentLoaded', () => {
        for (const [id, liste] of Object.entries(globalThis.meldungen)) {
          const region = document.getElementById(id);
          new MutationObserver(() => liste.push(region.textContent)).observe(region, {
            childList: true,
          });
        }
      });
    });
    await aufRoherSeite({ kernZurueck: true, vorbereiten }, async (seite, zurueck) => {
      await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
      await seite.waitForSelector('#Go01');
      await seite.click('#Go01');
      zurueck.abbrechen();
      await seite.waitForSelector('html[data-gescheitert]', { timeout: 5000 });
      await new Promise((weiter) => setTimeout(weiter, 16000));
      assert.deepEqual(await seite.evaluate(() => globalThis.meldungen), {
        Ladefehler: [Ladefehler],
        Hinweis: ['Der Rechner wird noch geladen. Ihre Eingabe wird gleich berechnet.', ''],
      });
    });
  });

  // As Firefox does in a private window, or any browser with its storage turned off.
  test('a browser that refuses the service worker still computes, without an error', async () => {
    const vorbereiten = (s) => s.evaluateOnNewDocument(() => {
      globalThis.unbehandelt = [];
      addEventListener('unhandledrejection', (e) => globalThis.unbehandelt.push(String(e.reason)));
      ServiceWorkerContainer.prototype.register = () =>
        Promise.reject(new DOMException('The operation is insecure.', 'SecurityError'));
    });
    await aufRoherSeite({ vorbereiten }, async (seite) => {
      await seite.goto(adresse, { waitUntil: 'load' });
      await seite.waitForSelector('html[data-bereit]');
      await seite.select('#Kfaktor', 'Karpfen');
      await rechne(seite, { Länge02: '50' }, 'Go02');
      assert.equal(await wert(seite, 'Gewicht02'), '2750');
      await seite.evaluate(() => new Promise((r) => setTimeout(r, 500)));
      assert.deepEqual(await seite.evaluate(() => globalThis.unbehandelt), []);
      assert.deepEqual(seite.fehler, []);
      assert.equal(await text(seite, 'Ladefehler'), '');
    });
  });

  test('a language tag that Intl rejects falls back to the point', async () => {
    const vorbereiten = (s) => s.evaluateOnNewDocument(() => {
      Object.defineProperty(Navigator.prototype, 'language', { get: () => 'C' });
    });
    await aufRoherSeite({ vorbereiten }, async (seite) => {
      await seite.goto(adresse, { waitUntil: 'load' });
      await seite.waitForSelector('html[data-bereit]');
      assert.equal(await seite.evaluate(() => navigator.language), 'C');
      await seite.select('#Kfaktor', 'Karpfen');
      await rechne(seite, { Länge02: '50.5' }, 'Go02');
      assert.equal(await wert(seite, 'txtNormalWert'), '2.2');
      assert.equal(await wert(seite, 'Gewicht02'), '2833');
      assert.deepEqual(seite.fehler, []);
    });
  });

  test('nothing moves when the core takes over: layout shift up to the first result', async () => {
    const vorbereiten = (s) => s.evaluateOnNewDocument(() => {
      globalThis.verschiebung = 0;
      new PerformanceObserver((liste) => {
        for (const e of liste.getEntries()) {
          if (!e.hadRecentInput) globalThis.verschiebung += e.value;
        }
      }).observe({ type: 'layout-shift', buffered: true });
    });
    await aufRoherSeite({ kernZurueck: true, vorbereiten }, async (seite, zurueck) => {
      await seite.goto(adresse, { waitUntil: 'load' });
      // The form painted before the core arrives, as on a slow line.
      await new Promise((weiter) => setTimeout(weiter, 300));
      zurueck.freigeben();
      await seite.waitForSelector('html[data-bereit]');
      await seite.select('#Kfaktor', 'Karpfen');
      await rechne(seite, { Länge02: '50' }, 'Go02');
      assert.equal(await wert(seite, 'Gewicht02'), '2750');
      const cls = await seite.evaluate(() => globalThis.verschiebung);
      console.log(`# layout shift up to the first result: ${cls.toFixed(4)}`);
      assert.ok(cls <= 0.05, `layout shift ${cls}`);
    });
  });
});

describe('entering a field selects its text', () => {
  // After a message, the empty length of row 2 reads '0'; entering it and typing 50 must give
  // 50, not 500 or 050.
  const Wege = {
    click: (seite) => seite.click('#Länge02'),
    tap: async (seite) => {
      const r = await seite.$eval('#Länge02', (el) => {
        const b = el.getBoundingClientRect();
        return { x: b.x + b.width - 4, y: b.y + b.height / 2 };
      });
      await seite.touchscreen.tap(r.x, r.y);
    },
    Tab: async (seite) => {
      await seite.focus('#Reset01');
      await seite.keyboard.press('Tab');
    },
  };
  for (const [weg, betrete] of Object.entries(Wege)) {
    test(`by ${weg}`, async () => {
      await aufSeite({}, async (seite) => {
        await seite.select('#Kfaktor', 'Karpfen');
        await seite.click('#Go02');
        assert.equal((await meldung(seite)).text, 'Bitte erst Länge eingeben.');
        await seite.keyboard.press('Enter');
        assert.equal(await wert(seite, 'Länge02'), '0');
        await betrete(seite);
        assert.equal(await fokus(seite), 'Länge02');
        await seite.keyboard.type('50');
        assert.equal(await wert(seite, 'Länge02'), '50');
        await seite.click('#Go02');
        assert.equal(await wert(seite, 'Gewicht02'), '2750');
      });
    });
  }
});

describe('the sample sheet in Chromium', () => {
  test('ten thousand fish: only the lines in view are drawn, to the last one', async () => {
    await aufSeite({}, async (seite) => {
      await oeffneBlatt(seite);
      const block = Array.from({ length: 10000 }, (_, i) => `${30 + (i % 30)},5\t${900 + i}`).join('\n');
      assert.equal(await fuegeEin(seite, block, 0, 'Laenge'), true);
      const oben = await seite.evaluate(gezeichneteZeilen);
      assert.equal(oben[0], 0);
      assert.ok(oben.length < 60, `${oben.length} lines drawn`);
      await seite.evaluate(() => {
        const r = document.getElementById('StichprobeRollbereich');
        r.scrollTop = r.scrollHeight;
      });
      await seite.waitForFunction(() =>
        document.querySelector('#StichprobeFische .fisch[data-zeile="10000"]'),
      );
      const unten = await seite.evaluate(gezeichneteZeilen);
      assert.ok(unten.length < 60, `${unten.length} lines drawn`);
      assert.deepEqual(
        await seite.evaluate(() => {
          const letzte = document.querySelector('#StichprobeFische .fisch[data-zeile="9999"]');
          return [...letzte.querySelectorAll('input')].map((f) => f.value);
        }),
        ['39,5', '10899'],
      );
      // The line after the last fish is in sight, below the table's heads.
      const sicht = await seite.evaluate(() => {
        const r = document.getElementById('StichprobeRollbereich').getBoundingClientRect();
        const z = document.querySelector('#StichprobeFische .fisch[data-zeile="10000"]').getBoundingClientRect();
        return z.top >= r.top && z.bottom <= r.bottom + 1;
      });
      assert.equal(sicht, true);
      assert.equal(
        await seite.$eval('#Zusammenfassung', (el) => el.querySelector('tr:nth-child(2) td').textContent),
        '10000',
      );
    });
  });

  test('a real Ctrl+V of a block, and the copy-out on the clipboard where it is allowed', async () => {
    const b = await browserFuer('de-DE');
    const kontext = await b.createBrowserContext();
    await kontext.overridePermissions(adresse, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const seite = await kontext.newPage();
    try {
      await seite.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
      await seite.goto(adresse, { waitUntil: 'load' });
      await seite.waitForSelector('html[data-bereit]');
      await oeffneBlatt(seite);
      await seite.select('#StichprobeArt', 'Karpfen');
      await seite.evaluate((text) => navigator.clipboard.writeText(text), Block);
      await seite.click('#StichprobeFische .fisch[data-zeile="0"] input[data-spalte="Laenge"]');
      await seite.keyboard.down('Control');
      await seite.keyboard.press('KeyV');
      await seite.keyboard.up('Control');
      await seite.waitForSelector('#StichprobeFische .fisch[data-zeile="4"]');
      const zeilen = await seite.evaluate(() =>
        [...document.querySelectorAll('#StichprobeFische .fisch')].map((z) =>
          [...z.querySelectorAll('input')].map((f) => f.value),
        ),
      );
      assert.deepEqual(zeilen, [['45,5', '1.250'], ['40', '1.250'], ['50', '2.750'], ['30', '1,2'], ['', '']]);
      await seite.click('#StichprobeKopieren');
      await seite.waitForFunction(() => document.getElementById('StichprobeKopiert').textContent !== '');
      assert.equal(
        await text(seite, 'StichprobeKopiert'),
        'Die Stichprobe ist in der Zwischenablage und kann in eine Tabelle eingefügt werden.',
      );
      const kopiert = await seite.evaluate(() => navigator.clipboard.readText());
      assert.ok(
        kopiert.startsWith('Länge in cm\tGewicht in g\tK\tAbweichung in %\tLage\tKn\tHinweis\n45,5\t1250\t'),
        kopiert,
      );
      assert.equal(await sichtbar(seite, 'StichprobeKopie'), false);
    } finally {
      await kontext.close();
    }
  });

  test('a storage that refuses the sheet is said, and the sheet works on', async () => {
    await aufSeite({}, async (seite) => {
      await seite.evaluate(() => {
        Storage.prototype.setItem = () => {
          throw new DOMException('full', 'QuotaExceededError');
        };
      });
      await oeffneBlatt(seite);
      await fuegeEin(seite, Block, 0, 'Laenge');
      await seite.waitForFunction(() => document.getElementById('StichprobeHinweis').textContent !== '');
      assert.equal(
        await text(seite, 'StichprobeHinweis'),
        'Die Stichprobe kann auf diesem Gerät nicht gespeichert werden (Speicher voll oder nicht ' +
          'erlaubt). Sie geht beim Schließen der Seite verloren: Bitte mit „Alles kopieren“ sichern.',
      );
      assert.deepEqual(await seite.evaluate(gezeichneteZeilen), [0, 1, 2, 3, 4]);
    });
  });

  test('two tabs: each shows the sheet the other kept instead of overwriting it', async () => {
    const b = await browserFuer('de-DE');
    const kontext = await b.createBrowserContext();
    const [eins, zwei] = [await kontext.newPage(), await kontext.newPage()];
    const zeilenDes = (seite) =>
      seite.evaluate(() =>
        [...document.querySelectorAll('#StichprobeFische .fisch')].map((z) =>
          [...z.querySelectorAll('input')].map((f) => f.value),
        ),
      );
    try {
      // A tab in the background draws no frames: each is brought to the front to be used.
      const vorne = async (seite) => {
        await seite.bringToFront();
        return seite;
      };
      const warte = (seite, f) => seite.waitForFunction(f, { polling: 100 });
      for (const seite of [eins, zwei]) {
        await vorne(seite);
        await seite.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
        await seite.goto(adresse, { waitUntil: 'load' });
        await seite.waitForSelector('html[data-bereit]');
        await oeffneBlatt(seite);
      }
      await fuegeEin(await vorne(eins), Block, 0, 'Laenge');
      await warte(await vorne(zwei), () => document.querySelectorAll('#StichprobeFische .fisch').length === 5);
      assert.deepEqual(await zeilenDes(zwei), await zeilenDes(eins));
      assert.equal(
        await text(zwei, 'StichprobeHinweis'),
        'Die Stichprobe wurde in einem anderen Fenster geändert. Hier steht jetzt ihr neuer Stand.',
      );
      // The second tab's change goes on from the first one's fish, and comes back to the first.
      await zwei.evaluate(() => {
        const feld = document.querySelector('#StichprobeFische .fisch[data-zeile="4"] input[data-spalte="Laenge"]');
        feld.value = '35';
        feld.dispatchEvent(new Event('input', { bubbles: true }));
      });
      await warte(await vorne(eins), () => document.querySelectorAll('#StichprobeFische .fisch').length === 6);
      assert.deepEqual(await zeilenDes(eins), [['45,5', '1.250'], ['40', '1.250'], ['50', '2.750'], ['30', '1,2'], ['35', ''], ['', '']]);
      // Emptied in one, empty in the other.
      await eins.click('#StichprobeLeeren');
      await eins.click('#LeerenJa');
      await warte(await vorne(zwei), () => document.querySelectorAll('#StichprobeFische .fisch').length === 1);
    } finally {
      await kontext.close();
    }
  });

  test('"Alle Spalten" pressed looks unlike a disabled button, its text at 4.5:1, light and dark', async () => {
    for (const dunkel of [false, true]) {
      await aufSeite({ dunkel }, async (seite) => {
        await oeffneBlatt(seite);
        await seite.click('#StichprobeSpalten');
        const farben = await seite.evaluate(() => {
          const stil = (id) => {
            const s = getComputedStyle(document.getElementById(id));
            return { grund: s.backgroundColor, text: s.color, rand: s.borderTopColor, schatten: s.boxShadow };
          };
          return { gedrueckt: stil('StichprobeSpalten'), gesperrt: stil('StichprobeZurueck'), pressed: document.getElementById('StichprobeSpalten').getAttribute('aria-pressed'), disabled: document.getElementById('StichprobeZurueck').disabled };
        });
        assert.equal(farben.pressed, 'true');
        assert.equal(farben.disabled, true);
        const { gedrueckt, gesperrt } = farben;
        assert.notEqual(gedrueckt.grund, gesperrt.grund, JSON.stringify(farben));
        assert.notEqual(gedrueckt.rand, gesperrt.rand, JSON.stringify(farben));
        for (const { grund, text: farbe } of [gedrueckt, gesperrt]) {
          assert.ok(kontrast(farbe, grund) >= 4.5, `${farbe} on ${grund}: ${kontrast(farbe, grund)}`);
        }
      });
    }
  });

  test('the table\'s heads are words of their own for a screen reader', async () => {
    await aufSeite({}, async (seite) => {
      await oeffneBlatt(seite);
      const cdp = await seite.createCDPSession();
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const koepfe = nodes
        .filter((n) => !n.ignored && n.role?.value === 'columnheader')
        .map((n) => n.name?.value);
      assert.deepEqual(koepfe, ['Nr.', 'Länge in cm', 'Gewicht in g', 'K', 'Lage']);
    });
  });

  test('print: every fish with every column within the paper, the summary and the plot', async () => {
    // A4 less its margins, in CSS px.
    await aufSeite({ breite: 704 }, async (seite) => {
      await oeffneBlatt(seite);
      await seite.select('#StichprobeArt', 'Karpfen');
      const block = Array.from({ length: 120 }, (_, i) => `${30 + (i % 30)},5\t${900 + i}`).join('\n');
      await fuegeEin(seite, `${block}\n40\t1,2`, 0, 'Laenge');
      await seite.emulateMediaType('print');
      await seite.waitForFunction(() => document.querySelectorAll('#StichprobeFische .fisch').length === 121);
      const druck = await seite.evaluate(() => {
        const sichtbar = (el) => el.checkVisibility();
        const breite = document.documentElement.clientWidth;
        const zuBreit = [...document.querySelectorAll('#Stichprobe *')]
          .filter(sichtbar)
          // An SVG element's scroll width is no measure of its text.
          .filter(
            (el) =>
              el.getBoundingClientRect().right > breite + 0.5 ||
              (!(el instanceof SVGElement) && el.scrollWidth > el.clientWidth + 1),
          )
          .map((el) => el.id || el.getAttribute('class') || el.tagName);
        return {
          zuBreit,
          knoepfe: [...document.querySelectorAll('#Stichprobe button')].filter(sichtbar).length,
          spalten: [...document.querySelectorAll('#StichprobeFische .fisch:last-child > span')]
            .filter(sichtbar)
            .map((z) => z.textContent),
          summe: sichtbar(document.getElementById('Zusammenfassung')),
          diagramm: sichtbar(document.getElementById('StichprobeDiagramm')),
          form: document.querySelector('main').checkVisibility(),
        };
      });
      assert.deepEqual(druck.zuBreit, []);
      assert.equal(druck.knoepfe, 0);
      assert.equal(druck.spalten.length, 8);
      assert.equal(druck.spalten[0], '121');
      assert.equal(druck.spalten[7], 'weit neben der Längen-Gewichts-Linie – Tippfehler?');
      assert.equal(druck.summe, true);
      assert.equal(druck.diagramm, true);
      assert.equal(druck.form, false);
      await seite.emulateMediaType('screen');
      await seite.waitForFunction(() => document.getElementById('Stichprobe').matches(':modal'));
      assert.ok((await seite.evaluate(gezeichneteZeilen)).length < 60);
    });
  });

  test('opened for the first time without a signal, after one visit', async () => {
    const eigener = await starte(Site);
    const url = `http://127.0.0.1:${eigener.address().port}/`;
    await aufSeite({ url }, async (seite) => {
      await ohneNetzNachDemBlatt(seite, eigener);
      await oeffneBlatt(seite);
      await fuegeEin(seite, Block, 0, 'Laenge');
      assert.deepEqual(await seite.evaluate(gezeichneteZeilen), [0, 1, 2, 3, 4]);
    });
  });

  test('nothing leaves the device: no request beyond the origin, the sheet only in localStorage', async () => {
    const b = await browserFuer('de-DE');
    const kontext = await b.createBrowserContext();
    const anfragen = [];
    const seite = await kontext.newPage();
    seite.on('request', (a) => anfragen.push(a.url()));
    try {
      await seite.goto(adresse, { waitUntil: 'networkidle0' });
      await seite.waitForSelector('html[data-bereit]');
      await oeffneBlatt(seite);
      await fuegeEin(seite, Block, 0, 'Laenge');
      await seite.click('#StichprobeKopieren');
      await seite.waitForFunction(() => localStorage.length > 0);
      const speicher = await seite.evaluate(() => ({
        local: Object.keys(localStorage),
        session: sessionStorage.length,
        cookie: document.cookie,
      }));
      assert.deepEqual(speicher, { local: ['taxelwert-stichprobe'], session: 0, cookie: '' });
      const fremd = anfragen.filter((url) => new URL(url).origin !== new URL(adresse).origin);
      assert.deepEqual(fremd, []);
    } finally {
      await kontext.close();
    }
  });
});

describe('private, offline and installable', () => {
  test('no request leaves the origin; no cookie, no storage but the cache', async () => {
    const b = await browserFuer('de-DE');
    const kontext = await b.createBrowserContext();
    const anfragen = [];
    kontext.on('targetcreated', async (ziel) => {
      const w = await ziel.worker();
      if (w) w.client.on('Network.requestWillBeSent', (e) => anfragen.push(e.request.url));
    });
    const seite = await kontext.newPage();
    seite.on('request', (a) => anfragen.push(a.url()));
    try {
      await seite.goto(adresse, { waitUntil: 'networkidle0' });
      await seite.waitForSelector('html[data-bereit]');
      await seite.select('#Kfaktor', 'Karpfen');
      await rechne(seite, { Länge02: '50' }, 'Go02');
      await seite.click('#Info');
      await seite.keyboard.press('Escape');
      const speicher = await seite.evaluate(async () => ({
        cookie: document.cookie,
        local: localStorage.length,
        session: sessionStorage.length,
        datenbanken: (await indexedDB.databases()).length,
        csp: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
        // The form's style stands in the page; the policy admits it by its hash.
        stil: btoa(
          String.fromCharCode(
            ...new Uint8Array(
              await crypto.subtle.digest(
                'SHA-256',
                new TextEncoder().encode(document.querySelector('head style').textContent),
              ),
            ),
          ),
        ),
        rand: getComputedStyle(document.body).margin,
      }));
      assert.deepEqual(await seite.cookies(), []);
      assert.equal(speicher.cookie, '');
      assert.equal(speicher.local, 0);
      assert.equal(speicher.session, 0);
      assert.equal(speicher.datenbanken, 0);
      assert.match(speicher.csp, /^default-src 'self'; script-src 'self' 'wasm-unsafe-eval';/);
      assert.ok(speicher.csp.includes(`; style-src 'self' 'sha256-${speicher.stil}';`), speicher.csp);
      assert.equal(speicher.rand, '0px');
      const fremd = anfragen.filter((url) => new URL(url).origin !== new URL(adresse).origin);
      assert.deepEqual(fremd, []);
      assert.ok(anfragen.some((url) => url.endsWith('.wasm')), 'the page was seen loading');
    } finally {
      await kontext.close();
    }
  });

  test('installable: the browser reports no installability error', async () => {
    // Not in a private context like the other tests: there nothing can be installed.
    const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'taxelwert-profil-'));
    const b = await starteBrowser({ weitere: [`--user-data-dir=${profil}`] });
    const seite = await b.newPage();
    seite.schliesse = async () => {
      await b.close();
      fs.rmSync(profil, { recursive: true, force: true });
    };
    try {
      await seite.goto(adresse, { waitUntil: 'load' });
      await seite.waitForSelector('html[data-bereit]');
      await seite.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await seite.createCDPSession();
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const manifest = await cdp.send('Page.getAppManifest');
      const daten = JSON.parse(manifest.data);
      assert.deepEqual(
        daten.icons.map((i) => i.sizes),
        ['192x192', '512x512'],
      );
      assert.equal(daten.lang, 'de');
    } finally {
      await seite.schliesse();
    }
  });

  test('the sheet\'s files are cached once the sheet is likely wanted, not before, never where data is to be saved', async () => {
    const blattDateien = (seite) =>
      seite.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.keys())
          .map((a) => new URL(a.url).pathname)
          .filter((n) => /^\/(stichprobe|stil)/.test(n));
      });
    const anzeichen = {
      fokus: (seite) => seite.evaluate(() => document.getElementById('StichprobeOeffnen').focus()),
      zeiger: (seite) => seite.hover('#StichprobeOeffnen'),
      ergebnis: async (seite) => {
        await seite.select('#Kfaktor', 'Karpfen');
        await rechne(seite, { Länge02: '50' }, 'Go02');
      },
    };
    for (const [name, zeige] of Object.entries(anzeichen)) {
      for (const sparen of [false, true]) {
        const seite = await oeffneRoh({
          vorbereiten: (s) =>
            sparen
              ? s.evaluateOnNewDocument(() =>
                  Object.defineProperty(navigator, 'connection', { value: { saveData: true } }),
                )
              : Promise.resolve(),
        });
        try {
          await seite.goto(adresse, { waitUntil: 'load' });
          await seite.waitForSelector('html[data-bereit]');
          await unterDienst(seite);
          await new Promise((r) => setTimeout(r, 500));
          assert.deepEqual(await blattDateien(seite), [], `before: ${name}, saveData ${sparen}`);
          await zeige(seite);
          if (sparen) {
            await new Promise((r) => setTimeout(r, 1000));
            assert.deepEqual(await blattDateien(seite), [], `${name} with saveData`);
          } else {
            await blattKommt(seite);
          }
        } finally {
          await seite.schliesse();
        }
      }
    }
  });

  test('after the first visit it opens and computes with the server gone', async () => {
    const eigener = await starte(Site);
    const url = `http://127.0.0.1:${eigener.address().port}/`;
    await aufSeite({ url }, async (seite) => {
      await unterDienst(seite);
      eigener.closeAllConnections();
      await new Promise((fertig) => eigener.close(fertig));
      await seite.setOfflineMode(true);
      await seite.reload({ waitUntil: 'load' });
      await seite.waitForSelector('html[data-bereit]');
      await seite.select('#Kfaktor', 'Karpfen');
      await rechne(seite, { Länge02: '50' }, 'Go02');
      assert.equal(await wert(seite, 'Gewicht02'), '2750');
      await rechne(seite, { Länge01: '50', Gewicht01: '2838' }, 'Go01');
      assert.equal(await wert(seite, 'Kfaktor01'), '2,27');
      assert.equal(
        (await lage(seite)).satz,
        '2,2704 liegt 3\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%.',
      );
    });
  });

  test('after the first visit the sample sheet core, never opened, starts with the server gone', async () => {
    const eigener = await starte(Site);
    const url = `http://127.0.0.1:${eigener.address().port}/`;
    await aufSeite({ url }, async (seite) => {
      await ohneNetzNachDemBlatt(seite, eigener);
      const k = await seite.evaluate(async () => {
        const { starteStichprobe } = await import('./stichprobenkern.js');
        const blatt = await starteStichprobe(',');
        blatt.waehleFischart('Karpfen');
        blatt.fuegeEin(0, 'Laenge', '50\t2838\n');
        return blatt.zeilen(0, 1).fische[0].zellen[2];
      });
      assert.equal(k, '2,27');
    });
  });

  test('a new version replaces the cache of the old one', async () => {
    const neu = fs.mkdtempSync(path.join(os.tmpdir(), 'taxelwert-site-'));
    fs.cpSync(Site, neu, { recursive: true });
    fs.appendFileSync(path.join(neu, 'stil.css'), '\n/* neue Version */\n');
    execFileSync('cmake', [
      `-DSITE=${neu}`,
      `-DVORLAGE=${path.join(hier, '../sw.js.in')}`,
      '-P',
      path.join(hier, '../Dienst.cmake'),
    ]);
    let ordner = Site;
    const eigener = await starte(() => ordner);
    const url = `http://127.0.0.1:${eigener.address().port}/`;
    const seite = await oeffne({ url });
    try {
      await unterDienst(seite);
      const alt = await seite.evaluate(() => caches.keys());
      assert.equal(alt.length, 1);
      ordner = neu;
      await seite.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await seite.waitForFunction(
        async (alterName) => {
          const namen = await caches.keys();
          return namen.length === 1 && namen[0] !== alterName;
        },
        { polling: 100, timeout: 10000 },
        alt[0],
      );
      // The page says so in words and offers to load it.
      await seite.waitForFunction(
        () => document.getElementById('Hinweis').textContent.includes('Neu laden'),
        { timeout: 5000 },
      );
      assert.equal(
        await text(seite, 'Hinweis'),
        'Eine neue Version des Rechners ist geladen. Neu laden',
      );
      await Promise.all([seite.waitForNavigation({ waitUntil: 'load' }), seite.click('#NeuLaden')]);
      await seite.waitForSelector('html[data-bereit]');
      const stil = await seite.evaluate(async () => (await fetch('stil.css')).text());
      assert.match(stil, /neue Version/);
      assert.equal(await text(seite, 'Hinweis'), '');
    } finally {
      await seite.schliesse();
      eigener.closeAllConnections();
      eigener.close();
      fs.rmSync(neu, { recursive: true, force: true });
    }
  });
});
