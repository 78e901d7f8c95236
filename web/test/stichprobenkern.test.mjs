// The sample sheet's core as the page's sheet calls it, under node: the built module from the
// site, loaded through stichprobenkern.js and kern.js as the page loads it. German and English
// blocks in both locales, the state's shape with null for what is no number, a window of rows
// apart from the summary and the plot and a stand that says when those changed, texts beyond ASCII
// both ways, a paste that grows the module's memory, and the sheet kept as text and back. The site comes from TAXELWERT_SITE, by default build/web/site.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const hier = path.dirname(fileURLToPath(import.meta.url));
const Site = path.resolve(process.env.TAXELWERT_SITE ?? path.join(hier, '../../build/web/site'));

// The sheet's two files as the page names them in its meta "stichprobenkern".
function dateien() {
  const seite = fs.readFileSync(path.join(Site, 'index.html'), 'utf8');
  const treffer = seite.match(/<meta name="stichprobenkern" content="([^" ]+) ([^" ]+)">/);
  assert.ok(treffer, 'index.html names no sheet module');
  return { js: treffer[1], wasm: treffer[2] };
}

async function neuesBlatt(trenner) {
  const { starteStichprobeAus } = await import(pathToFileURL(path.join(Site, 'stichprobenkern.js')).href);
  const { js, wasm } = dateien();
  return starteStichprobeAus(
    pathToFileURL(path.join(Site, js)).href,
    fs.readFileSync(path.join(Site, wasm)),
    trenner,
  );
}

describe('the sample sheet core', () => {
  test('reads German and English blocks in either locale, as the desktop table shows them', async () => {
    const faelle = [
      {
        name: 'a German block in a German sheet',
        trenner: ',',
        block: 'Länge\tGewicht\n45,5\t1.250\n40\t1408\n',
        zellen: [
          ['45,5', '1.250', '1,33', '\u221239,7\u00A0%', 'unterhalb', '', ''],
          ['40', '1408', '2,20', '0,0\u00A0%', 'innerhalb', '', ''],
        ],
        werte: [45.5, 1250],
      },
      {
        name: 'an English block in a German sheet',
        trenner: ',',
        block: 'L;W\n45.5;1,250\n40;1408\n',
        zellen: [
          ['45.5', '1,250', '1,33', '\u221239,7\u00A0%', 'unterhalb', '', ''],
          ['40', '1408', '2,20', '0,0\u00A0%', 'innerhalb', '', ''],
        ],
        werte: [45.5, 1250],
      },
      {
        name: 'an English block in an English sheet',
        trenner: '.',
        block: '45.5 1,250\n40 1408\n',
        zellen: [
          ['45.5', '1,250', '1.33', '\u221239.7\u00A0%', 'unterhalb', '', ''],
          ['40', '1408', '2.20', '0.0\u00A0%', 'innerhalb', '', ''],
        ],
        werte: [45.5, 1250],
      },
      {
        name: 'a lone "1.250" in an English sheet is a guess, noted',
        trenner: '.',
        block: '40\t1.250\n',
        zellen: [['40', '1.250', '0.00', '\u221299.9\u00A0%', 'unterhalb', '', 'gelesen als 1.25 g – oder 1250?']],
        werte: [40, 1.25],
        markiert: [false, true],
      },
    ];
    for (const fall of faelle) {
      const blatt = await neuesBlatt(fall.trenner);
      blatt.waehleFischart('Karpfen');
      blatt.fuegeEin(0, 'Laenge', fall.block);
      const z = blatt.zeilen(0, fall.zellen.length);
      assert.deepEqual(
        z.fische.map((f) => f.zellen),
        fall.zellen,
        fall.name,
      );
      assert.deepEqual(z.fische[0].markiert, fall.markiert ?? [false, false], fall.name);
      // The copy-out carries the figures as read, with the sheet's decimal mark.
      const zahl = (w) => String(w).replace('.', fall.trenner);
      assert.ok(
        blatt.kopiereAlles().includes(`\n${zahl(fall.werte[0])}\t${zahl(fall.werte[1])}\t`),
        fall.name,
      );
      // Only a reading that rested on a guess can be read the other way.
      assert.equal(blatt.liesAndersHerum(), fall.markiert !== undefined, fall.name);
    }
  });

  test('gives its state in the agreed shape, with null where there is no number', async () => {
    const blatt = await neuesBlatt(',');
    blatt.fuegeEin(0, 'Gewicht', '40\t1408\n50\t2000\n30\t675\nx\t100\n35\t900\n');
    blatt.setzeZelle(6, 'Laenge', '');
    const z = blatt.zeilen(2, 4);
    assert.deepEqual(Object.keys(z), [
      'fischart', 'zeilen', 'kannRueckgaengig', 'kannWiederholen', 'andersLesbar', 'lesezeile',
      'zeichenzeile', 'einheiten', 'fische',
    ]);
    assert.equal(z.fischart, '');
    assert.equal(z.zeilen, 7);
    assert.equal(z.kannRueckgaengig, true);
    assert.equal(z.kannWiederholen, false);
    assert.equal(z.einheiten, null);
    assert.equal(
      z.lesezeile,
      'Gelesen: 4 Fische, 1 ausgelassen, Spalte 1 als Länge in cm, Spalte 2 als Gewicht in g, ' +
        'Spalten durch Tabulator getrennt',
    );
    assert.equal(z.zeichenzeile, 'Getippte Zahlen: Dezimalkomma');
    // Only the rows asked for.
    assert.deepEqual(z.fische.map((f) => f.zeile), [2, 3]);
    assert.deepEqual(z.fische[1], {
      zeile: 3,
      zellen: ['x', '100', '', '', '', '', 'Länge ist keine Zahl'],
      lage: null,
      ausgelassen: true,
      markiert: [true, false],
      notizen: ['Länge ist keine Zahl', ''],
    });
    assert.equal(blatt.zeilen(5, 6).fische[0].ausgelassen, false, 'an empty line is no fish left out');
    assert.deepEqual(blatt.zeilen(5, 99).fische.map((f) => f.zeile), [5, 6]);
    assert.equal(blatt.zeilen(0, Infinity).fische.length, 7);
    const summe = blatt.summe();
    assert.deepEqual(Object.keys(summe).sort(), ['hinweise', 'saetze', 'text', 'zeilen']);
    assert.ok(summe.zeilen.every((s) => typeof s.bezeichnung === 'string' && Array.isArray(s.werte)));
    assert.ok(summe.text.includes('Median K'));
    const d = blatt.diagramm();
    assert.deepEqual([d.breite, d.hoehe], [1000, 600]);
    // Without a species there is no reference line, no band and no place on it: the four fish
    // counted form one group without a place, x and y by turns, within the box.
    assert.deepEqual([d.referenz, d.bandOben, d.bandUnten], [null, null, null]);
    assert.deepEqual(d.fische.map((g) => [g.lage, g.punkte.length]), [[null, 8]]);
    assert.ok(d.fische[0].punkte.every((w, i) => w >= 0 && w <= (i % 2 ? 600 : 1000)));
    for (const achse of [d.laenge, d.k]) {
      assert.ok(achse.von < achse.bis);
      assert.ok(achse.teilstriche.every((t) => typeof t.ort === 'number' && typeof t.text === 'string'));
    }
    assert.ok(d.kurve.length > 0);
    assert.ok(d.kurve.every((stueck) => stueck.length % 2 === 0 && stueck.every((w) => typeof w === 'number')));

    // The stand moves with every change and with nothing else.
    const vorher = blatt.stand();
    blatt.zeilen(0, 9);
    blatt.summe();
    assert.equal(blatt.stand(), vorher);
    assert.equal(blatt.wiederholen(), false);
    assert.equal(blatt.stand(), vorher);
    blatt.waehleFischart('Karpfen');
    assert.notEqual(blatt.stand(), vorher);
    const mitArt = blatt.zeilen(0, 1);
    assert.equal(mitArt.fischart, 'Karpfen');
    const mitBand = blatt.diagramm();
    assert.ok([mitBand.referenz, mitBand.bandOben].every((y) => typeof y === 'number'));
    assert.deepEqual(mitBand.fische.map((g) => g.lage), ['innerhalb', 'unterhalb']);
    assert.equal(mitArt.fische[0].lage, 'innerhalb');
  });

  test('offers to convert the column a units note names', async () => {
    const faelle = [
      { block: '400\t1408\n500\t2750\n', umrechnen: ['Millimeter'] },
      { block: '40\t1,408\n50\t2,75\n', umrechnen: ['Kilogramm'] },
      { block: '400\t1,408\n500\t2,75\n', umrechnen: ['Millimeter', 'Kilogramm'] },
      { block: '40\t1408000\n50\t2750000\n', umrechnen: ['Milligramm'] },
      { block: '1408\t40\n2750\t50\n', umrechnen: ['Tauschen'] },
    ];
    for (const fall of faelle) {
      const blatt = await neuesBlatt(',');
      blatt.waehleFischart('Karpfen');
      blatt.fuegeEin(0, 'Laenge', fall.block);
      const { einheiten } = blatt.zeilen(0, 0);
      assert.deepEqual(einheiten.umrechnen.map((u) => u.art), fall.umrechnen, fall.block);
      assert.ok(einheiten.satz.length > 0 && einheiten.umrechnen.every((u) => u.text.length > 0));
      for (const art of fall.umrechnen) blatt.rechneUm(art);
      assert.equal(blatt.zeilen(0, 0).einheiten, null, fall.block);
      assert.equal(blatt.zeilen(0, 1).fische[0].zellen[2], '2,20', fall.block);
    }
  });

  test('edits, empties, undoes and redoes', async () => {
    const blatt = await neuesBlatt(',');
    blatt.setzeZelle(1, 'Gewicht', '1408');
    blatt.setzeZelle(1, 'Laenge', '40');
    assert.deepEqual(blatt.zeilen(0, 2).fische.map((f) => f.zellen.slice(0, 3)), [['', '', ''], ['40', '1408', '2,20']]);
    blatt.loesche(1, 2, 1, 6);
    assert.deepEqual(blatt.zeilen(1, 2).fische[0].zellen.slice(0, 2), ['40', '']);
    assert.equal(blatt.rueckgaengig(), true);
    assert.equal(blatt.zeilen(1, 2).fische[0].zellen[1], '1408');
    assert.equal(blatt.wiederholen(), true);
    assert.equal(blatt.wiederholen(), false);
    blatt.leere();
    assert.equal(blatt.zeilen(0, 9).zeilen, 0);
    assert.equal(blatt.rueckgaengig(), true);
    assert.equal(blatt.zeilen(0, 9).zeilen, 2);
  });

  test('carries texts beyond ASCII, and long ones after its memory grew', async () => {
    const blatt = await neuesBlatt(',');
    blatt.waehleFischart('Äsche');
    blatt.setzeZelle(0, 'Laenge', '4\u00BD \u{1F41F}');
    const erste = blatt.zeilen(0, 1);
    assert.equal(erste.fischart, 'Äsche');
    assert.equal(erste.fische[0].zellen[0], '4\u00BD \u{1F41F}');
    // Ten thousand fish grow the module's memory during the paste; every text after it comes
    // from the memory as it is then.
    const zeilen = Array.from({ length: 10000 }, (_, i) => `${30 + (i % 40)},5\t${800 + i}`);
    blatt.fuegeEin(1, 'Laenge', zeilen.join('\n'));
    blatt.setzeZelle(10001, 'Laenge', 'Länge \u00FC');
    const z = blatt.zeilen(9999, 10002);
    assert.equal(z.zeilen, 10002);
    assert.deepEqual(z.fische.map((f) => f.zellen.slice(0, 2)), [
      ['68,5', '10798'],
      ['69,5', '10799'],
      ['Länge \u00FC', ''],
    ]);
    assert.ok(blatt.kopiereAlles().includes('\n69,5\t10799\t'));
  });

  test('comes back from the text it kept, in either locale, and refuses any other', async () => {
    const faelle = [
      { trenner: ',', block: 'Länge\tGewicht\n45,5\t1.250\n40\t1408\n' },
      { trenner: ',', block: '12.5\t1,250\n30.5\t675\n' },
      { trenner: '.', block: '12.5\t1,250\n30.5\t675\n' },
      { trenner: '.', block: '40\t1.408\n50\t2.000\n' },
    ];
    for (const fall of faelle) {
      const blatt = await neuesBlatt(fall.trenner);
      blatt.waehleFischart('Hecht');
      blatt.fuegeEin(0, 'Laenge', fall.block);
      blatt.setzeZelle(5, 'Gewicht', 'a\tb\\n\u00E4');
      const text = blatt.sichere();
      const wieder = await neuesBlatt(fall.trenner);
      assert.equal(wieder.stelleWieder(text), true, fall.block);
      assert.equal(wieder.kopiereAlles(), blatt.kopiereAlles(), fall.block);
      // The line on the last reading is not kept.
      const { kannRueckgaengig, andersLesbar, lesezeile, ...inhalt } = wieder.zeilen(0, 9);
      const { kannRueckgaengig: _, andersLesbar: __, lesezeile: ___, ...soll } = blatt.zeilen(0, 9);
      assert.deepEqual(inhalt, soll, fall.block);
      assert.deepEqual([wieder.summe(), wieder.diagramm()], [blatt.summe(), blatt.diagramm()], fall.block);
      assert.equal(kannRueckgaengig, false);
      assert.equal(andersLesbar, false);
      assert.equal(lesezeile, '');

      for (const fremd of ['', text.slice(0, -1), text.replace('Stichprobe 1', 'Stichprobe 9'), '{"fische":[]}']) {
        assert.equal(wieder.stelleWieder(fremd), false, JSON.stringify(fremd));
        assert.equal(wieder.sichere(), text);
      }
    }
  });
});
