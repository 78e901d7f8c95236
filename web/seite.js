// The page, a thin adapter over the core as the desktop window is one: it builds its controls
// from the core's window tables (names, captions, accessible names), calls one core operation per
// event and then shows the core's state. It computes nothing and carries no German text.
import Taxelwert from './taxelwert.js';

const kern = await Taxelwert();
const tabelle = kern.Fenstertabelle();
const seite = new kern.Seite();

// The decimal separator of the browser's language: ',' for German, '.' for English.
function trennerDerSprache() {
  const teile = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  const teil = teile.find((t) => t.type === 'decimal');
  return teil ? teil.value : '.';
}

// The twips of the desktop window place each control of the rows into a grid of rows and
// columns; the page keeps that arrangement at every width.
const Spalten = [0, 3000, 5800, 7400, 8700];
function spalte(e) {
  return Spalten.filter((grenze) => e.links >= grenze).length;
}
const Zeilenoben = [2600, 3100, 3800, 4500];
function gitterzeile(e) {
  return Zeilenoben.filter((grenze) => e.oben >= grenze).length;
}

// Which part of the page a control of the main window goes to: the head with emblem, title and
// web address; the species; the band with the colour scale; the rows (every control between the
// column headings and the last row); the foot with the buttons and the version line.
const Bereiche = {
  Picture1: 'kopf',
  lblRechner: 'kopf',
  Interbet: 'kopf',
  lblFischauswählen: 'art',
  Kfaktor: 'art',
  txtPlus15: 'band',
  txtNormalWert: 'band',
  txtMinus15: 'band',
  Picture2: 'skala',
  Lage01: 'skala',
};
function bereich(e) {
  if (e.name in Bereiche) return Bereiche[e.name];
  return e.oben >= Zeilenoben[0] && e.oben < 5000 ? 'zeilen' : 'fuss';
}

// The colour scale spans the band, whatever the width of the page.
const Gestreckt = new Set(['Picture2']);

const felder = new Map(); // name → <input>
const fragezeichen = new Map(); // name → element
let liste;
let marke;
let satz;

function baue(e) {
  let el;
  switch (e.art) {
    case 'Beschriftung':
      if (e.name === 'lblRechner') {
        el = document.createElement('h1');
      } else if (e.name === 'lblFischauswählen') {
        el = document.createElement('label');
        el.htmlFor = 'Kfaktor';
      } else {
        el = document.createElement(e.fragezeichen ? 'span' : 'p');
      }
      el.textContent = e.text;
      if (e.fragezeichen) {
        el.setAttribute('role', 'img');
        el.setAttribute('aria-label', e.zugaenglicherName);
        fragezeichen.set(e.name, el);
      }
      break;
    case 'Textfeld':
      el = document.createElement('input');
      el.type = 'text';
      // The decimal keypad: it shows the separator of the phone's language, which the fields
      // read, and where that is the dot, the dot, which they read in every language.
      el.inputMode = 'decimal';
      el.autocomplete = 'off';
      el.spellcheck = false;
      el.setAttribute('autocapitalize', 'off');
      el.setAttribute('aria-label', e.zugaenglicherName);
      el.addEventListener('input', () => seite.SetzeText(e.name, el.value));
      felder.set(e.name, el);
      break;
    case 'Liste':
      el = document.createElement('select');
      el.setAttribute('aria-label', e.zugaenglicherName);
      el.addEventListener('change', () => {
        if (el.selectedIndex >= 0) {
          seite.WaehleFischart(el.options[el.selectedIndex].text);
        }
        zeigeZustand();
      });
      liste = el;
      break;
    case 'Knopf':
      el = document.createElement('button');
      el.type = 'button';
      el.textContent = e.text;
      if (e.zugaenglicherName && e.zugaenglicherName !== e.text) {
        el.setAttribute('aria-label', e.zugaenglicherName);
      }
      el.addEventListener('click', () => handle(e, el));
      break;
    case 'Bild':
      if (Gestreckt.has(e.name)) {
        // Stretched to the band's width: as a background, so the browser does not judge it as
        // a photo shown at the wrong size.
        el = document.createElement('div');
        el.setAttribute('role', 'img');
        el.setAttribute('aria-label', e.zugaenglicherName);
        el.style.backgroundImage = `url("${e.text}")`;
      } else {
        el = document.createElement('img');
        el.src = e.text;
        el.alt = e.zugaenglicherName;
      }
      break;
    case 'Marke':
      el = document.createElement('div');
      el.setAttribute('role', 'img');
      el.setAttribute('aria-label', e.zugaenglicherName);
      el.hidden = true;
      marke = el;
      break;
    default:
      return null;
  }
  el.id = e.name;
  el.classList.add(e.art.toLowerCase());
  if (e.ergebnisfarbe) el.classList.add('ergebnis');
  if (e.schrift === 'Gross') el.classList.add('gross');
  if (e.beschreibung) el.dataset.rolle = e.beschreibung;
  return el;
}

function handle(e, knopf) {
  switch (e.handlung) {
    case 'Rechne': {
      const meldung = seite.RechneZeile(e.zeile);
      zeigeZustand();
      if (meldung !== null) zeigeMeldung(meldung, knopf);
      break;
    }
    case 'Leere':
      seite.LeereZeile(e.zeile);
      zeigeZustand();
      break;
    case 'Info':
      zeigeTextfenster('frmInfo');
      break;
    case 'Bedingungen':
      zeigeTextfenster('frmBedingungen');
      break;
    case 'Schliessen':
      knopf.closest('dialog').close();
      break;
    default:
      break;
  }
}

function baueHauptForm() {
  const form = document.getElementById('frmHauptForm');
  const teile = {};
  for (const name of ['kopf', 'art', 'band', 'skala', 'zeilen', 'fuss']) {
    teile[name] = document.createElement('div');
    teile[name].className = name;
    form.append(teile[name]);
  }
  for (const e of tabelle.hauptForm.elemente) {
    // A page cannot end itself; the browser's tab closes it.
    if (e.handlung === 'Beenden') continue;
    const el = baue(e);
    if (!el) continue;
    const teil = bereich(e);
    if (teil === 'zeilen') {
      el.style.gridColumn = String(spalte(e));
      el.style.gridRow = String(gitterzeile(e));
    }
    teile[teil].append(el);
  }
  satz = document.createElement('p');
  satz.id = 'Lage01Satz';
  satz.setAttribute('aria-live', 'polite');
  teile.skala.after(satz);
  // As on the desktop, the sentence also describes the K itself, for a screen reader on it.
  felder.get('Kfaktor01').setAttribute('aria-describedby', satz.id);
  document.title = tabelle.hauptForm.titel;
}

function baueTextfenster(id, fenster) {
  const dialog = document.getElementById(id);
  dialog.tabIndex = -1;
  dialog.setAttribute('aria-label', fenster.titel);
  let ueberschrift = true;
  for (const e of fenster.elemente) {
    const el = baue(e);
    if (!el) continue;
    if (ueberschrift && e.art === 'Beschriftung') {
      const h = document.createElement('h2');
      h.id = `${id}-${e.name}`;
      h.textContent = e.text;
      dialog.setAttribute('aria-labelledby', h.id);
      dialog.removeAttribute('aria-label');
      dialog.append(h);
      ueberschrift = false;
      continue;
    }
    el.id = `${id}-${e.name}`;
    dialog.append(el);
  }
  // After Info or the terms the caret goes back to where the main window puts it.
  dialog.addEventListener('close', setzeCaret);
}

// The window opens at its top, with the focus on the window itself rather than on its button
// at the end, so that reading starts at the heading.
function zeigeTextfenster(id) {
  const dialog = document.getElementById(id);
  dialog.showModal();
  dialog.focus();
  dialog.scrollTop = 0;
}

function zeigeMeldung(text, knopf) {
  const dialog = document.getElementById('Meldung');
  document.getElementById('MeldungText').textContent = text;
  dialog.addEventListener('close', () => knopf.focus(), { once: true });
  dialog.showModal();
  document.getElementById('MeldungOk').focus();
}

function setzeCaret() {
  const feld = felder.get(seite.Activate());
  if (feld) feld.focus();
}

// The marker's shape by the end of the scale it points past.
const Markenform = { Keines: 'spitze', Plus: 'links', Minus: 'rechts' };

function zeigeZustand() {
  const z = seite.Zustand();
  for (const [name, feld] of felder) {
    const wert = z.felder[name];
    if (feld.value !== wert.text) {
      feld.value = wert.text;
    }
    feld.hidden = !wert.sichtbar;
  }
  for (const [name, el] of fragezeichen) {
    el.hidden = !z.fragezeichen[name];
  }
  if (liste.options.length !== z.kfaktor.length) {
    liste.replaceChildren(...z.kfaktor.map((name) => new Option(name)));
  }
  liste.selectedIndex = z.auswahl === null ? -1 : z.auswahl;

  // The core places the marker: +15 % at the left end of the scale, −15 % at the right; outside
  // the band an arrow at the end it lies beyond.
  if (z.lage) {
    marke.className = `marke ${Markenform[z.lage.jenseits]}`;
    marke.style.setProperty('--anteil', String(z.lage.anteil));
    marke.hidden = false;
    satz.textContent = z.lage.satz;
  } else {
    marke.hidden = true;
    satz.textContent = '';
  }
}

seite.SetzeTrenner(trennerDerSprache());
baueHauptForm();
baueTextfenster('frmInfo', tabelle.info);
baueTextfenster('frmBedingungen', tabelle.bedingungen);
document.getElementById('MeldungTitel').textContent = tabelle.meldungstitel;
document.getElementById('MeldungOk').addEventListener('click', () => {
  document.getElementById('Meldung').close();
});
seite.Load();
zeigeZustand();
setzeCaret();
document.documentElement.dataset.bereit = '1';

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js');
}
