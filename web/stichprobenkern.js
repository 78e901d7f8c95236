// The sample sheet's core as the page's sheet sees it: one sheet in its own WebAssembly module
// (StichprobeBindung.cpp), fetched when the sheet is first opened, with one method per event and
// its state as one object. The page names the module's two files, by the hash of their contents,
// in its meta "stichprobenkern", so that it never starts another build's sheet.
//
// Columns the user types are named 'Laenge' and 'Gewicht'; the table's columns by their index,
// 0 to 6: Länge, Gewicht, K, Abweichung, Lage, Kn, Hinweis.

import { ladeKern } from './kern.js';

// trenner: the decimal separator of the browser's language, ',' or '.'.
export async function starteStichprobe(trenner) {
  const adresse = (name) => new URL(name, document.baseURI).href;
  const [js, wasm] = document.querySelector('meta[name="stichprobenkern"]').content.split(' ');
  return starteStichprobeAus(adresse(js), adresse(wasm), trenner);
}

// The same from the module's files as named: the glue's address, and the wasm's address or its
// bytes (as under node).
export async function starteStichprobeAus(js, wasm, trenner) {
  const kern = await ladeKern(js, wasm);
  kern.rufe('SetzeTrenner', trenner);
  return new Blatt(kern);
}

// A row or column index as the module's 32-bit ints take it: Infinity as the largest, so that
// zeilen(0, Infinity) gives every row.
const ganz = (n) => Math.max(0, Math.min(2 ** 31 - 1, Math.trunc(n)));

class Blatt {
  #kern;

  constructor(kern) {
    this.#kern = kern;
  }

  waehleFischart(name) {
    this.#kern.rufe('WaehleFischart', name);
  }

  // What the user typed into a cell; a row at or past the end adds rows up to it. Each key's
  // text of one field is one step of undo, until the field is left.
  setzeZelle(zeile, spalte, text) {
    this.#kern.rufe('SetzeZelle', ganz(zeile), spalte, text);
  }

  // The field typed into was left: what is typed next is undone apart from what was typed in it.
  schliesseEingabe() {
    this.#kern.rufe('SchliesseEingabe');
  }

  // A pasted block of several cells or lines, from that cell on.
  fuegeEin(zeile, spalte, text) {
    this.#kern.rufe('FuegeEin', ganz(zeile), spalte, text);
  }

  // The last pasted block read with the other decimal mark; false when there is none.
  liesAndersHerum() {
    return Boolean(this.#kern.rufe('LiesAndersHerum'));
  }

  // A units note's mend by its name, as the state's "umrechnen" offers it: 'Millimeter',
  // 'Kilogramm', 'Milligramm' or 'Tauschen'.
  rechneUm(art) {
    this.#kern.rufe('RechneUm', art);
  }

  // Empties the typed cells of rows [vonZeile, bisZeile) in the columns vonSpalte to bisSpalte,
  // both included.
  loesche(vonZeile, bisZeile, vonSpalte, bisSpalte) {
    this.#kern.rufe('Loesche', ...[vonZeile, bisZeile, vonSpalte, bisSpalte].map(ganz));
  }

  // No fish; the species stays.
  leere() {
    this.#kern.rufe('Leere');
  }

  rueckgaengig() {
    return Boolean(this.#kern.rufe('Rueckgaengig'));
  }

  wiederholen() {
    return Boolean(this.#kern.rufe('Wiederholen'));
  }

  // The whole sheet as a text to keep: species, typed texts and how they were read.
  sichere() {
    return this.#kern.text('Sichere');
  }

  // The sheet a text of sichere() holds, without undo history; false, and the sheet unchanged,
  // for any other text.
  stelleWieder(text) {
    return Boolean(this.#kern.rufe('StelleWieder', text));
  }

  // The tab-separated text of the desktop's "Alles kopieren".
  kopiereAlles() {
    return this.#kern.text('KopiereAlles');
  }

  // The sheet's head with the rows [von, bis) only; every figure that is no number is null.
  zeilen(von, bis) {
    return this.#kern.json('Zeilen', ganz(von), ganz(bis));
  }

  // The summary: its lines, its sentences and its whole text.
  summe() {
    return this.#kern.json('Summe');
  }

  // The plot's geometry in the core's box, the fish as flat lists of x and y by their place.
  diagramm() {
    return this.#kern.json('Diagramm');
  }

  // A number that changes with every change to the sheet: the summary and the plot asked for at
  // one stand need not be asked for again until it moves.
  stand() {
    return this.#kern.rufe('Stand');
  }
}
