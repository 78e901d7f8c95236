// The sample sheet on the page, loaded when it is first opened. Like the form's script it only
// binds and draws: each event is one call of the core's sheet (stichprobenkern.js), and what is
// shown is the core's state, the plot drawn from its geometry. Only the lines in view, and a few
// beyond, stand in the DOM, and only they are asked of the core, so a sheet of ten thousand fish
// scrolls and types as one of ten: the summary and the plot are asked for apart, and only when
// the sheet changed. The sheet is kept in localStorage after every change (once a run of changes
// pauses) and comes back when the sheet is opened again; a kept text the core cannot read is set
// aside, never overwritten, and another tab's change is shown here rather than overwritten. It
// carries no German text: its words stand in the served frame and its templates, or come from the
// core.
import { starteStichprobe } from './stichprobenkern.js';

const Schluessel = 'taxelwert-stichprobe';
// Where a kept text that the core refuses is set aside, with the time it was found.
const Beiseite = 'taxelwert-stichprobe-beiseite-';
// Lines drawn above and below those in view, so that a quick flick meets drawn lines.
const Rand = 8;
const Spalten = ['Laenge', 'Gewicht', 'K', 'Abweichung', 'Lage', 'Kn', 'Hinweis'];
const Eingaben = ['Laenge', 'Gewicht'];
const Svg = 'http://www.w3.org/2000/svg';

const dialog = document.getElementById('Stichprobe');
const liste = document.getElementById('StichprobeArt');
const rollbereich = document.getElementById('StichprobeRollbereich');
const fischeEl = document.getElementById('StichprobeFische');
const zusammenfassung = document.getElementById('Zusammenfassung');
const diagramm = document.getElementById('StichprobeDiagramm');
const einheiten = document.getElementById('StichprobeEinheiten');
const umrechnen = document.getElementById('StichprobeUmrechnen');
const andersHerum = document.getElementById('StichprobeAndersHerum');
const lesezeile = document.getElementById('StichprobeLesezeile');
const zeichenzeile = document.getElementById('StichprobeZeichen');
const spaltenKnopf = document.getElementById('StichprobeSpalten');
const zurueck = document.getElementById('StichprobeZurueck');
const vor = document.getElementById('StichprobeVor');
const hinweis = document.getElementById('StichprobeHinweis');
const kopie = document.getElementById('StichprobeKopie');
const kopiert = document.getElementById('StichprobeKopiert');
const frage = document.getElementById('LeerenFrage');

let blatt = null;
let zeilen = 0; // the fish in the sheet; one empty line more is shown to type into
let stand = { summe: null, diagramm: null }; // the core's stand each was drawn at
// The kept text could not be set aside: the sheet is not written over it.
let nichtSichern = false;
let hoehe = 0; // a line's height in px, the tallest drawn line's
// A new width or columns: the lines' height is measured again, the old one kept meanwhile so that
// the table's length, and with it the place it is scrolled to, stays.
let neuMessen = false;
const gezeichnet = new Map(); // line number -> its element

// The sheet's own notice, from its template; null clears it.
function sage(vorlage) {
  hinweis.replaceChildren();
  if (vorlage) hinweis.append(document.getElementById(vorlage).content.cloneNode(true));
}

// After every change: the sheet into storage, or a word that it cannot be kept.
function sichere() {
  if (nichtSichern) return;
  try {
    localStorage.setItem(Schluessel, blatt.sichere());
    if (hinweis.dataset.vorlage === 'SpeicherFehlt') {
      delete hinweis.dataset.vorlage;
      sage(null);
    }
  } catch {
    hinweis.dataset.vorlage = 'SpeicherFehlt';
    sage('SpeicherFehlt');
  }
}

// Writing the kept text takes a while with thousands of fish, so a run of changes (typing, say)
// is kept once it pauses, and at once when the page is hidden or left.
const Pause = 300;
let sicherung = null;
function sichereBald() {
  clearTimeout(sicherung);
  sicherung = setTimeout(() => {
    sicherung = null;
    sichere();
  }, Pause);
}

function sichereJetzt() {
  if (sicherung === null) return;
  clearTimeout(sicherung);
  sicherung = null;
  sichere();
}
addEventListener('pagehide', sichereJetzt);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') sichereJetzt();
});

// A change made here: the copy-out's word on what it did is past, and the sheet is kept.
function geaendert() {
  kopieVorbei();
  sichereBald();
  zeige();
}

let zeilenId = 0; // for the ids of the cells' notes, unique over every line ever drawn

// A kept text the core refuses (from another version, say, or cut short) stays where it can be
// found: under a key of its own, and the page says so and offers to show it. Where even that
// cannot be written, this page keeps nothing, so that the text is not overwritten.
function legeBeiseite(text) {
  try {
    localStorage.setItem(`${Beiseite}${new Date().toISOString()}`, text);
  } catch {
    nichtSichern = true;
  }
  beiseite = text;
  sage('StichprobeBeiseite');
  document.getElementById('BeiseiteZeigen')?.addEventListener('click', () => zeigeZumKopieren(beiseite));
}
let beiseite = null;

// Another tab of this page kept its sheet: this one shows it instead of overwriting it with its
// own at its next change. A text this core cannot read is set aside as at the start.
function anderswoGeaendert(e) {
  if (e.storageArea !== localStorage || (e.key !== null && e.key !== Schluessel)) return;
  clearTimeout(sicherung);
  sicherung = null;
  const text = e.key === null ? null : e.newValue;
  if (text === null) blatt.leere();
  else if (!blatt.stelleWieder(text)) {
    legeBeiseite(text);
    return;
  }
  kopieVorbei();
  sage('StichprobeAnderswo');
  zeige();
}

// One line of the table: its number, the two fields and the cells the core fills.
function neueZeile(zeile) {
  const el = document.createElement('div');
  el.className = 'fisch';
  el.setAttribute('role', 'row');
  const nummer = document.createElement('span');
  nummer.className = 'spalte-Nr';
  nummer.setAttribute('role', 'rowheader');
  el.append(nummer);
  const koepfe = rollbereich.querySelectorAll('.koepfe [role="columnheader"]');
  for (const [i, spalte] of Spalten.entries()) {
    const zelle = document.createElement('span');
    zelle.className = `spalte-${spalte}`;
    zelle.setAttribute('role', 'cell');
    if (Eingaben.includes(spalte)) {
      const feld = document.createElement('input');
      feld.type = 'text';
      feld.inputMode = 'decimal';
      feld.autocomplete = 'off';
      feld.spellcheck = false;
      feld.setAttribute('autocapitalize', 'off');
      feld.dataset.spalte = spalte;
      feld.dataset.kopf = koepfe[i + 1].textContent;
      waehltAllesBeimBetreten(feld);
      // A marked cell's note, shown under it while it has the focus.
      const notiz = document.createElement('span');
      notiz.className = 'zellnotiz';
      notiz.id = `StichprobeNotiz-${spalte}-${zeilenId++}`;
      feld.setAttribute('aria-describedby', notiz.id);
      zelle.append(feld, notiz);
    }
    el.append(zelle);
  }
  setzeNummer(el, zeile);
  return el;
}

function setzeNummer(el, zeile) {
  el.dataset.zeile = String(zeile);
  el.setAttribute('aria-rowindex', String(zeile + 2));
  el.firstChild.textContent = String(zeile + 1);
  for (const feld of el.querySelectorAll('input')) {
    feld.setAttribute('aria-label', `${feld.dataset.kopf}, ${zeile + 1}`);
  }
}

// The lines in view of the table's box, with the margin, as far as the box reaches: the core's
// answer says how many lines there are, the empty one after the last fish included.
function imBlick() {
  const kopf = rollbereich.querySelector('.koepfe').offsetHeight;
  const h = hoehe || 48;
  const oben = Math.max(0, rollbereich.scrollTop - kopf);
  const von = Math.max(0, Math.floor(oben / h) - Rand);
  const bis = Math.ceil((oben + rollbereich.clientHeight) / h) + Rand;
  return { von, bis };
}

// The sheet's head and the fish of the lines [von, bis), from the core.
let kopf = null;
let fische = new Map();

function hole(von, bis) {
  kopf = blatt.zeilen(von, bis);
  zeilen = kopf.zeilen;
  fische = new Map(kopf.fische.map((f) => [f.zeile, f]));
  return Math.min(bis, zeilen + 1);
}

// Columns whose text may wrap and so change a line's height; the others hold short figures.
const Umbrechend = ['Lage', 'Hinweis'];

// Draws the lines [von, bis); true when a line was added or a text that may wrap changed, so that
// the lines' height must be measured again (which costs a layout of the table).
function zeichneZeilen(von, bis) {
  let neu = false;
  for (const [zeile, el] of gezeichnet) {
    if (zeile < von || zeile >= bis) {
      el.remove();
      gezeichnet.delete(zeile);
    }
  }
  let davor = null;
  for (let zeile = von; zeile < bis; zeile++) {
    let el = gezeichnet.get(zeile);
    if (!el) {
      neu = true;
      el = neueZeile(zeile);
      gezeichnet.set(zeile, el);
      if (davor) davor.after(el);
      else fischeEl.prepend(el);
    }
    davor = el;
    const fisch = fische.get(zeile);
    const zellen = fisch?.zellen ?? Spalten.map(() => '');
    el.classList.toggle('ausgelassen', Boolean(fisch?.ausgelassen));
    el.dataset.lage = fisch?.lage ?? '';
    for (const [i, spalte] of Spalten.entries()) {
      const zelle = el.children[i + 1];
      const feld = zelle.firstChild;
      if (feld?.tagName === 'INPUT') {
        if (feld.value !== zellen[i]) feld.value = zellen[i];
        const markiert = Boolean(fisch?.markiert?.[Eingaben.indexOf(spalte)]);
        feld.classList.toggle('markiert', markiert);
        const notiz = fisch?.notizen?.[Eingaben.indexOf(spalte)] ?? '';
        if (feld.nextSibling.textContent !== notiz) feld.nextSibling.textContent = notiz;
        if (markiert) feld.setAttribute('aria-invalid', 'true');
        else feld.removeAttribute('aria-invalid');
      } else if (zelle.textContent !== zellen[i]) {
        zelle.textContent = zellen[i];
        neu ||= Umbrechend.includes(spalte);
      }
    }
  }
  fischeEl.style.paddingTop = `${von * hoehe}px`;
  fischeEl.style.paddingBottom = `${(zeilen + 1 - bis) * hoehe}px`;
  return neu;
}

// Every line as tall as the tallest drawn: a long note that wraps makes them all taller, so
// that each line's place is its number times one height.
function miss() {
  // Measured at their own heights, so that lines grow lower again when a long note is gone.
  fischeEl.style.removeProperty('--hoehe');
  let groesste = 0;
  for (const el of gezeichnet.values()) groesste = Math.max(groesste, el.offsetHeight);
  const anders = groesste > 0 && groesste !== hoehe;
  if (anders) hoehe = groesste;
  if (hoehe > 0) fischeEl.style.setProperty('--hoehe', `${hoehe}px`);
  return anders;
}

// The summary as the core words it: its notes first, a table of its lines (a label, then its
// figures), then its sentences. Written only when its text changed, so that a screen reader hears
// it once.
function zeichneZusammenfassung(summe) {
  if (zusammenfassung.dataset.text === summe.text) return;
  zusammenfassung.dataset.text = summe.text;
  const tabelle = document.createElement('table');
  for (const { bezeichnung, werte } of summe.zeilen) {
    const zeile = tabelle.insertRow();
    const kopf = document.createElement('th');
    kopf.scope = 'row';
    kopf.textContent = bezeichnung;
    zeile.append(kopf);
    for (const wert of werte) zeile.insertCell().textContent = wert ?? '';
  }
  // A line with fewer figures than the widest spans the rest with its last.
  const spalten = Math.max(1, ...summe.zeilen.map((z) => z.werte.length));
  for (const zeile of tabelle.rows) {
    const zellen = zeile.cells.length;
    if (zellen > 1) zeile.cells[zellen - 1].colSpan = spalten + 2 - zellen;
  }
  const absatz = (text, klasse) => {
    const p = document.createElement('p');
    p.textContent = text;
    if (klasse) p.className = klasse;
    return p;
  };
  zusammenfassung.replaceChildren(
    ...summe.hinweise.map((hinweis) => absatz(hinweis, 'hinweis')),
    tabelle,
    ...summe.saetze.map((satz) => absatz(satz)),
  );
}

function svg(name, attribute, text) {
  const el = document.createElementNS(Svg, name);
  for (const [k, v] of Object.entries(attribute)) el.setAttribute(k, String(v));
  if (text !== undefined) el.textContent = text;
  return el;
}

// The core's box scaled to the plot's width in CSS px, with room around it for the ticks' texts
// and the axes' names (which the served frame carries), so that its texts keep the page's size
// on a phone as on a computer.
const RandLinks = 52;
const RandUnten = 58;
const RandOben = 12;
const RandRechts = 14;
let letztesDiagramm = null;

// Paper's width in CSS px, less its margins: the plot for print is drawn for it.
const Papierbreite = 700;

function zeichneDiagramm(d, satz, breite = Math.max(100, diagramm.parentElement.clientWidth)) {
  letztesDiagramm = [d, satz];
  const kastenBreite = breite - RandLinks - RandRechts;
  const kastenHoehe = Math.round((kastenBreite * d.hoehe) / d.breite);
  const sx = kastenBreite / d.breite;
  const sy = kastenHoehe / d.hoehe;
  const x = (wert) => RandLinks + wert * sx;
  const y = (wert) => RandOben + wert * sy;
  const hoehe = RandOben + kastenHoehe + RandUnten;
  diagramm.setAttribute('viewBox', `0 0 ${breite} ${hoehe}`);
  diagramm.setAttribute('width', String(breite));
  diagramm.setAttribute('height', String(hoehe));
  diagramm.setAttribute('aria-label', satz);
  const teile = [];
  if (d.bandOben !== null && d.bandUnten !== null) {
    const oben = Math.min(d.bandOben, d.bandUnten);
    teile.push(
      svg('rect', {
        class: 'band',
        x: x(0),
        y: y(oben),
        width: kastenBreite,
        height: Math.abs(d.bandUnten - d.bandOben) * sy,
      }),
    );
  }
  const unten = y(d.hoehe);
  const links = x(0);
  teile.push(
    svg('rect', { class: 'kasten', x: links, y: y(0), width: kastenBreite, height: kastenHoehe }),
  );
  if (d.referenz !== null) {
    const ry = y(d.referenz);
    teile.push(svg('line', { class: 'referenz', x1: links, x2: x(d.breite), y1: ry, y2: ry }));
  }
  // Every tick gets its stroke; its text only where it has room beside the next one drawn, so
  // that at a large text size or on a narrow screen every second or fifth value stands.
  const schrift = schriftDesDiagramms();
  const laengen = d.laenge.teilstriche;
  const jederX = jederWievielte(laengen.map((t) => x(t.ort)), laengen.map((t) => textBreite(t.text, schrift.font) + 6));
  for (const [i, t] of laengen.entries()) {
    const tx = x(t.ort);
    teile.push(svg('line', { class: 'strich', x1: tx, x2: tx, y1: unten, y2: unten + 5 }));
    // Low enough to keep clear of the lowest K value beside it, whatever the engine's text box.
    if (i % jederX === 0) teile.push(svg('text', { x: tx, y: unten + 26, 'text-anchor': 'middle' }, t.text));
  }
  const ks = d.k.teilstriche;
  const jederY = jederWievielte(ks.map((t) => y(t.ort)), ks.map(() => schrift.hoehe + 2));
  for (const [i, t] of ks.entries()) {
    const ty = y(t.ort);
    teile.push(svg('line', { class: 'strich', x1: links - 5, x2: links, y1: ty, y2: ty }));
    if (i % jederY === 0) teile.push(svg('text', { x: links - 8, y: ty + 5, 'text-anchor': 'end' }, t.text));
  }
  const mitte = { 'text-anchor': 'middle' };
  const drehung = `translate(14 ${y(d.hoehe / 2)}) rotate(-90)`;
  teile.push(
    svg('text', { ...mitte, x: x(d.breite / 2), y: hoehe - 6 }, diagramm.dataset.achseLaenge),
    svg('text', { ...mitte, x: 0, y: 0, transform: drehung }, diagramm.dataset.achseK),
  );
  for (const stueck of d.kurve) {
    if (stueck.length < 4) continue;
    const punkte = [];
    for (let i = 0; i < stueck.length; i += 2) {
      punkte.push(`${x(stueck[i]).toFixed(1)},${y(stueck[i + 1]).toFixed(1)}`);
    }
    teile.push(svg('polyline', { class: 'kurve', points: punkte.join(' ') }));
  }
  // Each fish's mark by its place: a dot inside the band, a triangle pointing up above it and
  // down below it, so that the place shows without colour too. The marks of one place are one
  // path, which ten thousand fish draw in a moment, where ten thousand elements take long.
  for (const { lage, punkte } of d.fische) {
    const mark = Marken[lage] ?? Marken.innerhalb;
    const teilwege = [];
    for (let i = 0; i < punkte.length; i += 2) {
      teilwege.push(`M${x(punkte[i]).toFixed(1)},${y(punkte[i + 1]).toFixed(1)}${mark}`);
    }
    teile.push(svg('path', { class: `fischpunkt lage-${lage ?? 'keine'}`, d: teilwege.join('') }));
  }
  diagramm.replaceChildren(...teile);
}

// A fish's mark from its place, relative to it.
const Marken = {
  oberhalb: 'm0,-5l4.5,8h-9z',
  unterhalb: 'm0,5l4.5,-8h-9z',
  innerhalb: 'm-3.5,0a3.5,3.5 0 1,0 7,0a3.5,3.5 0 1,0 -7,0z',
};

// The plot's font as the style sheet sets it, for measuring its texts.
function schriftDesDiagramms() {
  const stil = getComputedStyle(diagramm);
  const groesse = parseFloat(stil.fontSize);
  return { font: `${stil.fontStyle} ${stil.fontWeight} ${groesse}px ${stil.fontFamily}`, hoehe: groesse };
}

const messer = document.createElement('canvas').getContext('2d');
function textBreite(text, font) {
  messer.font = font;
  return messer.measureText(text).width;
}

// The smallest step n such that every n-th text, centred on its place, keeps clear of the next:
// places along an axis and each text's extent along it.
function jederWievielte(orte, ausmasse) {
  for (let n = 1; n < orte.length; n++) {
    let frei = true;
    for (let i = 0; i + n < orte.length && frei; i += n) {
      frei = Math.abs(orte[i + n] - orte[i]) >= (ausmasse[i] + ausmasse[i + n]) / 2;
    }
    if (frei) return n;
  }
  return Math.max(1, orte.length);
}

let notizen = null;
function zeigeNotizen(z) {
  const jetzt = JSON.stringify([z.einheiten, z.andersLesbar, z.lesezeile, z.zeichenzeile]);
  if (jetzt === notizen) return;
  notizen = jetzt;
  einheiten.hidden = z.einheiten === null;
  einheiten.textContent = z.einheiten?.satz ?? '';
  const knoepfe = (z.einheiten?.umrechnen ?? []).map(({ art, text }) => {
    const knopf = document.createElement('button');
    knopf.type = 'button';
    knopf.textContent = text;
    knopf.addEventListener('click', () => {
      blatt.rechneUm(art);
      geaendert();
    });
    return knopf;
  });
  umrechnen.replaceChildren(...knoepfe);
  andersHerum.hidden = !z.andersLesbar;
  if (lesezeile.textContent !== z.lesezeile) lesezeile.textContent = z.lesezeile;
  zeichenzeile.textContent = z.zeichenzeile;
}

// The lines in view, and again once more if one of them changed the lines' height.
function zeichneImBlick() {
  let { von, bis } = imBlick();
  const neu = zeichneZeilen(von, hole(von, bis));
  const messen = neu || neuMessen || hoehe === 0;
  neuMessen = false;
  if (messen && miss()) {
    ({ von, bis } = imBlick());
    zeichneZeilen(von, hole(von, bis));
  }
}

// The summary and the plot at the core's stand; each only if the sheet changed since it was
// drawn. The plot, the costliest with thousands of fish, may wait for a pause (zeigeBald).
let summe = null;
function zeigeSumme() {
  const jetzt = blatt.stand();
  if (stand.summe !== jetzt) {
    stand.summe = jetzt;
    summe = blatt.summe();
    zeichneZusammenfassung(summe);
  }
}

function zeigeDiagramm() {
  clearTimeout(diagrammPlan);
  diagrammPlan = null;
  const jetzt = blatt.stand();
  if (stand.diagramm === jetzt) return;
  stand.diagramm = jetzt;
  zeigeSumme();
  zeichneDiagramm(blatt.diagramm(), summe.saetze.at(-1) ?? summe.text);
}

// Draws the core's state: the lines in view, the notes, the summary and the plot.
function zeige({ diagrammSpaeter = false } = {}) {
  zeichneImBlick();
  rollbereich.setAttribute('aria-rowcount', String(zeilen + 2));
  liste.value = kopf.fischart ?? '';
  if (!kopf.fischart) liste.selectedIndex = 0;
  zurueck.disabled = !kopf.kannRueckgaengig;
  vor.disabled = !kopf.kannWiederholen;
  zeigeNotizen(kopf);
  zeigeSumme();
  if (!diagrammSpaeter) zeigeDiagramm();
  else {
    clearTimeout(diagrammPlan);
    diagrammPlan = setTimeout(zeigeDiagramm, Pause);
  }
}
let diagrammPlan = null;

// Only the lines: scrolling changes nothing else.
let geplant = false;
function rolle() {
  if (geplant || !blatt || druck) return;
  geplant = true;
  requestAnimationFrame(() => {
    geplant = false;
    zeichneImBlick();
  });
}

function feldZeile(feld) {
  return Number(feld.closest('.fisch').dataset.zeile);
}

function binde() {
  fischeEl.addEventListener('input', (e) => {
    const feld = e.target;
    if (feld.tagName !== 'INPUT') return;
    blatt.setzeZelle(feldZeile(feld), feld.dataset.spalte, feld.value);
    kopieVorbei();
    sichereBald();
    zeige({ diagrammSpaeter: true });
  });
  // What was typed into a field is undone as one, once the field is left.
  fischeEl.addEventListener('focusout', (e) => {
    if (e.target.tagName === 'INPUT') blatt.schliesseEingabe();
  });
  // A block of several cells or lines fills the sheet from this field on; a single number
  // pastes as usual.
  fischeEl.addEventListener('paste', (e) => {
    const feld = e.target;
    if (feld.tagName !== 'INPUT') return;
    const text = e.clipboardData?.getData('text/plain') ?? '';
    if (!/[\t\r\n;]/.test(text.trim())) return;
    e.preventDefault();
    blatt.fuegeEin(feldZeile(feld), feld.dataset.spalte, text);
    geaendert();
  });
  // The field with the focus shows its note, if it has one (stil.css).
  fischeEl.addEventListener('focusin', (e) => {
    if (e.target.tagName === 'INPUT') e.target.classList.add('fokus');
  });
  fischeEl.addEventListener('focusout', (e) => e.target.classList.remove('fokus'));
  // Enter moves down, as in a spreadsheet.
  fischeEl.addEventListener('keydown', (e) => {
    const feld = e.target;
    if (feld.tagName !== 'INPUT' || e.key !== 'Enter') return;
    e.preventDefault();
    const zeile = feldZeile(feld) + (e.shiftKey ? -1 : 1);
    const spalte = feld.dataset.spalte;
    const ziel = gezeichnet.get(zeile)?.querySelector(`input[data-spalte="${spalte}"]`);
    ziel?.focus();
    ziel?.scrollIntoView({ block: 'nearest' });
  });
  rollbereich.addEventListener('scroll', rolle, { passive: true });
  addEventListener('storage', anderswoGeaendert);
  new ResizeObserver(() => {
    if (!blatt || !dialog.open || druck) return;
    neuMessen = true;
    zeige();
  }).observe(rollbereich);
  new ResizeObserver(() => {
    if (letztesDiagramm) zeichneDiagramm(...letztesDiagramm);
  }).observe(diagramm.parentElement);

  liste.addEventListener('change', () => {
    blatt.waehleFischart(liste.value);
    geaendert();
  });
  andersHerum.addEventListener('click', () => {
    blatt.liesAndersHerum();
    geaendert();
  });
  spaltenKnopf.addEventListener('click', () => {
    const alle = spaltenKnopf.getAttribute('aria-pressed') !== 'true';
    spaltenKnopf.setAttribute('aria-pressed', String(alle));
    dialog.classList.toggle('allespalten', alle);
    neuMessen = true;
    zeige();
  });
  zurueck.addEventListener('click', () => {
    if (blatt.rueckgaengig()) geaendert();
  });
  vor.addEventListener('click', () => {
    if (blatt.wiederholen()) geaendert();
  });
  dialog.addEventListener('keydown', (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
    const taste = e.key.toLowerCase();
    if (taste === 'z' && !e.shiftKey) {
      e.preventDefault();
      if (blatt.rueckgaengig()) geaendert();
    } else if (taste === 'y' || (taste === 'z' && e.shiftKey)) {
      e.preventDefault();
      if (blatt.wiederholen()) geaendert();
    }
  });
  document.getElementById('StichprobeKopieren').addEventListener('click', kopiere);
  document.getElementById('StichprobeLeeren').addEventListener('click', () => {
    frage.showModal();
    document.getElementById('LeerenNein').focus();
  });
  document.getElementById('LeerenNein').addEventListener('click', () => frage.close());
  document.getElementById('LeerenJa').addEventListener('click', () => {
    frage.close();
    blatt.leere();
    clearTimeout(sicherung);
    sicherung = null;
    kopieVorbei();
    if (nichtSichern) {
      zeige();
      return;
    }
    try {
      localStorage.removeItem(Schluessel);
    } catch {
      // Nothing was kept, so nothing is left.
    }
    zeige();
  });
}

// For print every fish is drawn, and the sheet leaves the top layer (as a modal dialog it could
// not flow over pages): the print style sheet then lays out the summary, the plot and the table
// on paper.
let druck = null;
function vorDemDruck() {
  if (!blatt || !dialog.open || druck) return;
  druck = { modal: dialog.matches(':modal'), fokus: document.activeElement };
  if (druck.modal) {
    dialog.dataset.druck = '1';
    dialog.close();
    dialog.show();
  }
  hole(0, Infinity);
  zeichneZeilen(0, zeilen);
  zeigeDiagramm();
  if (letztesDiagramm) zeichneDiagramm(...letztesDiagramm, Papierbreite);
}

function nachDemDruck() {
  if (!druck) return;
  const { modal, fokus } = druck;
  druck = null;
  if (modal) {
    dialog.close();
    dialog.showModal();
    delete dialog.dataset.druck;
    fokus?.focus();
  }
  zeige();
}
addEventListener('beforeprint', vorDemDruck);
addEventListener('afterprint', nachDemDruck);
matchMedia('print').addEventListener('change', (e) => (e.matches ? vorDemDruck() : nachDemDruck()));

// The Clipboard API where the browser allows it; elsewhere the text stands selected in a box
// for the user to copy. The page says which of the two happened, beside the button, until the
// next change.
async function kopiere() {
  const text = blatt.kopiereAlles();
  try {
    await navigator.clipboard.writeText(text);
    kopie.hidden = true;
    sageKopie('Kopiert');
  } catch {
    zeigeZumKopieren(text);
    sageKopie('VonHandKopieren');
  }
}

function zeigeZumKopieren(text) {
  kopie.value = text;
  kopie.hidden = false;
  kopie.focus();
  kopie.select();
}

function sageKopie(vorlage) {
  kopiert.replaceChildren(document.getElementById(vorlage).content.cloneNode(true));
}

function kopieVorbei() {
  if (kopie.hidden && kopiert.childNodes.length === 0) return;
  kopiert.replaceChildren();
  kopie.hidden = true;
  kopie.value = '';
}

let start = null;
// The form's own way of entering a field, handed in by the form's script, which loads this one:
// imported back from it, the two modules would import each other.
let waehltAllesBeimBetreten = () => {};

// Fills the opened frame: the core's sheet as soon as it has arrived, with what was kept on this
// device, at the species chosen in the form (fischart, empty for none), as the desktop's sheet
// starts at the main window's.
export async function oeffne(trenner, waehltAlles, fischart = '') {
  waehltAllesBeimBetreten = waehltAlles;
  if (!start) {
    sage('StichprobeLaedt');
    start = starteStichprobe(trenner).then((b) => {
      blatt = b;
      let gespeichert = null;
      try {
        gespeichert = localStorage.getItem(Schluessel);
      } catch {
        // A refused storage is said at the first change.
      }
      sage(null);
      if (gespeichert && !blatt.stelleWieder(gespeichert)) legeBeiseite(gespeichert);
      if (fischart) blatt.waehleFischart(fischart);
      binde();
      dialog.dataset.bereit = '1';
    });
    start.catch(() => {
      start = null;
      sage('StichprobeFehlt');
    });
  }
  await start;
  zeige();
}
