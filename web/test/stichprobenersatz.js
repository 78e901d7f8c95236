// A stand-in for the core's sheet on the page, for the view's tests only while the core's own
// module is not built: the same calls and the same shape of state, with the simplest reading (the
// block's own decimal mark as the locale gives it) and a summary of n and mean K. Never served by
// the site itself.
const Spalten = ['Laenge', 'Gewicht'];

function lies(text, trenner) {
  const t = text.trim();
  if (t === '') return null;
  const zahl = Number(trenner === ',' ? t.replaceAll('.', '').replace(',', '.') : t.replaceAll(',', ''));
  return Number.isFinite(zahl) && zahl > 0 ? zahl : Number.NaN;
}

function schreibe(zahl, stellen, trenner) {
  return zahl.toFixed(stellen).replace('.', trenner);
}

export async function starteStichprobe(trenner) {
  let fischart = '';
  let fische = [];
  const zurueck = [];
  const vor = [];
  const merke = () => {
    zurueck.push(JSON.stringify({ fischart, fische }));
    vor.length = 0;
  };
  const setze = (zeile, spalte, text) => {
    while (fische.length <= zeile) fische.push(['', '']);
    fische[zeile][Spalten.indexOf(spalte)] = text;
  };
  const ergebnis = (f) => {
    const [l, w] = f.map((t) => lies(t, trenner));
    if (!(l > 0 && w > 0)) return null;
    return (100 * w) / l ** 3;
  };
  return {
    waehleFischart(name) {
      merke();
      fischart = name;
    },
    setzeZelle(zeile, spalte, text) {
      merke();
      setze(zeile, spalte, text);
    },
    fuegeEin(zeile, spalte, text) {
      merke();
      const start = Spalten.indexOf(spalte);
      text
        .split(/\r\n|\r|\n/)
        .filter((z) => z.trim() !== '')
        .forEach((z, i) => {
          z.split(/\t|;/).forEach((zelle, j) => {
            if (start + j < 2) setze(zeile + i, Spalten[start + j], zelle.trim());
          });
        });
    },
    liesAndersHerum: () => false,
    rechneUm() {},
    loesche() {},
    leere() {
      merke();
      fische = [];
    },
    rueckgaengig() {
      if (!zurueck.length) return false;
      vor.push(JSON.stringify({ fischart, fische }));
      ({ fischart, fische } = JSON.parse(zurueck.pop()));
      return true;
    },
    wiederholen() {
      if (!vor.length) return false;
      zurueck.push(JSON.stringify({ fischart, fische }));
      ({ fischart, fische } = JSON.parse(vor.pop()));
      return true;
    },
    sichere: () => JSON.stringify({ fischart, fische }),
    stelleWieder(text) {
      ({ fischart, fische } = JSON.parse(text));
      return true;
    },
    kopiereAlles: () => fische.map((f) => f.join('\t')).join('\n'),
    zustand(von, bis) {
      const ks = fische.map(ergebnis);
      const gueltig = ks.filter((k) => k !== null);
      const mittel = gueltig.reduce((a, b) => a + b, 0) / (gueltig.length || 1);
      const satz = `${gueltig.length} Fische, Mittelwert K ${schreibe(mittel, 2, trenner)}`;
      const laengen = fische.map((f) => lies(f[0], trenner));
      return {
        fischart,
        zeilen: fische.length,
        kannRueckgaengig: zurueck.length > 0,
        kannWiederholen: vor.length > 0,
        andersLesbar: false,
        einheiten: null,
        fische: fische.slice(von, bis).map((f, i) => {
          const k = ks[von + i];
          return {
            zeile: von + i,
            zellen: [f[0], f[1], k === null ? '' : schreibe(k, 2, trenner), '', k === null ? '' : 'innerhalb', '', ''],
            lage: k === null ? null : 'spitze',
            ausgelassen: k === null,
            markiert: [false, false],
          };
        }),
        summe: { zeilen: [{ bezeichnung: 'Fische', werte: [String(gueltig.length)] }], saetze: [satz], text: satz },
        diagramm: {
          breite: 1000,
          hoehe: 600,
          laenge: { von: 0, bis: 50, teilstriche: [0, 10, 20, 30, 40, 50].map((w) => ({ ort: w * 20, wert: w, text: String(w) })) },
          k: { von: 0, bis: 3, teilstriche: [0, 1, 2, 3].map((w) => ({ ort: 600 - w * 200, wert: w, text: String(w) })) },
          fische: fische
            .map((f, zeile) => ({ zeile, k: ks[zeile], l: laengen[zeile] }))
            .filter((f) => f.k !== null)
            .map((f) => ({ x: Math.min(1000, f.l * 20), y: Math.max(0, 600 - f.k * 200), zeile: f.zeile, lage: 'spitze' })),
          referenz: null,
          bandOben: null,
          bandUnten: null,
          kurve: [],
        },
      };
    },
  };
}
