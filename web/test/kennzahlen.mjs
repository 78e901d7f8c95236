// Figures of the page, measured, not asserted: what the first visit transfers (gzip, as the
// test server sends it), Lighthouse's mobile scores, and the time to the first computed result
// under Lighthouse's mobile throttling. Prints Markdown for the README.
// With a second argument, also writes the README's screenshot of the page at phone width there.
// Usage: node kennzahlen.mjs <site folder> [screenshot.png]
import path from 'node:path';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';

import { Chromium, Schalter, starteBrowser } from './browser.mjs';
import { starte } from './server.mjs';

const site = path.resolve(process.argv[2] ?? '../../build/web/site');
const server = await starte(site);
const adresse = `http://127.0.0.1:${server.address().port}/`;

// Lighthouse's mobile throttling ("slow 4G" on a mid-range phone), as DevTools applies it.
const Netz = {
  offline: false,
  latency: 562.5,
  downloadThroughput: (1474.56 * 1024) / 8,
  uploadThroughput: (675 * 1024) / 8,
};
const Rechenbremse = 4;

// Every answer of the server on a first visit in a fresh profile (the page's requests, the
// manifest's and the service worker's), until the service worker has cached the site.
async function uebertragung() {
  const browser = await starteBrowser();
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  await seite.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
  server.gesendet.length = 0;
  await seite.goto(adresse, { waitUntil: 'networkidle0' });
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await seite.waitForFunction(async () => (await caches.keys()).length === 1);
  await new Promise((r) => setTimeout(r, 1000));
  const antworten = [...server.gesendet];
  await browser.close();
  return antworten;
}

async function ersteRechnung() {
  const zeiten = [];
  const browser = await starteBrowser();
  for (let i = 0; i < 5; i++) {
    const kontext = await browser.createBrowserContext();
    const seite = await kontext.newPage();
    await seite.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
    const cdp = await seite.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', Netz);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: Rechenbremse });
    await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
    await seite.waitForSelector('html[data-bereit]', { timeout: 60000 });
    const bereit = await seite.evaluate(() => performance.now());
    // One species and one length: the shortest way to a result.
    await seite.select('#Kfaktor', 'Karpfen');
    await seite.type('#Länge02', '50');
    await seite.click('#Go02');
    await seite.waitForFunction(() => document.getElementById('Gewicht02').value === '2750');
    const ergebnis = await seite.evaluate(() => performance.now());
    zeiten.push({ bereit, ergebnis });
    await kontext.close();
  }
  await browser.close();
  const median = (werte) => werte.sort((a, b) => a - b)[Math.floor(werte.length / 2)];
  return {
    bereit: median(zeiten.map((z) => z.bereit)),
    ergebnis: median(zeiten.map((z) => z.ergebnis)),
  };
}

async function leuchtturm() {
  const chrome = await chromeLauncher.launch({
    chromePath: Chromium,
    chromeFlags: ['--headless=new', ...Schalter, '--accept-lang=de-DE'],
  });
  try {
    const ergebnis = await lighthouse(adresse, {
      port: chrome.port,
      output: 'json',
      logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices'],
    });
    const lhr = ergebnis.lhr;
    const punkte = Object.fromEntries(
      Object.entries(lhr.categories).map(([k, v]) => [k, Math.round(v.score * 100)]),
    );
    const zeit = (id) => lhr.audits[id]?.displayValue ?? '';
    const verfehlt = Object.values(lhr.categories)
      .flatMap((k) => k.auditRefs)
      .map((r) => lhr.audits[r.id])
      .filter((a) => a && a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative')
      .map((a) => `${a.id} (${a.score})`);
    return {
      punkte,
      fcp: zeit('first-contentful-paint'),
      lcp: zeit('largest-contentful-paint'),
      tbt: zeit('total-blocking-time'),
      verfehlt,
    };
  } finally {
    await chrome.kill();
  }
}

// Karpfen, row 1 with its K and the marker's sentence, row 2 with its weight, at 360 CSS px.
async function bildschirmfoto(datei) {
  const browser = await starteBrowser();
  const seite = await browser.newPage();
  await seite.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await seite.goto(adresse, { waitUntil: 'load' });
  await seite.waitForSelector('html[data-bereit]');
  await seite.select('#Kfaktor', 'Karpfen');
  await seite.type('#Länge01', '50');
  await seite.type('#Gewicht01', '2838');
  await seite.click('#Go01');
  await seite.type('#Länge02', '50');
  await seite.click('#Go02');
  await seite.evaluate(() => document.activeElement.blur());
  await seite.screenshot({ path: datei, fullPage: true });
  await browser.close();
}

if (process.argv[3]) await bildschirmfoto(path.resolve(process.argv[3]));
const antworten = await uebertragung();
let summe = 0;
const zeilen = [];
for (const { pfad, status, bytes } of antworten) {
  summe += bytes;
  zeilen.push(`| ${pfad} | ${status} | ${(bytes / 1024).toFixed(1)} KB |`);
}
const zeit = await ersteRechnung();
const lh = await leuchtturm();
server.closeAllConnections();
server.close();

console.log(`First visit, everything transferred (gzip, headers included): ${(summe / 1024).toFixed(1)} KB (budget 100 KB)\n`);
console.log('| Request (in order) | Status | Transferred |\n|---|---|---|');
console.log(zeilen.join('\n'));
console.log(`\nLighthouse ${lh.punkte ? '' : ''}(mobile): performance ${lh.punkte.performance}, accessibility ${lh.punkte.accessibility}, best practices ${lh.punkte['best-practices']}; FCP ${lh.fcp}, LCP ${lh.lcp}, TBT ${lh.tbt}`);
if (lh.verfehlt.length) console.log(`Audits below full score: ${lh.verfehlt.join(', ')}`);
console.log(`\nUnder Lighthouse's mobile throttling (562.5 ms latency, 1.47 Mbit/s, CPU ×4), median of 5 cold loads: page ready with the caret in row 1 after ${Math.round(zeit.bereit)} ms, first computed result (Karpfen, 50 cm, Go) after ${Math.round(zeit.ergebnis)} ms.`);
