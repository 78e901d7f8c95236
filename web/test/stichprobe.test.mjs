// The sample sheet on the page in each engine (Chromium, Firefox ESR, WebKit), at phone width: a
// German and an English block pasted, in a German and an English browser; the summary read back;
// the units note and its action; the copy-out, where the browser allows the clipboard and where it
// refuses it; the sheet found again after a reload; typing into the last line; and "Leeren" with
// its question. TAXELWERT_MOTOREN=firefox,webkit picks engines; the site comes from
// TAXELWERT_SITE, by default build/web/site.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { fuegeEinImBlatt as fuegeEin } from './blatt.mjs';
import { Motoren, starteMotor } from './motoren.mjs';
import { starte } from './server.mjs';

const hier = path.dirname(fileURLToPath(import.meta.url));
const Site = path.resolve(process.env.TAXELWERT_SITE ?? path.join(hier, '../../build/web/site'));
const Gewaehlt = process.env.TAXELWERT_MOTOREN?.split(',') ?? Motoren;
const Seite = fs.readFileSync(path.join(Site, 'index.html'), 'utf8');

let server;
let adresse;

before(async () => {
  server = await starte(Site, 0, '127.0.0.1', { rahmen: true });
  adresse = `http://127.0.0.1:${server.address().port}/`;
});

after(() => {
  server.closeAllConnections();
  server.close();
});

// A notice's words as the served page holds them in its template.
function vorlage(id) {
  const treffer = Seite.match(new RegExp(`<template id="${id}">([^<]*)</template>`));
  assert.ok(treffer, `no template ${id}`);
  return treffer[1];
}

const bereit = () => document.documentElement.dataset.bereit !== undefined;
const blattBereit = () => document.getElementById('Stichprobe').dataset.bereit !== undefined;

// What the sheet shows: each drawn line's number, fields and the cells of K and its place; the
// summary's lines by label; the units note with its buttons; the sheet's notice.
function blatt() {
  const zeilen = [...document.querySelectorAll('#StichprobeFische .fisch')].map((z) => [
    z.querySelector('.spalte-Nr').textContent,
    ...[...z.querySelectorAll('input')].map((f) => f.value),
    z.querySelector('.spalte-K').textContent,
    z.querySelector('.spalte-Lage').textContent,
  ]);
  const summe = {};
  for (const zeile of document.querySelectorAll('#Zusammenfassung tr')) {
    summe[zeile.cells[0].textContent] = [...zeile.cells].slice(1).map((z) => z.textContent);
  }
  const einheiten = document.getElementById('StichprobeEinheiten');
  return {
    offen: document.getElementById('Stichprobe').open,
    zeilen,
    summe,
    saetze: [...document.querySelectorAll('#Zusammenfassung p:not(.hinweis)')].map((p) => p.textContent),
    einheiten: einheiten.hidden ? null : einheiten.textContent,
    umrechnen: [...document.querySelectorAll('#StichprobeUmrechnen button')].map((k) => k.textContent),
    hinweis: document.getElementById('StichprobeHinweis').textContent,
  };
}

// Typing into a line's field, as each key's input event reports it.
function tippeIn(text, zeile, spalte) {
  const feld = document.querySelector(
    `#StichprobeFische .fisch[data-zeile="${zeile}"] input[data-spalte="${spalte}"]`,
  );
  feld.focus();
  const gewaehlt = feld.selectionStart === 0 && feld.selectionEnd === feld.value.length;
  feld.value = text;
  feld.dispatchEvent(new Event('input', { bubbles: true }));
  return gewaehlt;
}

// The browser refuses the clipboard, as one without the permission does.
function verweigereZwischenablage() {
  Object.defineProperty(navigator, 'clipboard', {
    configurable: true,
    value: { writeText: () => Promise.reject(new DOMException('refused', 'NotAllowedError')) },
  });
}

function kopie() {
  const feld = document.getElementById('StichprobeKopie');
  return {
    sichtbar: feld.checkVisibility(),
    text: feld.value,
    markiert: document.activeElement === feld && feld.selectionEnd - feld.selectionStart === feld.value.length,
  };
}

const Deutsch = 'Länge;Gewicht\n45,5;1.250\n40;980\n50,5;1.700\n';
const Englisch = 'Length\tWeight\n45.5\t1,250\n40\t980\n50.5\t1,700\n';

// Karpfen, reference K 2.2: all three fish lie below its band. K and the summary's figures
// rounded to two decimals; the copy-out without thousands grouping, in the browser's format.
const Faelle = [
  {
    name: 'a German block (decimal comma, "1.250" g) in a German browser',
    sprache: 'de-DE',
    block: Deutsch,
    zeilen: [
      ['1', '45,5', '1.250', '1,33', 'unterhalb'],
      ['2', '40', '980', '1,53', 'unterhalb'],
      ['3', '50,5', '1.700', '1,32', 'unterhalb'],
      ['4', '', '', '', ''],
    ],
    mittel: '1,39',
    kopie: 'Länge in cm\tGewicht in g\tK\tAbweichung in %\tLage\tKn\tHinweis\n45,5\t1250\t1,33\t-39,7\tunterhalb\t0,96\t\n',
  },
  {
    name: 'an English block in an English browser',
    sprache: 'en-US',
    block: Englisch,
    zeilen: [
      ['1', '45.5', '1,250', '1.33', 'unterhalb'],
      ['2', '40', '980', '1.53', 'unterhalb'],
      ['3', '50.5', '1,700', '1.32', 'unterhalb'],
      ['4', '', '', '', ''],
    ],
    mittel: '1.39',
    kopie: 'Länge in cm\tGewicht in g\tK\tAbweichung in %\tLage\tKn\tHinweis\n45.5\t1250\t1.33\t-39.7\tunterhalb\t0.96\t\n',
  },
  {
    name: 'an English block in a German browser: its decimal point decides',
    sprache: 'de-DE',
    block: Englisch,
    zeilen: [
      ['1', '45.5', '1,250', '1,33', 'unterhalb'],
      ['2', '40', '980', '1,53', 'unterhalb'],
      ['3', '50.5', '1,700', '1,32', 'unterhalb'],
      ['4', '', '', '', ''],
    ],
    mittel: '1,39',
    kopie: 'Länge in cm\tGewicht in g\tK\tAbweichung in %\tLage\tKn\tHinweis\n45,5\t1250\t1,33\t-39,7\tunterhalb\t0,96\t\n',
  },
];

const Frist = { timeout: 120000 };

for (const name of Gewaehlt) {
  describe(name, () => {
    const motoren = {};
    const motor = async (sprache) => {
      motoren[sprache] ??= await starteMotor(name, { sprache });
      return motoren[sprache];
    };
    after(async () => {
      for (const m of Object.values(motoren)) await m.schliesse();
    });

    // A fresh page with the sheet open and ready, Karpfen chosen in it; closed whatever the
    // steps do. Each page has its own storage only in Chromium's contexts, so the sheet is
    // emptied first.
    async function mitBlatt({ sprache = 'de-DE', breite, hoehe } = {}, schritte) {
      const seite = await (await motor(sprache)).oeffne(adresse, { breite, hoehe });
      try {
        await seite.warteAuf(bereit);
        await seite.werte(() => localStorage.clear());
        await oeffneBlatt(seite);
        await seite.waehle('StichprobeArt', 'Karpfen');
        await schritte(seite);
        if (seite.fehler) assert.deepEqual(seite.fehler, []);
      } finally {
        await seite.schliesse();
      }
    }

    async function oeffneBlatt(seite) {
      await seite.klicke('StichprobeOeffnen');
      await seite.warteAuf(blattBereit);
      await seite.warteAuf(() => document.querySelector('#StichprobeFische .fisch') !== null);
    }

    for (const fall of Faelle) {
      test(`${fall.name}: read, summed, copied by hand where refused, and back after a reload`, Frist, async () => {
        await mitBlatt({ sprache: fall.sprache }, async (seite) => {
          assert.equal(await seite.werte(fuegeEin, fall.block, 0, 'Laenge'), true);
          const gezeigt = await seite.werte(blatt);
          assert.deepEqual(gezeigt.zeilen, fall.zeilen);
          assert.deepEqual(gezeigt.summe.Fischart, ['Karpfen']);
          assert.deepEqual(gezeigt.summe.Fische, ['3']);
          assert.deepEqual(gezeigt.summe['Mittelwert K'], [fall.mittel]);
          assert.equal(gezeigt.saetze.length, 1);
          assert.match(gezeigt.saetze[0], /^b = /);
          // The plot's text alternative is the summary's sentence.
          assert.equal(
            await seite.werte(() => document.getElementById('StichprobeDiagramm').getAttribute('aria-label')),
            gezeigt.saetze[0],
          );
          assert.equal(await seite.werte(() => document.querySelectorAll('#StichprobeDiagramm .fischpunkt').length), 3);

          await seite.werte(verweigereZwischenablage);
          await seite.klicke('StichprobeKopieren');
          await seite.warteAuf(() => document.getElementById('StichprobeHinweis').textContent !== '');
          assert.equal((await seite.werte(blatt)).hinweis, vorlage('VonHandKopieren'));
          const vonHand = await seite.werte(kopie);
          assert.equal(vonHand.sichtbar, true);
          assert.equal(vonHand.markiert, true);
          assert.ok(vonHand.text.startsWith(fall.kopie), vonHand.text);

          await seite.neuLaden();
          await seite.warteAuf(bereit);
          await oeffneBlatt(seite);
          assert.deepEqual((await seite.werte(blatt)).zeilen, fall.zeilen);
        });
      });
    }

    test('the units note: lengths in mm, said in words and converted on request', Frist, async () => {
      await mitBlatt({}, async (seite) => {
        await seite.werte(fuegeEin, '455;1250\n400;980\n505;1700', 0, 'Laenge');
        const vorher = await seite.werte(blatt);
        assert.equal(
          vorher.einheiten,
          'Die K-Faktoren sind etwa 1000-mal zu klein: Die Längen sind wohl in mm gemessen.',
        );
        assert.deepEqual(vorher.umrechnen, ['Längen von mm in cm umrechnen']);
        await seite.werte(() => document.querySelector('#StichprobeUmrechnen button').click());
        const nachher = await seite.werte(blatt);
        assert.deepEqual(nachher.zeilen.slice(0, 3), [
          ['1', '45,5', '1250', '1,33', 'unterhalb'],
          ['2', '40', '980', '1,53', 'unterhalb'],
          ['3', '50,5', '1700', '1,32', 'unterhalb'],
        ]);
        assert.equal(nachher.einheiten, null);
        assert.deepEqual(nachher.umrechnen, []);
      });
    });

    test('copy out: the page says which way the text went', Frist, async () => {
      await mitBlatt({}, async (seite) => {
        await seite.werte(fuegeEin, Deutsch, 0, 'Laenge');
        await seite.klicke('StichprobeKopieren');
        await seite.warteAuf(() => document.getElementById('StichprobeHinweis').textContent !== '');
        const { hinweis } = await seite.werte(blatt);
        const vonHand = await seite.werte(kopie);
        // A browser that allows the clipboard says so and shows no box; one that refuses shows
        // the text selected in its box.
        if (hinweis === vorlage('Kopiert')) {
          assert.equal(vonHand.sichtbar, false);
        } else {
          assert.equal(hinweis, vorlage('VonHandKopieren'));
          assert.equal(vonHand.sichtbar, true);
          assert.equal(vonHand.markiert, true);
        }
      });
    });

    test('typing: a field selects its text on entry, and the last line adds a fish', Frist, async () => {
      await mitBlatt({}, async (seite) => {
        await seite.werte(fuegeEin, Deutsch, 0, 'Laenge');
        // A single number is no block: the browser pastes it as usual.
        assert.equal(await seite.werte(fuegeEin, '1.250', 1, 'Gewicht'), false);
        assert.equal(await seite.werte(tippeIn, '35', 3, 'Laenge'), true);
        assert.equal(await seite.werte(tippeIn, '600', 3, 'Gewicht'), true);
        const gezeigt = await seite.werte(blatt);
        assert.deepEqual(gezeigt.zeilen.slice(3), [
          ['4', '35', '600', '1,40', 'unterhalb'],
          ['5', '', '', '', ''],
        ]);
        assert.deepEqual(gezeigt.summe.Fische, ['4']);
        assert.equal(await seite.werte(tippeIn, '45', 0, 'Laenge'), true);
        assert.deepEqual((await seite.werte(blatt)).zeilen[0], ['1', '45', '1.250', '1,37', 'unterhalb']);
        await seite.klicke('StichprobeZurueck');
        assert.deepEqual((await seite.werte(blatt)).zeilen[0], Faelle[0].zeilen[0]);
      });
    });

    test('"Leeren" asks first: keeping is the default, deleting empties the kept sheet too', Frist, async () => {
      await mitBlatt({}, async (seite) => {
        await seite.werte(fuegeEin, Deutsch, 0, 'Laenge');
        const frage = () => ({
          offen: document.getElementById('LeerenFrage').open,
          text: document.getElementById('LeerenFrageText').textContent,
          fokus: document.activeElement?.id ?? '',
        });
        await seite.klicke('StichprobeLeeren');
        assert.deepEqual(await seite.werte(frage), {
          offen: true,
          text: 'Alle Fische der Stichprobe löschen?',
          fokus: 'LeerenNein',
        });
        await seite.klicke('LeerenNein');
        assert.equal((await seite.werte(blatt)).zeilen.length, 4);
        await seite.klicke('StichprobeLeeren');
        await seite.klicke('LeerenJa');
        assert.equal((await seite.werte(frage)).offen, false);
        assert.deepEqual((await seite.werte(blatt)).zeilen, [['1', '', '', '', '']]);
        await seite.neuLaden();
        await seite.warteAuf(bereit);
        await oeffneBlatt(seite);
        assert.deepEqual((await seite.werte(blatt)).zeilen, [['1', '', '', '', '']]);
      });
    });
  });
}

