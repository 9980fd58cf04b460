// The site served over HTTP on 127.0.0.1, as a static host serves it, on a
// port of its own; stopping it closes every connection, so that the page
// can be seen working without it. It notes the path of every file it sends.
// Options:
//   port     the port, to serve again at an address a browser has seen;
//   folder   the folder of the address the site is served from ('/tools/');
//   caching  'no-cache' (a test's host: every file asked for again), or
//            'ordinary' (a plain static host's: Last-Modified from the
//            file's date, answering If-Modified-Since, no Cache-Control, so
//            that a browser keeps the files as long as it guesses);
//   types    content types for some extensions instead of CONTENT_TYPES
//            ({'.wasm': 'application/octet-stream'}, as a host that does
//            not know WebAssembly sends it);
//   admit    admit(file), if given, is waited for before each file is
//            sent: false answers 404, as a host that lacks the file would.
// serve(site) serves another folder from then on, at the same address.
//   program  a folder whose kalmur.js and kalmur.wasm are sent in place of
//            the site's (a test program of build-web/page-tests).
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

export const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

const PROGRAM_FILES = ['/kalmur.js', '/kalmur.wasm'];

async function fileFor(site, folder, url, program) {
  const address = decodeURIComponent(new URL(url, 'http://site').pathname);
  if (!address.startsWith(folder)) return null;
  const name = address.slice(folder.length - 1).replace(/\/$/, '/index.html');
  if (program && PROGRAM_FILES.includes(name)) site = program;
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(site + path.sep)) return null;
  const info = await stat(file).catch(() => null);
  return info && info.isFile() ? { file, info } : null;
}

// HTTP dates have whole seconds.
function httpDate(time) {
  return new Date(Math.floor(time / 1000) * 1000).toUTCString();
}

const CACHING = {
  'no-cache': () => ({ headers: { 'Cache-Control': 'no-cache' }, unchanged: false }),
  ordinary: (request, info) => {
    const modified = httpDate(info.mtimeMs);
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    return { headers: { 'Last-Modified': modified }, unchanged: since >= Date.parse(modified) };
  },
};

export async function startSiteServer(site, { port = 0, folder = '/', caching = 'no-cache', types = {},
                                              admit = () => true, program } = {}) {
  let root = path.resolve(site);
  const programRoot = program && path.resolve(program);
  const contentTypes = { ...CONTENT_TYPES, ...types };
  const sent = [];
  const server = http.createServer(async (request, response) => {
    let found = await fileFor(root, folder, request.url, programRoot);
    if (found && !(await admit(path.relative(root, found.file)))) found = null;
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    const { file, info } = found;
    sent.push(path.relative(root, file));
    const { headers, unchanged } = CACHING[caching](request, info);
    if (unchanged) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream',
      ...headers,
    });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}${folder}`,
    port: server.address().port,
    sent,
    serve: (other) => { root = path.resolve(other); },
    stop: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
