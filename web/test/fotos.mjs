// Pictures of the page at phone width (360 CSS px) in each engine, light and dark, after the
// first results (Karpfen; row 1 with its band sentence, row 2), to look at: every text must fit.
// Usage: node fotos.mjs <site folder> <picture folder> [engine,...]
import fs from 'node:fs';
import path from 'node:path';

import { Motoren, starteMotor } from './motoren.mjs';
import { starte } from './server.mjs';

const site = path.resolve(process.argv[2] ?? '../../build/web/site');
const ordner = path.resolve(process.argv[3] ?? '../../build/web/fotos');
const motoren = process.argv[4]?.split(',') ?? Motoren;
fs.mkdirSync(ordner, { recursive: true });

const server = await starte(site);
const adresse = `http://127.0.0.1:${server.address().port}/`;
try {
  for (const name of motoren) {
    for (const dunkel of [false, true]) {
      const motor = await starteMotor(name, { dunkel });
      try {
        const seite = await motor.oeffne(adresse, { breite: 360 });
        await seite.warteAuf(() => document.documentElement.dataset.bereit !== undefined);
        await seite.waehle('Kfaktor', 'Karpfen');
        await seite.tippe('Länge01', '50');
        await seite.tippe('Gewicht01', '2838');
        await seite.klicke('Go01');
        await seite.tippe('Länge02', '50');
        await seite.klicke('Go02');
        await seite.werte(() => document.activeElement.blur());
        const datei = path.join(ordner, `${name}-360-${dunkel ? 'dunkel' : 'hell'}.png`);
        await seite.foto(datei);
        await seite.schliesse();
        console.log(datei);
      } finally {
        await motor.schliesse();
      }
    }
  }
} finally {
  server.closeAllConnections();
  server.close();
}
