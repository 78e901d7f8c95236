// Pictures of the page in each engine, light and dark, to look at: every text must fit. At phone
// width (360 CSS px) three states: before the core is ready (its .wasm held back by the server; a
// length typed and Go pressed, so the page says that it is still loading), after the first
// results (Karpfen; row 1 with its band sentence, row 2), and with the core failing (the server
// drops every .wasm request; a length typed). At the layout sizes of a larger text (a 360-px
// phone zoomed to 125 %, 150 % and 200 %) and in landscape: the first results, the longest
// numbers in every row, Info open, and a message.
// Usage: node fotos.mjs <site folder> <picture folder> [engine,...] [width,...]
import fs from 'node:fs';
import path from 'node:path';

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

// Layout sizes in CSS px; at 360 × 740 every state, elsewhere those that show the layout.
const Groessen = [
  { breite: 360, hoehe: 740, zustaende: ['laedt', 'ergebnis', 'gescheitert', 'lang', 'info', 'meldung'] },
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
} finally {
  server.closeAllConnections();
  server.close();
}
