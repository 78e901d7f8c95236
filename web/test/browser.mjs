// Chromium for the page tests and figures: Debian's, headless, with every background service
// that would call out to the network switched off (the machine's network is closed, and the
// page must not need it).
import puppeteer from 'puppeteer-core';

export const Chromium = process.env.CHROME_PATH ?? '/usr/bin/chromium';

export const Schalter = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  '--disable-default-apps',
  '--disable-extensions',
  // Root in a container has no user namespaces for the sandbox.
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

// The browser's language is what navigator.language reports and the page reads its decimal
// separator from; headless Chromium takes it from --accept-lang (not from --lang).
export function starteBrowser({ sprache = 'de-DE', weitere = [] } = {}) {
  return puppeteer.launch({
    executablePath: Chromium,
    headless: true,
    args: [...Schalter, `--accept-lang=${sprache}`, ...weitere],
  });
}
