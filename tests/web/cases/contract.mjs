// The widget layer's table of cases (tests/contract/widget_contract.txt) in
// the page: its runner (tests/contract/page, built into contract/ beside the
// site) writes one line per case to the console, "ok" or "differs", and
// the line of the end. The system's scheme is dark, for the case of the
// window's colours.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';

import puppeteer from 'puppeteer-core';

import { SUITE_TIMEOUT } from '../harness/cases.mjs';

const TABLE = new URL('../../contract/widget_contract.txt', import.meta.url);

// The names of the cases the page has a part in, in the table's order.
function pageCases() {
  const lines = readFileSync(TABLE, 'utf8').split('\n');
  const columns = lines.find((line) => line.startsWith('# case |')).slice(1).split('|').map((c) => c.trim());
  const column = columns.indexOf('page');
  return lines.filter((line) => line.trim() && !line.startsWith('#'))
    .map((line) => line.split('|').map((cell) => cell.trim()))
    .filter((cells) => cells[column] !== '-')
    .map((cells) => cells[0]);
}

// A page in a dark system scheme: Chromium emulates one for the page;
// Firefox takes it as a preference, in a browser of its own.
async function darkPage(context) {
  if (context.browserInfo.options.browser !== 'firefox') {
    const page = await context.browser.newPage();
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    return { page, close: () => page.close() };
  }
  const { options } = context.browserInfo;
  const browser = await puppeteer.launch({
    ...options,
    extraPrefsFirefox: { ...options.extraPrefsFirefox, 'layout.css.prefers-color-scheme.content-override': 0 },
  });
  return { page: await browser.newPage(), close: () => browser.close() };
}

async function runTable(context, folder) {
  const server = await context.startServer(folder);
  const { page, close } = await darkPage(context);
  try {
    const lines = [];
    const errors = [];
    const ended = new Promise((resolve) => {
      page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
        if (message.text() === 'contract: end') resolve();
        else lines.push(message.text());
      });
    });
    page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
    await page.goto(server.url);
    await ended;
    return { lines: lines.filter((line) => line.includes(' | ')), errors };
  } finally {
    await close();
    await server.stop();
  }
}

export function register(context) {
  describe('the widget layer\'s table of cases', { timeout: SUITE_TIMEOUT }, () => {
    it('shows every case of the page\'s column as the table says', async () => {
      const folder = path.join(path.dirname(path.resolve(context.site)), 'contract');
      const { lines, errors } = await runTable(context, folder);
      assert.deepEqual(lines.map((line) => line.split(' | ')[1]), pageCases());
      assert.deepEqual(lines.filter((line) => !line.startsWith('ok | ')), []);
      assert.deepEqual(errors, []);
    });
  });
}
