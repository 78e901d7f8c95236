// The sample sheet on the page in each engine (Chromium, Firefox ESR, WebKit), at phone width: a
// German and an English block pasted, in a German and an English browser; the summary read back;
// the units note and its action; the copy-out, where the browser allows the clipboard and where it
// refuses it, said beside its button until the next change; the sheet found again after a reload,
// and a kept text the core refuses set aside rather than overwritten; typing into the last line;
// undo of what was typed key by key into a field; and "Leeren" with its question.
// TAXELWERT_MOTOREN=firefox,webkit picks engines; the site comes from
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
    kopiert: document.getElementById('StichprobeKopiert').textContent,
  };
}

// The plot's fish marks: each a piece of its place's path.
function fischpunkte() {
  return [...document.querySelectorAll('#StichprobeDiagramm .fischpunkt')]
    .map((p) => p.getAttribute('d').split('M').length - 1)
    .reduce((a, b) => a + b, 0);
}

// Where the copy-out's word stands against its button: beside it, in the same line of the foot.
function kopieBeimKnopf() {
  const wort = document.getElementById('StichprobeKopiert').getBoundingClientRect();
  const knopf = document.getElementById('StichprobeKopieren').getBoundingClientRect();
  const inSicht = wort.top >= 0 && wort.bottom <= innerHeight;
  const nah = Math.max(wort.top - knopf.bottom, knopf.top - wort.bottom) < 60;
  return inSicht && nah;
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
          assert.equal(await seite.werte(fischpunkte), 3);

          await seite.werte(verweigereZwischenablage);
          await seite.klicke('StichprobeKopieren');
          await seite.warteAuf(() => document.getElementById('StichprobeKopiert').textContent !== '');
          assert.equal((await seite.werte(blatt)).kopiert, vorlage('VonHandKopieren'));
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

    test('what was read stands above the table at phone width, and a typed cell it cannot read is marked with its note', Frist, async () => {
      await mitBlatt({ breite: 360 }, async (seite) => {
        await seite.werte(fuegeEin, 'length,weight\r\n24.5,168\r\n30.1,290\r\n', 0, 'Laenge');
        const lesen = () => {
          const zeile = document.getElementById('StichprobeLesezeile');
          const r = zeile.getBoundingClientRect();
          const tabelle = document.getElementById('StichprobeRollbereich').getBoundingClientRect();
          return {
            text: zeile.textContent,
            sichtbar: zeile.checkVisibility(),
            ueberDerTabelle: r.bottom <= tabelle.top + 1,
            imFenster: r.left >= 0 && r.right <= document.documentElement.clientWidth,
            zeichen: document.getElementById('StichprobeZeichen').textContent,
            andersHerum: document.getElementById('StichprobeAndersHerum').checkVisibility(),
          };
        };
        assert.deepEqual(await seite.werte(lesen), {
          text:
            'Gelesen: 2 Fische, Spalte 1 als Länge in cm, Spalte 2 als Gewicht in g, Kopfzeile ' +
            'übersprungen, Spalten durch Komma getrennt, Dezimalpunkt wie in „24.5“',
          sichtbar: true,
          ueberDerTabelle: true,
          imFenster: true,
          zeichen: 'Getippte Zahlen: Dezimalpunkt',
          andersHerum: false,
        });
        // A decimal comma typed into a sheet read with the point: marked at once, in a column a
        // phone shows, with its note under the field while it has the focus.
        await seite.werte(tippeIn, '28,4', 0, 'Laenge');
        const feld = () => {
          const f = document.querySelector('#StichprobeFische .fisch[data-zeile="0"] input[data-spalte="Laenge"]');
          const notiz = document.getElementById(f.getAttribute('aria-describedby'));
          return {
            markiert: f.classList.contains('markiert') && f.checkVisibility(),
            fokus: document.activeElement === f,
            notiz: notiz.textContent,
            notizSichtbar: notiz.checkVisibility(),
          };
        };
        assert.deepEqual(await seite.werte(feld), {
          markiert: true,
          fokus: true,
          notiz: 'Länge nur mit Dezimalkomma lesbar',
          notizSichtbar: true,
        });
        // A guessed block offers the other way, beside the line.
        await seite.werte(fuegeEin, '40\t1.408\n50\t2.000\n', 0, 'Laenge');
        assert.equal((await seite.werte(lesen)).andersHerum, true);
      });
    });

    test('the sheet starts at the species chosen in the form', Frist, async () => {
      const seite = await (await motor('de-DE')).oeffne(adresse);
      try {
        await seite.warteAuf(bereit);
        await seite.werte(() => localStorage.clear());
        await seite.waehle('Kfaktor', 'Hecht');
        await oeffneBlatt(seite);
        assert.equal(await seite.werte(() => document.getElementById('StichprobeArt').value), 'Hecht');
      } finally {
        await seite.schliesse();
      }
    });

    test('copy out: the page says beside the button which way the text went, until the next change', Frist, async () => {
      await mitBlatt({}, async (seite) => {
        await seite.werte(fuegeEin, Deutsch, 0, 'Laenge');
        await seite.klicke('StichprobeKopieren');
        await seite.warteAuf(() => document.getElementById('StichprobeKopiert').textContent !== '');
        const { kopiert, hinweis } = await seite.werte(blatt);
        const vonHand = await seite.werte(kopie);
        // A browser that allows the clipboard says so and shows no box; one that refuses shows
        // the text selected in its box.
        if (kopiert === vorlage('Kopiert')) {
          assert.equal(vonHand.sichtbar, false);
        } else {
          assert.equal(kopiert, vorlage('VonHandKopieren'));
          assert.equal(vonHand.sichtbar, true);
          assert.equal(vonHand.markiert, true);
        }
        assert.equal(hinweis, '');
        assert.equal(await seite.werte(kopieBeimKnopf), true);
        await seite.werte(tippeIn, '35', 3, 'Laenge');
        assert.equal((await seite.werte(blatt)).kopiert, '');
        assert.equal((await seite.werte(kopie)).sichtbar, false);
      });
    });

    test('a kept text the core refuses is set aside and said, never overwritten', Frist, async () => {
      await mitBlatt({}, async (seite) => {
        const fremd = 'Taxelwert-Stichprobe 99\nFischart Karpfen\n';
        await seite.warteAuf(() => localStorage.getItem('taxelwert-stichprobe') !== null);
        await seite.werte((text) => localStorage.setItem('taxelwert-stichprobe', text), fremd);
        await seite.neuLaden();
        await seite.warteAuf(bereit);
        await oeffneBlatt(seite);
        const gezeigt = await seite.werte(blatt);
        const worte = Seite.match(/<template id="StichprobeBeiseite">([^<]*)</)[1];
        assert.ok(worte.length > 20 && gezeigt.hinweis.startsWith(worte), gezeigt.hinweis);
        assert.deepEqual(gezeigt.zeilen, [['1', '', '', '', '']]);
        // A change keeps the new sheet; the refused text stays where it was set aside.
        await seite.werte(fuegeEin, Deutsch, 0, 'Laenge');
        const beiseite = () => {
          const schluessel = Object.keys(localStorage).filter((k) => k.startsWith('taxelwert-stichprobe-beiseite-'));
          return schluessel.map((k) => localStorage.getItem(k));
        };
        await seite.warteAuf(() => localStorage.getItem('taxelwert-stichprobe')?.startsWith('Taxelwert-Stichprobe 1'));
        assert.deepEqual(await seite.werte(beiseite), [fremd]);
        // Its button shows the refused text to copy.
        await seite.klicke('BeiseiteZeigen');
        assert.equal((await seite.werte(kopie)).text, fremd);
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

    test('undo: what was typed into a field key by key is one step once the field is left', Frist, async () => {
      await mitBlatt({}, async (seite) => {
        await seite.werte(fuegeEin, Deutsch, 0, 'Laenge');
        const betrete = (zeile) =>
          document
            .querySelector(`#StichprobeFische .fisch[data-zeile="${zeile}"] input[data-spalte="Gewicht"]`)
            .focus();
        const gewicht = async () => (await seite.werte(blatt)).zeilen[1][2];
        // The field selects its text on entry, so the keys replace it.
        await seite.werte(betrete, 1);
        await seite.taste('3');
        await seite.taste('3');
        assert.equal(await gewicht(), '33');
        await seite.taste('Tab');
        await seite.werte(betrete, 1);
        await seite.taste('5');
        assert.equal(await gewicht(), '5');
        await seite.klicke('StichprobeZurueck');
        assert.equal(await gewicht(), '33');
        await seite.klicke('StichprobeZurueck');
        assert.equal(await gewicht(), '980');
        assert.deepEqual((await seite.werte(blatt)).summe.Fische, ['3']);
        await seite.klicke('StichprobeZurueck');
        assert.deepEqual((await seite.werte(blatt)).zeilen, [['1', '', '', '', '']]);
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

