// The page, a thin adapter over the core as the desktop window is one. Its controls are already in
// the HTML, written from the core's window tables at build time, so the form is on screen before
// the core has arrived. This script finds the controls and binds them at once, loads the core, and
// from then on calls one core operation per event and shows the core's state. What the user does
// while the core loads is kept and used when it is ready. It computes nothing and carries no
// German text: its notices stand in the page's templates.

const form = document.querySelector('main');
const felder = new Map([...form.querySelectorAll('input')].map((el) => [el.id, el]));
const fragezeichen = [...form.querySelectorAll('[data-fragezeichen]')];
const liste = form.querySelector('select');
const marke = form.querySelector('.marke');
const satz = document.getElementById('Lage01Satz');
const hinweis = document.getElementById('Hinweis');
const ladefehler = document.getElementById('Ladefehler');

let seite = null; // the core's state of the page, once the core runs
let gescheitert = false;
let ueberfaellig = false; // the core has been awaited longer than Geduld
const warteschlange = []; // rows' buttons pressed before that, in order

// The list's first entry is an empty one, chosen as served, so that no species looks chosen
// before this script runs; as on the desktop, none is until the user chooses.
const KeineArt = 0;

// The decimal separator of the browser's language: ',' for German, '.' for English, and '.' for a
// language tag that Intl rejects (a browser started in the C locale reports "C").
function trennerDerSprache() {
  try {
    const teile = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const teil = teile.find((t) => t.type === 'decimal');
    return teil ? teil.value : '.';
  } catch {
    return '.';
  }
}

// The page shows one notice at a time, from its template, in its live region (which a screen
// reader then reads): the failure as an alert, the others as a status. zeigeHinweis(null) clears
// it; a notice already shown is not written again, so it is not announced twice.
const Region = { RechnerFehlt: ladefehler, RechnerLaedt: hinweis, NeueVersion: hinweis };
let gezeigt = null;
function zeigeHinweis(vorlage) {
  if (vorlage === gezeigt) return;
  gezeigt = vorlage;
  ladefehler.replaceChildren();
  hinweis.replaceChildren();
  if (vorlage) {
    Region[vorlage].replaceChildren(document.getElementById(vorlage).content.cloneNode(true));
  }
}

// Entered by a tap, a click or Tab, a field selects its whole text, so that typing replaces it
// (a '0' that a message left, say) instead of adding to it at a caret the tap put somewhere. The
// sample sheet's fields (stichprobe.js) do the same: it is handed to the sheet when it opens.
function waehltAllesBeimBetreten(feld) {
  let ersterDruck = false;
  feld.addEventListener('pointerdown', () => {
    ersterDruck = document.activeElement !== feld;
  });
  feld.addEventListener('focus', () => feld.select());
  // The button's release would put the caret where it was pressed, undoing the selection.
  feld.addEventListener('mouseup', (e) => {
    if (ersterDruck) e.preventDefault();
    ersterDruck = false;
  });
}

// No number is shown cut: a text wider than its box gets a smaller font until it fits, the box
// keeping its place. Below a readable size it keeps that size and shows its start with "…"
// (stil.css) while it is not being edited, and the whole number is its title. Measured with the
// box's own font on a canvas, the same in every engine, each time a text or the width changes.
const KleinsteSchrift = 12;
const messer = document.createElement('canvas').getContext('2d');

function passeEin(feld) {
  feld.style.fontSize = '';
  feld.removeAttribute('title');
  delete feld.dataset.gekuerzt;
  if (feld.value === '' || !feld.checkVisibility()) return;
  const stil = getComputedStyle(feld);
  // Two pixels for the caret, which the engines put after the text.
  const platz =
    feld.clientWidth - parseFloat(stil.paddingLeft) - parseFloat(stil.paddingRight) - 2;
  const breite = (groesse) => {
    messer.font = `${stil.fontStyle} ${stil.fontWeight} ${groesse}px ${stil.fontFamily}`;
    return messer.measureText(feld.value).width;
  };
  let groesse = parseFloat(stil.fontSize);
  if (breite(groesse) <= platz) return;
  groesse = Math.max(KleinsteSchrift, Math.floor(((groesse * platz) / breite(groesse)) * 4) / 4);
  while (groesse > KleinsteSchrift && breite(groesse) > platz) groesse -= 0.25;
  feld.style.fontSize = `${groesse}px`;
  if (breite(groesse) > platz) {
    feld.dataset.gekuerzt = '';
    feld.title = feld.value;
  }
}

function passeAlleEin() {
  for (const feld of felder.values()) passeEin(feld);
}

for (const [name, feld] of felder) {
  feld.addEventListener('input', () => {
    seite?.SetzeText(name, feld.value);
    passeEin(feld);
  });
  waehltAllesBeimBetreten(feld);
}
// A new width (a turned phone, a zoom) and the page's own face arriving change what fits.
new ResizeObserver(passeAlleEin).observe(form);
document.fonts.ready.then(passeAlleEin);

liste.addEventListener('change', () => {
  if (!seite) return; // counted when the core is ready
  waehleFischart();
  zeigeZustand();
});

for (const knopf of document.querySelectorAll('button[data-handlung]')) {
  knopf.addEventListener('click', () => handle(knopf));
}
document.getElementById('MeldungOk').addEventListener('click', () => {
  document.getElementById('Meldung').close();
});
for (const textfenster of document.querySelectorAll('dialog.textfenster')) {
  // After Info or the terms the caret goes back to where the main window puts it.
  textfenster.addEventListener('close', setzeCaret);
}

function handle(knopf) {
  switch (knopf.dataset.handlung) {
    case 'Rechne':
    case 'Leere':
      if (seite) {
        fuehreAus(knopf);
      } else if (!gescheitert) {
        // Kept for a core that may yet come; once the page has said that it did not, a Go
        // promises nothing more.
        warteschlange.push(knopf);
        if (!ueberfaellig) zeigeHinweis('RechnerLaedt');
      }
      break;
    case 'Info':
    case 'Bedingungen':
      zeigeTextfenster(knopf.dataset.fenster);
      break;
    case 'Schliessen':
      knopf.closest('dialog').close();
      break;
    case 'Stichprobe':
      oeffneStichprobe();
      break;
    default:
      break;
  }
}

// Runs a row's button; true when it answered with a message.
function fuehreAus(knopf) {
  const zeile = Number(knopf.dataset.zeile);
  if (knopf.dataset.handlung === 'Leere') {
    seite.LeereZeile(zeile);
    zeigeZustand();
    return false;
  }
  const meldung = seite.RechneZeile(zeile);
  zeigeZustand();
  blattVorab();
  if (meldung === null) return false;
  zeigeMeldung(meldung, knopf);
  return true;
}

// The sample sheet's script and style are fetched when the sheet is first opened (and the service
// worker keeps them for offline use), so that the form's first visit does not carry them.
const stichprobenKnopf = document.getElementById('StichprobeOeffnen');
stichprobenKnopf.hidden = false;
// The sheet's style (the site's stil.css; the form's own is in the page). The frame waits for
// it, so that it never shows unstyled; one that does not arrive is asked for again next time.
let blattstil = null;
function ladeBlattstil() {
  blattstil ??= new Promise((fertig) => {
    const link = document.createElement('link');
    link.rel = 'stylesheet';
    link.href = 'stil.css';
    link.addEventListener('load', fertig);
    link.addEventListener('error', () => {
      link.remove();
      blattstil = null;
      fertig();
    });
    document.head.append(link);
  });
  return blattstil;
}
// Its frame opens as soon as its style is there; a script that does not arrive is said in it.
const stichprobe = document.getElementById('Stichprobe');
function oeffneStichprobe() {
  const blatt = import('./stichprobe.js');
  blatt.catch(() => {}); // answered below, once the frame is open
  ladeBlattstil()
    .then(() => {
      if (!stichprobe.open) {
        stichprobe.showModal();
        stichprobe.focus();
      }
      return blatt;
    })
    .then((modul) =>
      modul.oeffne(
        trennerDerSprache(),
        waehltAllesBeimBetreten,
        liste.selectedIndex === KeineArt ? '' : liste.value,
      ),
    )
    .catch((fehler) => {
      document
        .getElementById('StichprobeHinweis')
        .replaceChildren(document.getElementById('StichprobeFehlt').content.cloneNode(true));
      console.error(fehler);
    });
}
document.getElementById('StichprobeZu').addEventListener('click', () => stichprobe.close());
// Closed for print only, it opens again: the focus stays in it.
stichprobe.addEventListener('close', () => {
  if (!stichprobe.dataset.druck) stichprobenKnopf.focus();
});

function waehleFischart() {
  if (liste.selectedIndex !== KeineArt) seite.WaehleFischart(liste.value);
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

// At the start the page stays at its top, where the reading begins, though the caret is further
// down (at a large text size the first field is out of sight).
function setzeCaret(optionen) {
  if (!seite) return;
  felder.get(seite.Activate())?.focus(optionen);
}

function zeigeZustand() {
  const z = seite.Zustand();
  for (const [name, feld] of felder) {
    const wert = z.felder[name];
    if (feld.value !== wert.text) {
      feld.value = wert.text;
    }
    feld.hidden = !wert.sichtbar;
  }
  for (const el of fragezeichen) {
    el.hidden = !z.fragezeichen[el.id];
  }
  liste.selectedIndex = z.auswahl === null ? KeineArt : KeineArt + 1 + z.auswahl;

  // The core places the marker: +15 % at the left end of the scale, −15 % at the right; outside
  // the band an arrow at the end it lies beyond.
  if (z.lage) {
    marke.className = `marke ${z.lage.form}`;
    marke.style.setProperty('--anteil', String(z.lage.anteil));
    // A place that is no number comes as null: no marker then, rather than one in a wrong place.
    marke.hidden = z.lage.anteil === null;
    satz.textContent = z.lage.satz;
  } else {
    marke.hidden = true;
    satz.textContent = '';
  }
  passeAlleEin();
}

// The core's two files carry the hash of their contents in their names, and the page names the
// pair it was built with in its preloads: so a page never starts another build's core, even when
// a new version's service worker has taken over meanwhile.
// The marshalling module, preloaded beside the core, is imported with it rather than before this
// script runs, so that a module that does not arrive is a core that does not start, which the
// page then says.
async function starteKern() {
  const { ladeKern } = await import('./kern.js');
  const adresse = (auswahl) => document.querySelector(auswahl).href;
  const kern = await ladeKern(
    adresse('link[rel="modulepreload"][href^="taxelwert-"]'),
    adresse('link[rel="preload"][as="fetch"]'),
  );
  // The core's plain functions (Bindung.cpp).
  const neu = {
    SetzeTrenner: (trenner) => kern.rufe('SetzeTrenner', trenner),
    Load: () => kern.rufe('Load'),
    Activate: () => kern.text('Activate'),
    WaehleFischart: (name) => kern.rufe('WaehleFischart', name),
    LeereZeile: (zeile) => kern.rufe('LeereZeile', zeile),
    RechneZeile: (zeile) => kern.text('RechneZeile', zeile) || null,
    SetzeText: (name, inhalt) => kern.rufe('SetzeText', name, inhalt),
    Zustand: () => kern.json('Zustand'),
  };
  neu.SetzeTrenner(trennerDerSprache());
  neu.Load();
  return neu;
}

// What the user did meanwhile counts, in the order the desktop would have seen it: the typed
// texts, then the species (which writes its K into rows 2 and 3), then the buttons pressed.
function uebernimm(neu) {
  for (const [name, feld] of felder) {
    if (feld.value !== feld.defaultValue) neu.SetzeText(name, feld.value);
  }
  seite = neu;
  clearTimeout(wachhund);
  waehleFischart();
  zeigeZustand();
  const unberuehrt = document.activeElement === document.body || document.activeElement === null;
  if (unberuehrt) setzeCaret({ preventScroll: true });
  zeigeHinweis(null);
  for (const knopf of warteschlange.splice(0)) {
    if (fuehreAus(knopf)) break;
  }
  document.documentElement.dataset.bereit = '1';
}

// The core could not start (its files did not arrive, no WebAssembly, an error while starting):
// the page says so and what to do; the typed values stay where they are.
function scheitere(fehler) {
  seite = null;
  gescheitert = true;
  clearTimeout(wachhund);
  warteschlange.length = 0;
  zeigeHinweis('RechnerFehlt');
  document.documentElement.dataset.gescheitert = '1';
  console.error(fehler);
}

// A download that stalls (the signal gone mid-load) fails no request: after this long without
// the core the page says what it would say for a failure, and takes it back if the core comes.
const Geduld = 15000;
const wachhund = setTimeout(() => {
  ueberfaellig = true;
  zeigeHinweis('RechnerFehlt');
}, Geduld);

starteKern().then(uebernimm).catch(scheitere);

// The service worker fetches the files only the sample sheet needs, so that the sheet opens
// without signal too, once a visitor is likely to open it: the pointer on its button or the focus
// in it, the first result, or a sheet kept from an earlier visit; and only once the page has
// loaded and is idle, so that they never hold up the form's own files. (The button is in view
// from the start even on a phone, so its coming into view says nothing.) Not where the browser is
// asked to save data: there the sheet's files come when it is opened, and without signal it says
// that it could not be loaded.
const wennFrei = (f) => (window.requestIdleCallback ? requestIdleCallback(f) : setTimeout(f, 0));
const geladen = new Promise((fertig) => addEventListener('load', () => wennFrei(fertig)));
const mitDienst = 'serviceWorker' in navigator;
let blattGewollt = false;
const ladeSpaeter = () =>
  geladen
    .then(() => navigator.serviceWorker.ready)
    .then((r) => r.active?.postMessage('LadeSpaeter'));
function blattVorab() {
  if (blattGewollt || !mitDienst || navigator.connection?.saveData) return;
  blattGewollt = true;
  ladeSpaeter();
}
for (const ereignis of ['pointerenter', 'pointerdown', 'focus']) {
  stichprobenKnopf.addEventListener(ereignis, blattVorab);
}
try {
  if (localStorage.getItem('taxelwert-stichprobe') !== null) blattVorab();
} catch {
  // Storage refused: nothing kept, nothing to go by.
}

if (mitDienst) {
  // A new version takes over at once (sw.js); the page says so and offers to load it, so that
  // the old one never lingers without a word. The first worker taking over a page is none. A new
  // version's worker fetches the sheet's files too where this page has asked for them.
  let dienst = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    const vorher = dienst;
    dienst = navigator.serviceWorker.controller;
    if (blattGewollt) ladeSpaeter();
    if (!vorher) return;
    zeigeHinweis('NeueVersion');
    document.getElementById('NeuLaden').addEventListener('click', () => location.reload());
  });
  // Without it the page works as before, only not offline: a browser that refuses the worker
  // (storage off, a private window) costs nothing but a line in the console. Registered once the
  // page has loaded and is idle: on the first visit the worker's own downloads would otherwise
  // share the line with the core's.
  geladen
    .then(() => navigator.serviceWorker.register('sw.js'))
    .catch((fehler) => console.warn(fehler));
}
