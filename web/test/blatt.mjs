// What the sheet's tests and pictures do in the page, in any engine: a paste into a line's field
// as the browser delivers it, an event whose clipboardData holds the text. Run in the page (each
// function stands alone); true when the page took the paste over, so that the browser would
// insert nothing itself.
export function fuegeEinImBlatt(text, zeile = 0, spalte = 'Laenge') {
  const feld = document.querySelector(
    `#StichprobeFische .fisch[data-zeile="${zeile}"] input[data-spalte="${spalte}"]`,
  );
  feld.focus();
  const ereignis = new Event('paste', { bubbles: true, cancelable: true });
  Object.defineProperty(ereignis, 'clipboardData', { value: { getData: () => text } });
  feld.dispatchEvent(ereignis);
  return ereignis.defaultPrevented;
}
