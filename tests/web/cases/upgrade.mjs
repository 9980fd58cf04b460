// A release after the one a person has kept for offline use: served at the
// same address by a plain static host (files with old dates, no
// Cache-Control), it runs from the second load after it is served, whole —
// page, script, program and face of the one release, each kept byte for
// byte —, the older release's files are gone, and it opens and computes
// offline. The site lives in a folder of the address, as on most hosts.
// And the program sent under a type that is not WebAssembly's still starts.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, it } from 'node:test';

import { Calculator } from '../harness/calculator.mjs';
import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';
import { siteVersions } from '../harness/site_versions.mjs';

const FOLDER = '/tools/kalmur/';
// The browser checks for a new service worker in the background after a
// load; the new one then installs and takes over.
const UPDATE_TIMEOUT = 30_000;

function digest(bytes) {
  return createHash('sha256').update(bytes).digest('hex');
}

// Which release each file is, by its digest: a file the next release has
// unchanged counts as the next's.
async function releaseOfDigests(versions) {
  const releases = {};
  for (const { folder, release } of [versions.next, versions.older]) {
    for (const name of await readdir(folder)) {
      releases[digest(await readFile(path.join(folder, name)))] ??= release;
    }
  }
  return releases;
}

// Every file the page's origin keeps, by cache and file name (the page as
// index.html), each with its content's digest.
function keptDigests(page) {
  return page.evaluate(async () => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
    const kept = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      kept[name] = {};
      for (const request of await cache.keys()) {
        const body = await (await cache.match(request)).arrayBuffer();
        const file = new URL(request.url).pathname.split('/').pop() || 'index.html';
        kept[name][file] = hex(await crypto.subtle.digest('SHA-256', body));
      }
    }
    return kept;
  });
}

// { cache: { file: release } }
async function keptReleases(page, versions) {
  const releases = await releaseOfDigests(versions);
  const kept = await keptDigests(page);
  return Object.fromEntries(Object.entries(kept).map(([cache, files]) => [cache,
    Object.fromEntries(Object.entries(files).map(([file, sum]) => [file, releases[sum] ?? 'neither']))]));
}

async function everyFileOf(versions, version) {
  const files = (await readdir(version.folder)).filter((name) => name !== 'sw.js');
  return { [version.cache]: Object.fromEntries(files.sort().map((name) => [name, version.release])) };
}

// The release of the page and of the script running in it (the next
// release marks both), and whether the page's face loaded.
function running(page) {
  return page.evaluate(() => {
    const faces = Array.from(document.fonts, (face) => face.status);
    const mark = Array.from(document.head.childNodes).find((node) =>
      node.nodeType === Node.COMMENT_NODE && /^ KALMUR /.test(node.data));
    return {
      page: mark?.data.trim() ?? null,
      script: window.kalmurRelease ?? null,
      face: faces.includes('loaded') && !faces.includes('error'),
    };
  });
}

async function reload(calculator) {
  await calculator.page.reload();
  await calculator.waitUntilReady();
}

// True once the page's service worker is one that made `cache`, with no
// other installing or waiting.
function updated(page, cache) {
  return page.waitForFunction(async (name) => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && !registration.installing && !registration.waiting &&
           registration.active?.state === 'activated' && (await caches.has(name));
  }, { timeout: UPDATE_TIMEOUT, polling: 200 }, cache);
}

async function computes(calculator) {
  assert.equal((await calculator.execute('2', '1')).line, 'P(x<X)=0.393469');
}

export function register(context) {
  describe('upgrade', { timeout: SUITE_TIMEOUT }, () => {
    it('runs the next release whole from the second load, and offline after it', async () => {
      const versions = await siteVersions(context.site);
      const host = { folder: FOLDER, caching: 'ordinary' };
      let server = await context.startServer(versions.older.folder, host);
      const page = await context.browser.newPage();
      page.setDefaultTimeout(15000);
      const calculator = new Calculator(page);
      try {
        await page.goto(server.url);
        await calculator.waitUntilReady();
        await page.evaluate(() => navigator.serviceWorker.ready);
        await server.stop();
        await reload(calculator);
        await computes(calculator);

        server = await context.startServer(versions.next.folder, { ...host, port: server.port });
        await reload(calculator);
        await updated(page, versions.next.cache);
        await reload(calculator);
        const nextRelease = `KALMUR ${versions.next.release}`;
        assert.deepEqual(await keptReleases(page, versions), await everyFileOf(versions, versions.next));
        assert.deepEqual(await running(page), { page: nextRelease, script: versions.next.release, face: true });

        await server.stop();
        await reload(calculator);
        assert.deepEqual(await running(page), { page: nextRelease, script: versions.next.release, face: true });
        await computes(calculator);
        assert.deepEqual(await calculator.reportedErrors(), [], 'the page reported errors');
      } finally {
        await page.close();
        await server.stop();
        await versions.remove();
      }
    });

    it('starts with its program sent as application/octet-stream', async () => {
      const server = await context.startServer(context.site, {
        folder: FOLDER, types: { '.wasm': 'application/octet-stream' },
      });
      try {
        await withCalculator(context, computes, server.url);
      } finally {
        await server.stop();
      }
    });
  });
}
