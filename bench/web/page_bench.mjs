// The calculator's site: what its first visit transfers, compressed as a
// static host sends it (gzip), and how soon the λ box takes input after
// navigation starts, against a bare page with the same ten controls and no
// program, in one headless Chromium run (medians, runs interleaved); and
// how soon the calculator's program has taken its window over (the page
// arrives with the window, busy until then); then Lighthouse's figures for
// both pages on a phone's profile and the desktop's (runs interleaved,
// medians): how long the main thread keeps a person waiting.
//   node bench/web/page_bench.mjs SITE_DIR
// LIGHTHOUSE_RUNS=N sets how many runs of each page and profile (5).
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { cp, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { BROWSERS } from '../../tests/web/harness/browsers.mjs';
import { startSiteServer } from '../../tests/web/harness/site_server.mjs';
import { FIGURES, PROFILES, lighthouse } from './lighthouse_runs.mjs';

const RUNS = 21;
const TRANSFER_LIMIT = 250 * 1024;
const START_LIMIT = 1.5;
const LIGHTHOUSE_RUNS = Number(process.env.LIGHTHOUSE_RUNS ?? 5);
// Sent as they are: already compressed.
const STORED = new Set(['.woff2', '.png']);
// A common static host's setting.
const GZIP_LEVEL = 6;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function sentSize(site, file) {
  const bytes = await readFile(path.join(site, file));
  return STORED.has(path.extname(file)) ? bytes.length : gzipSync(bytes, { level: GZIP_LEVEL }).length;
}

// A static server in a process of its own, as a host's would be, so that
// it does not wait on the browser's driver: Python's, on a free port.
async function startStaticServer(site) {
  const server = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1',
                                            '--directory', site, '0'],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  let said = '';
  while (!/port (\d+)/.test(said)) said += (await once(server.stdout, 'data'))[0];
  server.stdout.resume();
  return {
    url: `http://127.0.0.1:${said.match(/port (\d+)/)[1]}/`,
    stop: async () => {
      server.kill();
      await once(server, 'exit');
    },
  };
}

// The first visit: the page and everything the service worker keeps.
async function firstVisit(browser, site) {
  const server = await startSiteServer(site);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForSelector('aria/λ=');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const files = [...new Set(server.sent)].sort();
    const sizes = await Promise.all(files.map((file) => sentSize(site, file)));
    return files.map((file, i) => [file, sizes[i]]);
  } finally {
    await context.close();
    await server.stop();
  }
}

// Milliseconds from navigation start to the λ box having the focus, and
// to the window no longer being busy (0 for a page that never is), in a
// fresh context (nothing cached), and again on a second visit (the
// calculator's from its service worker).
async function startTimes(browser, url, keptOffline) {
  const context = await browser.createBrowserContext();
  try {
    const times = [];
    for (let visit = 0; visit < 2; ++visit) {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(() => {
        document.addEventListener('focusin', (event) => {
          if (event.target.matches('input') && !window.inputReady) window.inputReady = performance.now();
        }, true);
        document.addEventListener('DOMContentLoaded', () => {
          const form = document.querySelector('main[aria-busy]');
          if (!form) return;
          new MutationObserver((_, observer) => {
            if (form.hasAttribute('aria-busy')) return;
            window.windowTakenOver = performance.now();
            observer.disconnect();
          }).observe(form, { attributes: true });
        });
      });
      await page.goto(url);
      await page.waitForFunction(() => window.inputReady && !document.querySelector('main[aria-busy]'));
      times.push(await page.evaluate(() => [window.inputReady, window.windowTakenOver ?? 0]));
      if (keptOffline) await page.evaluate(() => navigator.serviceWorker.ready);
      await page.close();
    }
    return times;
  } finally {
    await context.close();
  }
}

// Each page on each profile, LIGHTHOUSE_RUNS times, interleaved so that
// both pages meet the same load; each figure's median, as Lighthouse
// simulates the profile's processor and network.
async function lighthouseFigures(calculatorUrl, bareUrl) {
  const pages = [['calculator', calculatorUrl], ['bare page', bareUrl]];
  const runs = {};
  for (let run = 0; run < LIGHTHOUSE_RUNS; ++run) {
    for (const profile of Object.keys(PROFILES)) {
      for (const [name, url] of pages) {
        (runs[`${profile} ${name}`] ??= []).push(await lighthouse(url, profile));
      }
    }
  }
  console.log(`Lighthouse, its simulated phone and desktop, median of ${LIGHTHOUSE_RUNS}:`);
  for (const [key, figures] of Object.entries(runs)) {
    const medians = Object.entries(FIGURES).map(([name, [shown]]) =>
      `${name} ${shown(median(figures.map((figure) => figure[name])))}`);
    console.log(`  ${key.padEnd(20)} ${medians.join(', ')}`);
  }
}

async function main(site) {
  const bareSite = await mkdtemp(path.join(tmpdir(), 'kalmur-bare-'));
  await cp(new URL('bare.html', import.meta.url), path.join(bareSite, 'index.html'));
  const browser = await BROWSERS[0].launch();
  const calculator = await startStaticServer(site);
  const bare = await startStaticServer(bareSite);
  try {
    const transfers = await firstVisit(browser, site);
    const total = transfers.reduce((sum, [, size]) => sum + size, 0);
    console.log(`First visit, gzip level ${GZIP_LEVEL} where a host compresses:`);
    for (const [file, size] of transfers) console.log(`  ${file.padEnd(40)} ${String(size).padStart(7)} B`);
    console.log(`  ${'total'.padEnd(40)} ${String(total).padStart(7)} B ` +
                `(${(total / 1024).toFixed(1)} KB; goal at most ${TRANSFER_LIMIT / 1024} KB)`);

    const runs = { calculator: [[], []], bare: [[], []] };
    const takenOver = [[], []];
    for (let run = 0; run < RUNS; ++run) {
      for (const [name, server] of [['calculator', calculator], ['bare', bare]]) {
        const visits = await startTimes(browser, server.url, name === 'calculator');
        visits.forEach(([input, program], visit) => {
          runs[name][visit].push(input);
          if (name === 'calculator') takenOver[visit].push(program);
        });
      }
    }
    console.log(`Navigation start to the λ box taking input, Chromium, median of ${RUNS}:`);
    for (const [visit, label] of [[0, 'first visit'], [1, 'second visit']]) {
      const ours = median(runs.calculator[visit]);
      const yardstick = median(runs.bare[visit]);
      console.log(`  ${label.padEnd(13)} calculator ${ours.toFixed(1)} ms, bare page ` +
                  `${yardstick.toFixed(1)} ms: ${(ours / yardstick).toFixed(2)}x ` +
                  `(goal at most ${START_LIMIT}x); its program running at ` +
                  `${median(takenOver[visit]).toFixed(1)} ms`);
    }
    await browser.close();
    await lighthouseFigures(calculator.url, bare.url);
  } finally {
    if (browser.connected) await browser.close();
    await calculator.stop();
    await bare.stop();
    await rm(bareSite, { recursive: true });
  }
}

await main(process.argv[2] ?? 'build-web/site');
