// Pictures of the page at phone width (360 CSS px) in each engine, light and dark, to look at:
// every text must fit. Three states each: before the core is ready (its .wasm held back by the
// server; a length typed and Go pressed, so the page says that it is still loading), after the
// first results (Karpfen; row 1 with its band sentence, row 2), and with the core failing (the
// server drops every .wasm request; a length typed).
// Usage: node fotos.mjs <site folder> <picture folder> [engine,...]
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
    name: 'gescheitert',
    kern: 'fehlt',
    async schritte(seite) {
      await seite.warteAuf(() => document.documentElement.dataset.gescheitert !== undefined);
      await seite.tippe('Länge01', '50');
    },
  },
];

const server = await starte(site);
const adresse = `http://127.0.0.1:${server.address().port}/`;
try {
  for (const name of motoren) {
    for (const dunkel of [false, true]) {
      const motor = await starteMotor(name, { dunkel });
      try {
        for (const zustand of Zustaende) {
          // The server holds the .wasm back (or drops it) before the page asks for it.
          const kern = zustand.kern ? server.halteZurueck('.wasm') : null;
          if (zustand.kern === 'fehlt') kern.abbrechen();
          const laden = zustand.kern === 'gehalten' ? 'dom' : 'load';
          const seite = await motor.oeffne(adresse, { breite: 360, laden });
          try {
            await zustand.schritte(seite);
            await seite.werte(() => document.activeElement.blur());
            const datei = path.join(ordner, `${name}-360-${dunkel ? 'dunkel' : 'hell'}-${zustand.name}.png`);
            await seite.foto(datei);
            console.log(datei);
          } finally {
            kern?.abbrechen();
            server.halteZurueck(null);
            await seite.schliesse();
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
