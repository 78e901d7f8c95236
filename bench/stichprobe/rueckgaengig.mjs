// The undo of the page's sheet with 100,000 fish: its core as the page loads it (the WebAssembly
// module of the built site, under node), each kind of change made once and then undone and redone
// in turn; the undo is timed alone and with what the page asks of the core after it (the first
// screen's rows, the summary and the plot). Printed as medians of the process's CPU time in
// milliseconds, never asserted. Run from the repository after tools/web.sh:
//   node bench/stichprobe/rueckgaengig.mjs [build/web/site]
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const Site = path.resolve(process.argv[2] ?? 'build/web/site');
const Fische = 100000;
const Laeufe = 5;

// Carp of 20 to 70 cm with a K around 2.2, as a German spreadsheet gives them, from a fixed
// sequence.
function block(n) {
  let zustand = 12345;
  const naechste = () => {
    zustand = (Math.imul(zustand, 1664525) + 1013904223) >>> 0;
    return (zustand >>> 8) / 2 ** 24;
  };
  const zeilen = ['Länge\tGewicht'];
  for (let i = 0; i < n; i++) {
    const millimeter = 200 + Math.trunc(naechste() * 500);
    const laenge = millimeter / 10;
    const gewicht = Math.trunc(0.022 * laenge ** 3 * (0.8 + 0.4 * naechste()));
    zeilen.push(`${Math.trunc(millimeter / 10)},${millimeter % 10}\t${gewicht}`);
  }
  return zeilen.join('\n') + '\n';
}

async function neuesBlatt() {
  const kern = pathToFileURL(path.join(Site, 'stichprobenkern.js')).href;
  const { starteStichprobeAus } = await import(kern);
  const seite = fs.readFileSync(path.join(Site, 'index.html'), 'utf8');
  const [, js, wasm] = seite.match(/<meta name="stichprobenkern" content="([^" ]+) ([^" ]+)">/);
  const bytes = fs.readFileSync(path.join(Site, wasm));
  return starteStichprobeAus(pathToFileURL(path.join(Site, js)).href, bytes, ',');
}

const Schritte = {
  'a typed cell': (b) => b.setzeZelle(Fische / 2, 'Gewicht', '1500'),
  'the paste': () => {},
  'all weights converted': (b) => b.rechneUm('Kilogramm'),
  'all fish deleted': (b) => b.loesche(0, Fische, 0, 6),
  'the sheet cleared': (b) => b.leere(),
};

// Milliseconds of the process's CPU time, which other work on a shared machine leaves as it is.
const cpu = () => {
  const { user, system } = process.cpuUsage();
  return (user + system) / 1000;
};
const median = (werte) => [...werte].sort((x, y) => x - y)[werte.length >> 1];

const text = block(Fische);
for (const [name, schritt] of Object.entries(Schritte)) {
  const b = await neuesBlatt();
  b.waehleFischart('Karpfen');
  b.fuegeEin(0, 'Laenge', text);
  schritt(b);
  const kern = [];
  const gezeigt = [];
  for (let i = 0; i < Laeufe; i++) {
    const start = cpu();
    b.rueckgaengig();
    const rueckgaengig = cpu();
    b.zustand(0, 30);
    kern.push(rueckgaengig - start);
    gezeigt.push(cpu() - start);
    b.wiederholen();
    b.zustand(0, 30);
  }
  console.log(
    `undo of ${name} among ${Fische} fish: ${median(kern).toFixed(1)} ms CPU,` +
      ` with the state the page asks for after it ${median(gezeigt).toFixed(1)} ms`,
  );
}
