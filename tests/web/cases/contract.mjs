// The widget layer's table of cases in the page: its runner
// (tests/contract/page, built into contract/ beside the site) writes one
// line per case, "ok" or "differs", and the line of the end, which the page
// keeps with the errors on the way (contractOutput) for every browser to
// read. The system's scheme is dark, for the case of the window's colours.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';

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

async function runTable(context, folder) {
  const server = await context.startServer(folder);
  const { page, close } = await context.browserInfo.darkPage(context.browser);
  try {
    await page.goto(server.url);
    // A runner that fails ends with an error, not with its last line.
    await page.waitForFunction(() => contractOutput.ended || contractOutput.errors.length);
    return await page.evaluate(() => contractOutput);
  } finally {
    await close();
    await server.stop();
  }
}

export function register(context) {
  describe('the widget layer\'s table of cases', { timeout: SUITE_TIMEOUT }, () => {
    it('shows every case of the page\'s column as the table says', async () => {
      const folder = path.join(path.dirname(path.resolve(context.site)), 'contract');
      const { lines: written, errors } = await runTable(context, folder);
      const lines = written.filter((line) => line.includes(' | '));
      assert.deepEqual(errors, []);
      assert.deepEqual(lines.map((line) => line.split(' | ')[1]), pageCases());
      assert.deepEqual(lines.filter((line) => !line.startsWith('ok | ')), []);
    });
  });
}
