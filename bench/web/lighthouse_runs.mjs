// Lighthouse (npm, pinned in tests/web/package-lock.json) driving Debian's
// Chromium over a page, on a phone's profile (its screen, a slowed
// processor and network, simulated) or the desktop's: the scores and what
// its main thread left a person waiting for. Each run starts a browser of
// its own with nothing kept, as a first visit.
import { execFile } from 'node:child_process';
import { createRequire } from 'node:module';
import { promisify } from 'node:util';

const run = promisify(execFile);
const lighthouseCli = createRequire(new URL('../../tests/web/', import.meta.url))
  .resolve('lighthouse/cli/index.js');

export const PROFILES = {
  mobile: [],
  desktop: ['--preset=desktop'],
};

// Scores from 0 to 1; times in milliseconds, as Lighthouse simulates them
// on the profile's processor. Each with how it is shown.
const score = (value) => value.toFixed(2);
const time = (value) => `${Math.round(value)} ms`;
export const FIGURES = {
  performance: [score, (report) => report.categories.performance.score],
  accessibility: [score, (report) => report.categories.accessibility.score],
  'best practices': [score, (report) => report.categories['best-practices'].score],
  SEO: [score, (report) => report.categories.seo.score],
  'Total Blocking Time': [time, (report) => report.audits['total-blocking-time'].numericValue],
  'longest task': [time, (report) => Math.max(0, ...longTasks(report))],
  'tasks over 50 ms': [String, (report) => longTasks(report).length],
  'time to interactive': [time, (report) => report.audits.interactive.numericValue],
};

function longTasks(report) {
  return (report.audits['long-tasks'].details?.items ?? []).map((task) => task.duration);
}

// One run: FIGURES' values, by name.
export async function lighthouse(url, profile) {
  const { stdout } = await run(process.execPath, [
    lighthouseCli, url, ...PROFILES[profile], '--quiet', '--output=json', '--output-path=stdout',
    '--chrome-flags=--headless=new --no-sandbox',
  ], { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' }, maxBuffer: 64 << 20 });
  const report = JSON.parse(stdout);
  if (report.runtimeError) throw new Error(`Lighthouse on ${url}: ${report.runtimeError.message}`);
  return Object.fromEntries(Object.entries(FIGURES).map(([name, [, read]]) => [name, read(report)]));
}
