// A static server for the site folder, for trials and for the page tests: the MIME types a
// browser insists on (.wasm as application/wasm, or streaming compilation fails), the headers a
// real host should send, and gzip when the browser asks for it, so sizes are measured as served.
// Usage: node server.mjs <site folder> [port] [host]; port 0 picks a free one.
import crypto from 'node:crypto';
import http from 'node:http';
import fs from 'node:fs/promises';
import path from 'node:path';
import zlib from 'node:zlib';

const Typen = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.gif': 'image/gif',
};

// The page's own Content-Security-Policy, from its meta tag (the build writes the hash of the
// form's style into it, so it changes with the style), and what only a header can say: no
// framing.
async function sicherheitskopf(ordner) {
  const html = await fs.readFile(path.join(ordner, 'index.html'), 'utf8').catch(() => '');
  const politik =
    html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)?.[1] ?? "default-src 'self'";
  return `${politik}; frame-ancestors 'none'`;
}

// ordner may be a function, so a test can put a new version of the site in place. The server's
// list "gesendet" holds every answer: path, status and bytes sent, headers included.
// server.halteZurueck(endung) holds back every request for a path with that ending until the
// handle it returns says freigeben() (answer them) or abbrechen() (drop the connection, as a
// lost signal does); the decision holds for later requests too, until the next call
// (halteZurueck(null) ends it). So any engine shows the page before its core is ready, or with
// a core that never arrives: WebKit's WebDriver has no request interception.
// With { rahmen: true } the server also answers /rahmen.html?breite=180&hoehe=370 with a page that
// shows the site in a frame of that size, and lets the site be framed by its own origin: WebKit's
// window goes no narrower than about 334 px, so its tests see a narrower page that way.
export function starte(ordner, port = 0, host = '127.0.0.1', { rahmen = false } = {}) {
  const wurzel = typeof ordner === 'function' ? ordner : () => ordner;
  const gesendet = [];
  const bytesBisher = new WeakMap();
  let halter = null;
  const server = http.createServer(async (anfrage, antwort) => {
    // A kept-alive connection carries several answers: each one's share is what the socket
    // wrote since the one before.
    const socket = anfrage.socket;
    antwort.on('finish', () => {
      const bisher = bytesBisher.get(socket) ?? 0;
      bytesBisher.set(socket, socket.bytesWritten);
      gesendet.push({ pfad: anfrage.url, status: antwort.statusCode, bytes: socket.bytesWritten - bisher });
    });
    const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
    if (halter && pfad.endsWith(halter.endung) && !(await halter.weiter())) {
      anfrage.socket.destroy();
      return;
    }
    if (rahmen && pfad === '/rahmen.html') {
      const groesse = new URL(anfrage.url, 'http://x').searchParams;
      const [breite, hoehe] = ['breite', 'hoehe'].map((n) => Number(groesse.get(n)));
      antwort.writeHead(200, { 'Content-Type': Typen['.html'] }).end(
        '<!doctype html><body style="margin:0"><iframe src="./" style="display:block;border:0;' +
          `width:${breite}px;height:${hoehe}px"></iframe>`,
      );
      return;
    }
    const name = pfad.endsWith('/') ? `${pfad}index.html` : pfad;
    const datei = path.join(wurzel(), path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
    let inhalt;
    try {
      inhalt = await fs.readFile(datei);
    } catch {
      antwort.writeHead(404, { 'Content-Type': 'text/plain' }).end('404');
      return;
    }
    // A validator, as every static server sends one: the service worker revalidates each file.
    const etag = `"${crypto.createHash('sha256').update(inhalt).digest('hex').slice(0, 20)}"`;
    if (anfrage.headers['if-none-match'] === etag) {
      antwort.writeHead(304, { ETag: etag }).end();
      return;
    }
    const kopf = {
      ETag: etag,
      'Content-Type': Typen[path.extname(datei)] ?? 'application/octet-stream',
      'Content-Security-Policy': await sicherheitskopf(wurzel()),
      'X-Content-Type-Options': 'nosniff',
      'Referrer-Policy': 'no-referrer',
      // The page and the service worker must be asked for again; the core's files, whose names
      // carry their hash, never change; everything else changes only with the service worker's
      // version.
      'Cache-Control': /-[0-9a-f]{16}\.(js|wasm)$/.test(datei)
        ? 'public, max-age=31536000, immutable'
        : /\.(html|js|webmanifest)$/.test(datei)
          ? 'no-cache'
          : 'public, max-age=3600',
    };
    if (/\bgzip\b/.test(anfrage.headers['accept-encoding'] ?? '')) {
      inhalt = zlib.gzipSync(inhalt, { level: 9 });
      kopf['Content-Encoding'] = 'gzip';
      kopf.Vary = 'Accept-Encoding';
    }
    kopf['Content-Length'] = inhalt.length;
    if (rahmen) {
      kopf['Content-Security-Policy'] = kopf['Content-Security-Policy'].replace("frame-ancestors 'none'", "frame-ancestors 'self'");
    }
    antwort.writeHead(200, kopf).end(anfrage.method === 'HEAD' ? undefined : inhalt);
  });
  server.gesendet = gesendet;
  server.halteZurueck = (endung) => {
    const wartende = [];
    let antwort = null;
    halter = endung && {
      endung,
      weiter: () => (antwort === null ? new Promise((r) => wartende.push(r)) : antwort),
    };
    const entscheide = (wie) => {
      antwort = wie;
      for (const r of wartende.splice(0)) r(wie);
    };
    return { freigeben: () => entscheide(true), abbrechen: () => entscheide(false) };
  };
  return new Promise((fertig) => {
    server.listen(port, host, () => fertig(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const ordner = path.resolve(process.argv[2] ?? '.');
  const server = await starte(ordner, Number(process.argv[3] ?? 8080), process.argv[4] ?? '127.0.0.1');
  const { address, port } = server.address();
  console.log(`http://${address}:${port}/  (${ordner})`);
}
