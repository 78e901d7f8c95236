// Figures of the sample sheet on the page with 10,000 fish, measured, not asserted, in Chromium with
// the phone's CPU slowed 4× (DevTools' Emulation.setCPUThrottlingRate) and, for comparison, at
// full speed: a block pasted until shown, a key press until shown, and the kept sheet reopened
// after a reload until shown. Each is taken in the page itself, from the event to the frame after
// it, so that the remote control's round trips do not count; five rounds each, in fresh profiles,
// after one not counted. Prints Markdown with the machine's load average.
// Usage: node blattzeiten.mjs <site folder>
import os from 'node:os';
import path from 'node:path';

import { fuegeEinImBlatt } from './blatt.mjs';
import { starteBrowser } from './browser.mjs';
import { starte } from './server.mjs';

const site = path.resolve(process.argv[2] ?? '../../build/web/site');
const server = await starte(site);
const adresse = `http://127.0.0.1:${server.address().port}/`;
const Telefon = { width: 360, height: 740, isMobile: true, hasTouch: true };
const Fische = 10000;
const Runden = Number(process.env.RUNDEN ?? 5);
const Tasten = 10;

// Lengths of 20 to 70 cm, weights near K 1.2, with a header, as a German spreadsheet copies them.
function blattBlock(anzahl) {
  const zeilen = ['Länge\tGewicht'];
  for (let i = 0; i < anzahl; i++) {
    const laenge = 20 + ((i * 37) % 500) / 10;
    const gewicht = Math.round(0.012 * laenge ** 3 * (0.85 + ((i * 53) % 300) / 1000));
    zeilen.push(`${String(laenge).replace('.', ',')}\t${gewicht.toLocaleString('de-DE')}`);
  }
  return zeilen.join('\n');
}

// In the page: the time from now until the frame after the next one has been drawn, i.e. until
// what the event changed is on screen.
const Bild = `window.bisGezeigt = (anfang) => new Promise((r) =>
  requestAnimationFrame(() => setTimeout(() => r(performance.now() - anfang), 0)));`;

async function oeffneBlatt(seite) {
  await seite.evaluate(() => document.getElementById('StichprobeOeffnen').click());
  await seite.waitForSelector('#Stichprobe[data-bereit] #StichprobeFische .fisch');
}

async function runde(browser, bremse, block) {
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  await seite.setViewport(Telefon);
  const cdp = await seite.createCDPSession();
  await seite.goto(adresse, { waitUntil: 'load' });
  await seite.waitForSelector('html[data-bereit]');
  await oeffneBlatt(seite);
  await seite.evaluate(`window.fuegeEinImBlatt = ${fuegeEinImBlatt}; ${Bild}`);
  await seite.select('#StichprobeArt', 'Hecht');
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: bremse });

  // The paste, into the first line's Länge.
  const einfuegen = await seite.evaluate(async (text) => {
    const anfang = performance.now();
    if (!window.fuegeEinImBlatt(text)) throw new Error('the sheet did not take the paste');
    return window.bisGezeigt(anfang);
  }, block);
  const punkte = await seite.evaluate(() =>
    [...document.querySelectorAll('#StichprobeDiagramm .fischpunkt')]
      .map((p) => p.getAttribute('d').split('M').length - 1)
      .reduce((a, b) => a + b, 0),
  );
  if (punkte !== Fische) throw new Error(`the plot shows ${punkte} fish`);

  // Key presses into the third line's Gewicht, each after the last one's pause, as a user types
  // one digit after another: the input event until its frame. The plot follows once typing
  // pauses, and the sheet is kept then too; the longest task in the second after a key (either
  // of the two) is noted apart.
  const tasten = await seite.evaluate(async (anzahl) => {
    const feld = document.querySelector('#StichprobeFische .fisch[data-zeile="2"] input[data-spalte="Gewicht"]');
    feld.focus();
    const lange = [];
    new PerformanceObserver((l) => lange.push(...l.getEntries().map((e) => e.duration))).observe({ type: 'longtask' });
    const zeiten = [];
    for (let i = 0; i < anzahl; i++) {
      feld.value = String(900 + i);
      const anfang = performance.now();
      feld.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: String(i % 10) }));
      zeiten.push(await window.bisGezeigt(anfang));
      await new Promise((r) => setTimeout(r, 1000));
    }
    return { zeiten, laengsteAufgabe: Math.max(0, ...lange) };
  }, Tasten);

  // Kept (the page keeps the sheet once a run of changes pauses), reloaded, opened again.
  await seite.waitForFunction(() => (localStorage.getItem('taxelwert-stichprobe') ?? '').length > 100000, { polling: 100 });
  await seite.evaluate(() => new Promise((r) => setTimeout(r, 500)));
  await seite.reload({ waitUntil: 'load' });
  await seite.waitForSelector('html[data-bereit]');
  await seite.evaluate(Bild);
  const wieder = await seite.evaluate(async (anzahl) => {
    const anfang = performance.now();
    document.getElementById('StichprobeOeffnen').click();
    for (;;) {
      await new Promise((r) => requestAnimationFrame(r));
      const zeilen = document.getElementById('StichprobeRollbereich').getAttribute('aria-rowcount');
      if (document.querySelector('#Stichprobe[data-bereit]') && Number(zeilen) === anzahl + 2) break;
    }
    return window.bisGezeigt(anfang);
  }, Fische);
  await kontext.close();
  return { einfuegen, tasten: tasten.zeiten, plot: tasten.laengsteAufgabe, wieder };
}

const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];
const ms = (x) => `${Math.round(x)} ms`;

const block = blattBlock(Fische);
const browser = await starteBrowser();
const last = [os.loadavg()[0]];
const ergebnisse = {};
for (const [profil, bremse] of [['full speed', 1], ['CPU ×4', 4]]) {
  const w = { einfuegen: [], tasten: [], plot: [], wieder: [] };
  for (let i = -1; i < Runden; i++) {
    const r = await runde(browser, bremse, block);
    if (i < 0) continue;
    w.einfuegen.push(r.einfuegen);
    w.tasten.push(...r.tasten);
    w.plot.push(r.plot);
    w.wieder.push(r.wieder);
  }
  ergebnisse[profil] = w;
  last.push(os.loadavg()[0]);
}
await browser.close();
server.closeAllConnections();
server.close();

console.log(`${Fische.toLocaleString('en')} fish in the sample sheet, Chromium, ${Runden} rounds in fresh profiles after one not counted; load average (1 min) ${last.map((l) => l.toFixed(1)).join(' → ')} on ${os.cpus().length} CPUs:

| Profile | Paste shown (budget 1.5 s) | Key press shown (budget 50 ms) | Longest task after the pause (plot redrawn, sheet kept) | Kept sheet reopened after a reload (budget 1 s) |
|---|---|---|---|---|
${Object.entries(ergebnisse)
  .map(
    ([p, w]) =>
      `| ${p} | ${ms(median(w.einfuegen))} (${w.einfuegen.map(ms).join(', ')}) | ${ms(median(w.tasten))} (max ${ms(Math.max(...w.tasten))} of ${w.tasten.length}) | ${ms(median(w.plot))} | ${ms(median(w.wieder))} (${w.wieder.map(ms).join(', ')}) |`,
  )
  .join('\n')}`);
