// The site served over HTTP on 127.0.0.1, as a static host serves it, on a
// port of its own; stopping it closes every connection, so that the page
// can be seen working without it. It notes the path of every file it sends.
// `admit(file)`, if given, is waited for before each file is sent: false
// answers 404, as a host that lacks the file would. `program`, if given,
// is a folder whose kalmur.js and kalmur.wasm are sent in place of the
// site's (a test program of build-web/page-tests).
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

async function fileFor(site, url, program) {
  const name = decodeURIComponent(new URL(url, 'http://site').pathname).replace(/\/$/, '/index.html');
  if (program && PROGRAM_FILES.includes(name)) site = program;
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(site + path.sep)) return null;
  const info = await stat(file).catch(() => null);
  return info && info.isFile() ? file : null;
}

export async function startSiteServer(site, { port = 0, admit = () => true, program } = {}) {
  const root = path.resolve(site);
  const programRoot = program && path.resolve(program);
  const sent = [];
  const server = http.createServer(async (request, response) => {
    let file = await fileFor(root, request.url, programRoot);
    if (file && !(await admit(path.relative(root, file)))) file = null;
    if (file) sent.push(path.relative(root, file));
    if (!file) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': CONTENT_TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    sent,
    stop: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
