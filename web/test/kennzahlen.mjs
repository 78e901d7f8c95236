// Figures of the page, measured, not asserted: what the first visit transfers (gzip, as the
// test server sends it), Lighthouse's mobile scores, and under Lighthouse's mobile throttling the
// first contentful paint and the first computed result, each against the floor: the time the
// page's own files need to arrive, measured in the same run on the page's HTML without its
// scripts, preloading what the page fetches. Prints Markdown for the README. The sample sheet's
// figures: blattzeiten.mjs.
// Usage: node kennzahlen.mjs <site folder>
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';

import { Chromium, Schalter, starteBrowser } from './browser.mjs';
import { starte } from './server.mjs';

const site = path.resolve(process.argv[2] ?? '../../build/web/site');
// A copy of the site, so that the floor page can stand beside the page it is derived from.
const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'taxelwert-kennzahlen-'));
fs.cpSync(site, ordner, { recursive: true });
const server = await starte(ordner);
const adresse = `http://127.0.0.1:${server.address().port}/`;

// Lighthouse's mobile throttling ("slow 4G" on a mid-range phone), as DevTools applies it.
const Netz = {
  offline: false,
  latency: 562.5,
  downloadThroughput: (1474.56 * 1024) / 8,
  uploadThroughput: (675 * 1024) / 8,
};
const Rechenbremse = 4;
const Telefon = { width: 360, height: 740, isMobile: true, hasTouch: true };

// The service worker's lists: what it caches on the first visit, and the files only the sample
// sheet needs, which it fetches once the page asks for them (when the sheet is likely wanted).
const liste = (name) => [
  ...fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(new RegExp(`const ${name} = \\[([^\\]]*)\\]`))[1]
    .matchAll(/'\.\/([^']*)'/g),
].map((m) => `/${m[1]}`);
const Dateien = liste('DATEIEN');
const Spaeter = liste('SPAETER');

// Every answer of the server on a first visit in a fresh profile (the page's requests, the
// manifest's and the service worker's), until the service worker has cached the site and the page
// is idle; then, apart, the sample sheet's files, which the worker fetches once the focus is on
// the sheet's button.
async function uebertragung() {
  const browser = await starteBrowser();
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  await seite.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
  server.gesendet.length = 0;
  await seite.goto(adresse, { waitUntil: 'networkidle0' });
  await seite.evaluate(() => navigator.serviceWorker.ready);
  const gecacht = (anzahl) =>
    seite.waitForFunction(
      async (n) => {
        const namen = await caches.keys();
        return namen.length === 1 && (await (await caches.open(namen[0])).keys()).length >= n;
      },
      { polling: 100, timeout: 30000 },
      anzahl,
    );
  await gecacht(Dateien.length);
  await new Promise((r) => setTimeout(r, 1000));
  const erster = [...server.gesendet];
  await seite.evaluate(() => document.getElementById('StichprobeOeffnen').focus());
  await gecacht(Dateien.length + Spaeter.length);
  await new Promise((r) => setTimeout(r, 1000));
  const blatt = server.gesendet.slice(erster.length);
  await browser.close();
  return { erster, blatt };
}

// The page's own requests on a first visit (not those of its service worker), in order, with
// the kind of each as the browser saw it.
async function eigeneAnfragen() {
  const browser = await starteBrowser();
  const seite = await (await browser.createBrowserContext()).newPage();
  await seite.setViewport(Telefon);
  const anfragen = [];
  seite.on('request', (a) => {
    if (!a.isNavigationRequest()) anfragen.push({ url: a.url(), art: a.resourceType() });
  });
  await seite.goto(adresse, { waitUntil: 'networkidle0' });
  await ersteRechnung(seite);
  await new Promise((r) => setTimeout(r, 500));
  await browser.close();
  return anfragen;
}

// The floor: the served HTML without its scripts (nor their preloads), preloading every other
// file the page fetched, so it measures when the page's own bytes have arrived and nothing else.
const Vorladeart = {
  script: 'script',
  stylesheet: 'style',
  image: 'image',
  font: 'font',
};
async function bodenSeite(anfragen) {
  let html = await (await fetch(adresse)).text();
  html = html
    .replace(/<script\b[^>]*>[\s\S]*?<\/script>\s*/gi, '')
    .replace(/<link\b[^>]*\brel=["']?(?:modulepreload|preload)\b[^>]*>\s*/gi, '');
  const adressen = (text) =>
    [...text.matchAll(/\s(?:href|src)=(?:"([^"]*)"|'([^']*)'|([^\s>]+))/gi)].map(
      (m) => new URL(m[1] ?? m[2] ?? m[3], adresse).href,
    );
  const verwiesen = new Set(adressen(html));
  const vorladen = [];
  for (const { url, art } of anfragen) {
    if (verwiesen.has(url) || vorladen.some((v) => v.url === url)) continue;
    vorladen.push({ url, art });
  }
  const zeilen = vorladen.map(({ url, art }) => {
    const als = Vorladeart[art] ?? 'fetch';
    const cors = als === 'style' || als === 'image' ? '' : ' crossorigin';
    return `<link rel="preload" href="${new URL(url).pathname.slice(1)}" as="${als}"${cors}>`;
  });
  const boden = html.replace('</head>', `${zeilen.join('\n')}\n</head>`);
  fs.writeFileSync(path.join(ordner, 'boden.html'), boden);
  // Resource Timing lists every file but the manifest.
  const dateien = [...new Set(anfragen.filter((a) => a.art !== 'manifest').map((a) => a.url))];
  // The site icon is the browser's own fetch, after the load event at the lowest priority, in
  // the page as in the floor: in the floor it would come last and set the end, so the floor ends
  // with the last byte of the other files (and is shown with the icon too).
  const symbole = [
    ...new Set(
      [...html.matchAll(/<link\b[^>]*\brel=["']?[^"'>]*\bicon\b[^>]*>/gi)].flatMap((m) =>
        adressen(m[0]),
      ),
    ),
  ];
  return { url: `${adresse}boden.html`, dateien, symbole };
}

// A user's shortest way to a result, as soon as the form is there: the species, a length in
// row 2, Go. All of it runs in the page, from one frame to the next, so that the figure is the
// page's and not the time the remote control's round trips take on a throttled CPU. A Go that is
// not answered (a page may ask to wait until its core is ready) is pressed again a quarter of a
// second later. Returns the page's clock when the weight shows.
function ersteRechnung(seite) {
  return seite.evaluate(
    () =>
      new Promise((fertig, fehler) => {
        const el = (id) => document.getElementById(id);
        const ende = performance.now() + 60000;
        let gedrueckt = -Infinity;
        const schritt = () => {
          const liste = el('Kfaktor');
          const karpfen = [...(liste?.options ?? [])].findIndex((o) => o.text === 'Karpfen');
          if (el('Gewicht02')?.value === '2750') {
            fertig(performance.now());
            return;
          }
          if (performance.now() > ende) {
            fehler(new Error('no result within 60 s'));
            return;
          }
          if (karpfen >= 0 && el('Länge02') && el('Go02')) {
            if (liste.selectedIndex !== karpfen) {
              liste.selectedIndex = karpfen;
              liste.dispatchEvent(new Event('input', { bubbles: true }));
              liste.dispatchEvent(new Event('change', { bubbles: true }));
            }
            const laenge = el('Länge02');
            if (laenge.value !== '50') {
              laenge.value = '50';
              laenge.dispatchEvent(new Event('input', { bubbles: true }));
            }
            if (performance.now() - gedrueckt >= 250) {
              gedrueckt = performance.now();
              el('Go02').click();
              if (el('Gewicht02').value === '2750') {
                fertig(performance.now());
                return;
              }
            }
          }
          requestAnimationFrame(schritt);
        };
        schritt();
      }),
  );
}

async function gebremst(kontext) {
  const seite = await kontext.newPage();
  await seite.setViewport(Telefon);
  const cdp = await seite.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', Netz);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: Rechenbremse });
  return seite;
}

// The first contentful paint, once it is there: the result may come in the frame before it.
const erstePaint = () =>
  new Promise((fertig) => {
    new PerformanceObserver((liste) => {
      const eintrag = liste.getEntriesByName('first-contentful-paint')[0];
      if (eintrag) fertig(eintrag.startTime);
    }).observe({ type: 'paint', buffered: true });
    setTimeout(() => fertig(NaN), 10000);
  });

// Cold loads of the page and of the floor by turns, each in a fresh profile, all throttled. The
// first pair only warms up the browser itself and is not counted.
async function gegenDenBoden(boden, runden = 5) {
  const messungen = { fcp: [], ergebnis: [], boden: [], mitSymbol: [] };
  const browser = await starteBrowser();
  for (let i = -1; i < runden; i++) {
    let kontext = await browser.createBrowserContext();
    let seite = await gebremst(kontext);
    await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
    const ergebnis = await ersteRechnung(seite);
    const fcp = await seite.evaluate(erstePaint);
    await kontext.close();

    kontext = await browser.createBrowserContext();
    seite = await gebremst(kontext);
    await seite.goto(boden.url, { waitUntil: 'networkidle0', timeout: 60000 });
    const { ende, mitSymbol, geladen } = await seite.evaluate((symbole) => {
      const eintraege = [
        ...performance.getEntriesByType('navigation'),
        ...performance.getEntriesByType('resource'),
      ];
      const letztes = (liste) => Math.max(...liste.map((e) => e.responseEnd));
      return {
        ende: letztes(eintraege.filter((e) => !symbole.includes(e.name))),
        mitSymbol: letztes(eintraege),
        geladen: eintraege.map((e) => e.name),
      };
    }, boden.symbole);
    const fehlt = boden.dateien.filter((d) => !geladen.includes(d));
    if (fehlt.length) throw new Error(`the floor did not load ${fehlt.join(', ')}`);
    await kontext.close();
    if (i < 0) continue;
    messungen.ergebnis.push(ergebnis);
    messungen.fcp.push(fcp);
    messungen.boden.push(ende);
    messungen.mitSymbol.push(mitSymbol);
  }
  await browser.close();
  const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];
  return Object.fromEntries(
    Object.entries(messungen).map(([k, werte]) => [k, { median: median(werte), werte }]),
  );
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

const { erster, blatt } = await uebertragung();
let summe = 0;
let spaeter = 0;
const zeilen = [];
for (const { pfad, status, bytes } of erster) {
  summe += bytes;
  zeilen.push(`| ${pfad} | ${status} | ${(bytes / 1024).toFixed(1)} KB |`);
}
for (const { pfad, status, bytes } of blatt) {
  spaeter += bytes;
  zeilen.push(`| ${pfad} (for the sheet, once wanted) | ${status} | ${(bytes / 1024).toFixed(1)} KB |`);
}
const boden = await bodenSeite(await eigeneAnfragen());
const zeit = await gegenDenBoden(boden);
const lh = await leuchtturm();
server.closeAllConnections();
server.close();
fs.rmSync(ordner, { recursive: true, force: true });

console.log(`First visit, everything transferred (gzip, headers included): ${(summe / 1024).toFixed(1)} KB (budget 85 KB); then, once the sheet is likely wanted, the service worker fetches its files for use without signal: ${(spaeter / 1024).toFixed(1)} KB\n`);
console.log('| Request (in order) | Status | Transferred |\n|---|---|---|');
console.log(zeilen.join('\n'));
console.log(`\nLighthouse (mobile): performance ${lh.punkte.performance}, accessibility ${lh.punkte.accessibility}, best practices ${lh.punkte['best-practices']}; FCP ${lh.fcp}, LCP ${lh.lcp}, TBT ${lh.tbt}`);
if (lh.verfehlt.length) console.log(`Audits below full score: ${lh.verfehlt.join(', ')}`);
const ms = (x) => `${Math.round(x)} ms`;
const zeile = (name, m) =>
  `| ${name} | ${ms(m.median)} | ${(m.median / zeit.boden.median).toFixed(2)} | ${m.werte.map(ms).join(', ')} |`;
console.log(`
Under Lighthouse's mobile throttling (562.5 ms latency, 1.47 Mbit/s down, 675 kbit/s up, CPU ×4), served with gzip, 5 cold loads of the page and of its floor by turns (the same HTML without scripts, preloading every file the page fetched: ${boden.dateien.map((d) => new URL(d).pathname).join(' ')}; site icon ${boden.symbole.map((d) => new URL(d).pathname).join(' ')}):

| From navigation to | Median | × floor | The 5 loads |
|---|---|---|---|
${zeile('the floor: the last byte of its files arrived', zeit.boden)}
${zeile('(the floor with the site icon the browser fetches after the load event)', zeit.mitSymbol)}
${zeile('first contentful paint', zeit.fcp)}
${zeile('first computed result (Karpfen, row 2, 50 cm, Go → 2750)', zeit.ergebnis)}`);

