// Pictures of the page in each engine, light and dark, to look at: every text must fit. At phone
// width (360 CSS px) three states: before the core is ready (its .wasm held back by the server; a
// length typed and Go pressed, so the page says that it is still loading), after the first
// results (Karpfen; row 1 with its band sentence, row 2), and with the core failing (the server
// drops every .wasm request; a length typed). At the layout sizes of a larger text (a 360-px
// phone zoomed to 125 %, 150 % and 200 %) and in landscape: the first results, the longest
// numbers in every row, Info open, and a message. The sample sheet with 50 fish at 360 and
// 1280 px, at its top and at its end; and its print preview, from Chromium: the sheet printed to
// PDF, shown in Chromium's own viewer.
// Usage: node fotos.mjs <site folder> <picture folder> [engine,...] [width,...]
import fs from 'node:fs';
import path from 'node:path';

import { fuegeEinImBlatt } from './blatt.mjs';
import { starteBrowser } from './browser.mjs';
import { Motoren, starteMotor } from './motoren.mjs';
import { starte } from './server.mjs';

const site = path.resolve(process.argv[2] ?? '../../build/web/site');
const ordner = path.resolve(process.argv[3] ?? '../../build/web/fotos');
const motoren = process.argv[4]?.split(',') ?? Motoren;
fs.mkdirSync(ordner, { recursive: true });

// The form as served, its pictures and faces in place.
const Gezeichnet = () =>
  document.getElementById('Go02') !== null &&
  document.readyState !== 'loading' &&
  [...document.images].every((bild) => bild.complete) &&
  document.fonts.status === 'loaded';

const Zustaende = [
  {
    name: 'laedt',
    kern: 'gehalten',
    async schritte(seite) {
      await seite.warteAuf(Gezeichnet);
      await seite.tippe('Länge02', '50');
      await seite.klicke('Go02');
      await seite.warteAuf(() => document.getElementById('Hinweis').textContent !== '');
    },
  },
  {
    name: 'ergebnis',
    async schritte(seite) {
      await seite.warteAuf(() => document.documentElement.dataset.bereit !== undefined);
      await seite.waehle('Kfaktor', 'Karpfen');
      await seite.tippe('Länge01', '50');
      await seite.tippe('Gewicht01', '2838');
      await seite.klicke('Go01');
      await seite.tippe('Länge02', '50');
      await seite.klicke('Go02');
    },
  },
  {
    name: 'lang',
    async schritte(seite) {
      await seite.warteAuf(() => document.documentElement.dataset.bereit !== undefined);
      await seite.waehle('Kfaktor', 'Regenbogenforelle');
      await seite.tippe('Länge01', '1');
      await seite.tippe('Gewicht01', '1E+26');
      await seite.klicke('Go01');
      await seite.tippe('Länge02', '123456789');
      await seite.klicke('Go02');
      await seite.tippe('Gewicht03', '1E+40');
      await seite.klicke('Go03');
    },
  },
  {
    name: 'info',
    async schritte(seite) {
      await seite.warteAuf(() => document.documentElement.dataset.bereit !== undefined);
      await seite.klicke('Info');
    },
  },
  {
    name: 'meldung',
    async schritte(seite) {
      await seite.warteAuf(() => document.documentElement.dataset.bereit !== undefined);
      await seite.klicke('Go02');
    },
  },
  {
    name: 'gescheitert',
    kern: 'fehlt',
    async schritte(seite) {
      await seite.warteAuf(() => document.documentElement.dataset.gescheitert !== undefined);
      await seite.tippe('Länge01', '50');
    },
  },
];

// The sample sheet with 50 fish of a German spreadsheet, Karpfen: some below, some above the band,
// a weight read by a guess ("1.250") and one that reads only with a decimal point.
function fuenfzigFische() {
  const zeilen = ['Länge\tGewicht'];
  for (let i = 0; i < 50; i++) {
    const laenge = 30 + ((i * 7) % 31) + 0.5;
    const gewicht = Math.round(0.022 * laenge ** 3 * (0.8 + ((i * 13) % 40) / 100));
    zeilen.push(`${String(laenge).replace('.', ',')}\t${gewicht.toLocaleString('de-DE')}`);
  }
  zeilen.push('42\t12.5');
  return zeilen.join('\n');
}

async function oeffneStichprobe(seite) {
  await seite.warteAuf(() => document.documentElement.dataset.bereit !== undefined);
  await seite.werte(() => localStorage.clear());
  await seite.klicke('StichprobeOeffnen');
  await seite.warteAuf(() => document.querySelector('#Stichprobe[data-bereit] #StichprobeFische .fisch') !== null);
  await seite.waehle('StichprobeArt', 'Karpfen');
  await seite.werte(fuegeEinImBlatt, fuenfzigFische());
}

Zustaende.push(
  { name: 'stichprobe', schritte: oeffneStichprobe },
  {
    name: 'stichprobe-ende',
    async schritte(seite) {
      await oeffneStichprobe(seite);
      await seite.werte(() => {
        const d = document.getElementById('Stichprobe');
        d.scrollTop = d.scrollHeight;
      });
    },
  },
);

// Layout sizes in CSS px; at 360 × 740 every state, elsewhere those that show the layout.
const Groessen = [
  {
    breite: 360,
    hoehe: 740,
    zustaende: ['laedt', 'ergebnis', 'gescheitert', 'lang', 'info', 'meldung', 'stichprobe', 'stichprobe-ende'],
  },
  { breite: 1280, hoehe: 800, zustaende: ['stichprobe', 'stichprobe-ende'] },
  { breite: 288, hoehe: 592, zustaende: ['ergebnis', 'lang', 'info', 'meldung'] },
  { breite: 240, hoehe: 493, zustaende: ['ergebnis', 'lang', 'info', 'meldung'] },
  { breite: 180, hoehe: 370, zustaende: ['ergebnis', 'lang', 'info', 'meldung'] },
  { breite: 740, hoehe: 360, zustaende: ['ergebnis', 'lang', 'info', 'meldung'] },
  { breite: 493, hoehe: 240, zustaende: ['ergebnis', 'lang', 'info', 'meldung'] },
];

const breiten = process.argv[5]?.split(',').map(Number);
const gewaehlt = Groessen.filter((g) => !breiten || breiten.includes(g.breite));

// WebKit shows the narrower sizes in a frame: its window goes no narrower than about 334 px.
const server = await starte(site, 0, '127.0.0.1', { rahmen: true });
const adresse = `http://127.0.0.1:${server.address().port}/`;
try {
  for (const name of motoren) {
    for (const dunkel of [false, true]) {
      const motor = await starteMotor(name, { dunkel });
      try {
        for (const { breite, hoehe, zustaende } of gewaehlt) {
          for (const zustand of Zustaende.filter((z) => zustaende.includes(z.name))) {
            // The server holds the .wasm back (or drops it) before the page asks for it.
            const kern = zustand.kern ? server.halteZurueck('.wasm') : null;
            if (zustand.kern === 'fehlt') kern.abbrechen();
            const laden = zustand.kern === 'gehalten' ? 'dom' : 'load';
            const seite = await motor.oeffne(adresse, { breite, hoehe, laden });
            try {
              await zustand.schritte(seite);
              // A dialog keeps its focus; elsewhere the caret goes.
              const dialog = ['info', 'meldung'].includes(zustand.name);
              if (!dialog) await seite.werte(() => document.activeElement.blur());
              const groesse = breite > hoehe ? `${breite}x${hoehe}` : `${breite}`;
              const schema = dunkel ? 'dunkel' : 'hell';
              const datei = path.join(ordner, `${name}-${groesse}-${schema}-${zustand.name}.png`);
              await seite.foto(datei);
              console.log(datei);
            } finally {
              kern?.abbrechen();
              server.halteZurueck(null);
              await seite.schliesse();
            }
          }
        }
      } finally {
        await motor.schliesse();
      }
    }
  }
  // The print preview: the sheet printed to PDF on A4 by Chromium, and that PDF as Chromium's
  // own viewer shows it.
  if (motoren.includes('chromium') && (!breiten || breiten.includes(360))) {
    const browser = await starteBrowser();
    try {
      const seite = await browser.newPage();
      await seite.setViewport({ width: 360, height: 740 });
      await seite.goto(adresse, { waitUntil: 'load' });
      await oeffneStichprobe({
        warteAuf: (f) => seite.waitForFunction(f),
        werte: (f, ...args) => seite.evaluate(f, ...args),
        klicke: (id) => seite.click(`#${id}`),
        waehle: (id, text) => seite.select(`#${id}`, text),
      });
      const pdf = path.join(ordner, 'chromium-druck.pdf');
      await seite.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
      console.log(pdf);
      const vorschau = await browser.newPage();
      // Tall enough for the viewer to show every page of 50 fish.
      await vorschau.setViewport({ width: 1000, height: 3600 });
      await vorschau.goto(`file://${pdf}`, { waitUntil: 'load' });
      await new Promise((fertig) => setTimeout(fertig, 2000));
      const bild = path.join(ordner, 'chromium-druck.png');
      await vorschau.screenshot({ path: bild });
      console.log(bild);
    } finally {
      await browser.close();
    }
  }
} finally {
  server.closeAllConnections();
  server.close();
}
