// The three browser engines behind one small interface, so that one set of tests runs in each:
// Chromium and Firefox ESR through puppeteer-core (CDP and WebDriver BiDi), WebKit through its
// W3C WebDriver (WebKitWebDriver driving MiniBrowser, the engine of Safari) with a few lines of
// HTTP instead of another client package. All three are Debian's.
//
//   const motor = await starteMotor('webkit', { sprache: 'de-DE', dunkel: false });
//   const seite = await motor.oeffne(url, { breite: 360 });  // a fresh profile: no cache, no worker
//   // breite and hoehe: the page's layout size in CSS px (hoehe 740 unless told).
//   // laden: 'dom' does not wait for the load event (which the page's preloads hold up while
//   // their files are held back): the page is then found by waiting for it (WebKit may still
//   // show the blank page before it).
//   await seite.waehle('Kfaktor', 'Karpfen'); await seite.tippe('Länge02', '50');
//   await seite.klicke('Go02'); await seite.werte(() => document.title);
//   await seite.schliesse(); await motor.schliesse();
//
// Controls are named by their ids. werte() runs a function in the page (it may be async) and
// returns its result as JSON; warteAuf() repeats it until it returns something true.
import { spawn } from 'node:child_process';
import fs from 'node:fs/promises';
import net from 'node:net';
import puppeteer from 'puppeteer-core';

import { starteBrowser } from './browser.mjs';

export const Motoren = ['chromium', 'firefox', 'webkit'];

const Firefox = process.env.FIREFOX_PATH ?? '/usr/bin/firefox-esr';
const WebKitTreiber = process.env.WEBKIT_DRIVER_PATH ?? '/usr/bin/WebKitWebDriver';
const MiniBrowser =
  process.env.WEBKIT_BROWSER_PATH ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const Hoehe = 740;
const Tasten = { Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', PageDown: '\uE00F' };

async function warteAufWert(frage, { zeit = 10000, beschreibung = 'condition' } = {}) {
  const ende = Date.now() + zeit;
  for (;;) {
    const wert = await frage();
    if (wert) return wert;
    if (Date.now() > ende) throw new Error(`timed out after ${zeit} ms waiting for ${beschreibung}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A click meant for a control must reach it. The engines press at a point measured a moment
// before, so a layout still moving there (a text still scrolling under a button, say) would send
// the press or the release elsewhere without a word, and a test would fail later, waiting for
// what the click should have done. The page notes where each press and release lands; one beside
// the control fails the click.
function merkeDruecke(id) {
  globalThis.druckeDesTests?.ende.abort();
  const ziel = document.getElementById(id);
  const ende = new AbortController();
  const orte = [];
  globalThis.druckeDesTests = { ende, orte };
  const notiere = (e) => {
    const name = e.target.id ? `#${e.target.id}` : e.target.tagName;
    orte.push({ art: e.type, daneben: ziel.contains(e.target) ? null : name });
  };
  for (const art of ['pointerdown', 'pointerup']) {
    addEventListener(art, notiere, { capture: true, signal: ende.signal });
  }
}

async function geprueft(werte, id, klick) {
  await werte(merkeDruecke, id);
  await klick();
  const orte = await warteAufWert(
    async () => {
      const bisher = await werte(() => globalThis.druckeDesTests.orte);
      return bisher.some((o) => o.art === 'pointerup') && bisher;
    },
    { beschreibung: `the release of a click on #${id}` },
  );
  const daneben = orte.filter((o) => o.daneben).map((o) => `${o.art} on ${o.daneben}`);
  if (daneben.length > 0) {
    throw new Error(`the click on #${id} landed beside it: ${daneben.join(', ')}`);
  }
}

// --- Chromium and Firefox: puppeteer-core ----------------------------------------------------

function puppeteerSeite(seite, kontext, laden) {
  const fehler = [];
  const werte = (f, ...args) => seite.evaluate(f, ...args);
  seite.on('pageerror', (e) => fehler.push(e.message));
  seite.on('console', (m) => {
    if (m.type() === 'error') fehler.push(m.text());
  });
  return {
    fehler,
    roh: seite,
    async gehe(url) {
      await seite.goto(url, { waitUntil: laden === 'dom' ? 'domcontentloaded' : 'load' });
    },
    werte,
    warteAuf: (f, ...args) => warteAufWert(() => werte(f, ...args), { beschreibung: String(f) }),
    klicke: (id) => geprueft(werte, id, () => seite.click(`#${id}`)),
    async tippe(id, text) {
      await geprueft(werte, id, () => seite.click(`#${id}`, { clickCount: 3 }));
      await seite.keyboard.press('Backspace');
      if (text) await seite.keyboard.type(text);
    },
    waehle: (id, text) => seite.select(`#${id}`, text),
    taste: (name) => seite.keyboard.press(name),
    neuLaden: () => seite.reload({ waitUntil: 'load' }),
    foto: (datei) => seite.screenshot({ path: datei, fullPage: true }),
    schliesse: () => kontext.close(),
  };
}

async function starteChromium({ sprache, dunkel }) {
  const browser = await starteBrowser({ sprache });
  return {
    async oeffne(url, { breite = 360, hoehe = Hoehe, laden = 'load' } = {}) {
      const kontext = await browser.createBrowserContext();
      const seite = await kontext.newPage();
      const telefon = breite < 600;
      await seite.setViewport({ width: breite, height: hoehe, isMobile: telefon, hasTouch: telefon });
      const schema = dunkel ? 'dark' : 'light';
      await seite.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: schema }]);
      const s = puppeteerSeite(seite, kontext, laden);
      if (url) await s.gehe(url);
      return s;
    },
    schliesse: () => browser.close(),
  };
}

// Firefox takes its language and colour scheme from preferences, fixed at its start.
async function starteFirefox({ sprache, dunkel }) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: Firefox,
    headless: true,
    extraPrefsFirefox: {
      'intl.accept_languages': sprache,
      'layout.css.prefers-color-scheme.content-override': dunkel ? 0 : 1,
    },
  });
  return {
    async oeffne(url, { breite = 360, hoehe = Hoehe, laden = 'load' } = {}) {
      const kontext = await browser.createBrowserContext();
      const seite = await kontext.newPage();
      await seite.setViewport({ width: breite, height: hoehe });
      const s = puppeteerSeite(seite, kontext, laden);
      if (url) await s.gehe(url);
      return s;
    },
    schliesse: () => browser.close(),
  };
}

// --- WebKit: W3C WebDriver over HTTP ------------------------------------------------------------

const Element = 'element-6066-11e4-a52e-4f735466cecf';

function freierPort() {
  return new Promise((fertig, fehler) => {
    const s = net.createServer();
    s.on('error', fehler);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => fertig(port));
    });
  });
}

// What this process started ends with it, even when a test run is cut short.
const gestartet = new Set();
process.on('exit', () => {
  for (const p of gestartet) p.kill();
});
function starteProzess(...argumente) {
  const p = spawn(...argumente);
  gestartet.add(p);
  p.on('exit', () => gestartet.delete(p));
  return p;
}

// A virtual display of its own; Xvfb picks a free number and tells it through a pipe.
function starteXvfb() {
  return new Promise((fertig, fehler) => {
    const x = starteProzess('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    });
    x.on('error', fehler);
    x.on('exit', (code) => fehler(new Error(`Xvfb ended with ${code}`)));
    let text = '';
    x.stdio[3].on('data', (d) => {
      text += d;
      if (text.includes('\n')) fertig({ prozess: x, anzeige: `:${text.trim()}` });
    });
  });
}

function beende(prozess) {
  return new Promise((fertig) => {
    if (prozess.exitCode !== null || prozess.signalCode !== null) {
      fertig();
      return;
    }
    prozess.once('exit', () => fertig());
    prozess.kill();
  });
}

async function anfrage(basis, methode, pfad, daten, frist = 60000) {
  let antwort;
  let value;
  try {
    antwort = await fetch(`${basis}${pfad}`, {
      signal: AbortSignal.timeout(frist),
      method: methode,
      headers: daten === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
      body: daten === undefined ? undefined : JSON.stringify(daten),
    });
    ({ value } = await antwort.json());
  } catch (e) {
    throw new Error(`WebDriver ${methode} ${pfad} ${JSON.stringify(daten ?? '')}: ${e.message}`);
  }
  if (!antwort.ok) throw new Error(`WebDriver ${methode} ${pfad}: ${value.error}: ${value.message}`);
  return value;
}

// WebKit reads its language from the environment, as on a phone from the system: the driver and
// the MiniBrowser it starts run under LANG of the language asked for ('de-DE' → de_DE.UTF-8; a
// name without a region, such as 'C', as it is).
async function starteWebKit({ sprache, dunkel }) {
  const lang = sprache.includes('-') ? `${sprache.replace('-', '_')}.UTF-8` : sprache;
  // Full screen: without it MiniBrowser's window keeps its tool bar and will not go below
  // 447 px; in it, the page's viewport is the window set below.
  const argumente = ['--automation', '--full-screen', ...(dunkel ? ['--dark-mode'] : [])];
  const faehigkeiten = (laden) => ({
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': { binary: MiniBrowser, args: argumente },
        // 'eager' still waits now and then for the load event that a held-back file holds up.
        pageLoadStrategy: laden === 'dom' ? 'none' : 'normal',
      },
    },
  });

  async function starteTreiber() {
    const x = await starteXvfb();
    const port = await freierPort();
    const umgebung = { ...process.env, DISPLAY: x.anzeige, LANG: lang };
    delete umgebung.LC_ALL;
    delete umgebung.LANGUAGE;
    const prozess = starteProzess(WebKitTreiber, [`--port=${port}`, '--host=127.0.0.1'], {
      env: umgebung,
      stdio: 'ignore',
    });
    const basis = `http://127.0.0.1:${port}`;
    await warteAufWert(
      async () => {
        try {
          return (await anfrage(basis, 'GET', '/status')).ready;
        } catch {
          return false;
        }
      },
      { beschreibung: 'WebKitWebDriver' },
    );
    return {
      basis,
      async schliesse() {
        await beende(prozess);
        await beende(x.prozess); // MiniBrowser ends with its display
      },
    };
  }
  let treiber = await starteTreiber();

  // Now and then, on a busy machine, a new MiniBrowser never reports to its driver and the new
  // session waits for ever: that is the test machinery failing, not the page, so the driver
  // starts afresh and is asked again.
  async function neueSitzung(laden) {
    for (let versuch = 1; ; versuch++) {
      try {
        const { sessionId } = await anfrage(treiber.basis, 'POST', '/session', faehigkeiten(laden), 30000);
        return { basis: treiber.basis, sessionId };
      } catch (e) {
        if (versuch === 3) throw e;
        process.stderr.write(`${e.message}; WebKit starts afresh\n`);
        await treiber.schliesse();
        treiber = await starteTreiber();
      }
    }
  }

  return {
    async oeffne(url, { breite = 360, hoehe = Hoehe, laden = 'load' } = {}) {
      const { basis, sessionId } = await neueSitzung(laden);
      const sitzung = (methode, pfad, daten) =>
        anfrage(basis, methode, `/session/${sessionId}${pfad}`, daten);
      await sitzung('POST', '/window/rect', { width: breite, height: hoehe });
      const element = async (id) =>
        (await sitzung('POST', '/element', { using: 'css selector', value: `#${id}` }))[Element];
      // The function's result comes back through the callback, so an async one is awaited.
      const werte = (f, ...args) =>
        sitzung('POST', '/execute/async', {
          script: `const fertig = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${f}).apply(null, [...arguments].slice(0, -1)))
              .then((wert) => fertig({ wert }), (e) => fertig({ fehler: String(e) }));`,
          args,
        }).then((r) => {
          if (r.fehler !== undefined) throw new Error(r.fehler);
          return r.wert;
        });
      const taste = (name) =>
        sitzung('POST', '/actions', {
          actions: [
            {
              type: 'key',
              id: 'tastatur',
              actions: [
                { type: 'keyDown', value: Tasten[name] ?? name },
                { type: 'keyUp', value: Tasten[name] ?? name },
              ],
            },
          ],
        });
      // MiniBrowser's window goes no narrower than about 334 px. Below that the page is shown in
      // a frame of the size asked for (a server started with { rahmen: true } offers one), which
      // lays it out as a phone at a larger text size does.
      const imRahmen = (await werte(() => innerWidth)) !== breite;
      const inDenRahmen = () =>
        warteAufWert(
          () => sitzung('POST', '/frame', { id: 0 }).then(() => true, () => false),
          { beschreibung: 'the frame' },
        );
      const s = {
        // WebDriver classic passes on no events from the page: errors show as failing checks.
        fehler: null,
        async gehe(ziel) {
          if (!imRahmen) return sitzung('POST', '/url', { url: ziel });
          const rahmen = new URL(`rahmen.html?breite=${breite}&hoehe=${hoehe}`, ziel);
          await sitzung('POST', '/url', { url: rahmen.href });
          return inDenRahmen();
        },
        werte,
        warteAuf: (f, ...args) => warteAufWert(() => werte(f, ...args), { beschreibung: String(f) }),
        klicke: async (id) => {
          const e = await element(id);
          await geprueft(werte, id, () => sitzung('POST', `/element/${e}/click`, {}));
        },
        async tippe(id, text) {
          const e = await element(id);
          await geprueft(werte, id, () => sitzung('POST', `/element/${e}/click`, {}));
          await sitzung('POST', `/element/${e}/clear`, {});
          if (text) await sitzung('POST', `/element/${e}/value`, { text });
        },
        // The option is clicked, as a user picks it from the list.
        async waehle(id, text) {
          const optionen = await sitzung('POST', `/element/${await element(id)}/elements`, {
            using: 'css selector',
            value: 'option',
          });
          for (const o of optionen) {
            if ((await sitzung('GET', `/element/${o[Element]}/text`)) === text) {
              await sitzung('POST', `/element/${o[Element]}/click`, {});
              return;
            }
          }
          throw new Error(`no option "${text}" in #${id}`);
        },
        taste,
        async neuLaden() {
          await sitzung('POST', '/refresh', {});
          if (imRahmen) await inDenRahmen();
        },
        // The whole page: the window (or the frame) grows to the page's height for the picture.
        async foto(datei) {
          const seitenhoehe = await werte(() => document.documentElement.scrollHeight);
          const groesse = Math.max(seitenhoehe, hoehe);
          const zeichne = () => werte(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
          let png;
          if (imRahmen) {
            const rahmenHoehe = (h) => {
              document.querySelector('iframe').style.height = `${h}px`;
            };
            await sitzung('POST', '/frame/parent', {});
            await sitzung('POST', '/window/rect', { width: breite, height: groesse });
            await werte(rahmenHoehe, groesse);
            await warteAufWert(() => werte((h) => innerHeight >= h, groesse), { beschreibung: 'the window' });
            await zeichne();
            const rahmen = await sitzung('POST', '/element', { using: 'css selector', value: 'iframe' });
            png = await sitzung('GET', `/element/${rahmen[Element]}/screenshot`);
            await werte(rahmenHoehe, hoehe);
            await sitzung('POST', '/window/rect', { width: breite, height: hoehe });
            await inDenRahmen();
          } else {
            await sitzung('POST', '/window/rect', { width: breite, height: groesse });
            // The picture is the last frame drawn: one at the new size, with the page as it is now.
            await warteAufWert(() => werte((h) => innerHeight >= h, groesse), { beschreibung: 'the window' });
            await zeichne();
            png = await sitzung('GET', '/screenshot');
            await sitzung('POST', '/window/rect', { width: breite, height: hoehe });
          }
          await fs.writeFile(datei, Buffer.from(png, 'base64'));
        },
        schliesse: () => sitzung('DELETE', ''),
      };
      if (url) await s.gehe(url);
      return s;
    },
    schliesse: () => treiber.schliesse(),
  };
}

const Starter = { chromium: starteChromium, firefox: starteFirefox, webkit: starteWebKit };

export function starteMotor(name, { sprache = 'de-DE', dunkel = false } = {}) {
  return Starter[name]({ sprache, dunkel });
}
