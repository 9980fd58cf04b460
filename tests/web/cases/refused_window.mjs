// A start where the page refuses the main window's element: the program of
// build-web/page-tests/refused-window (kalmur linked with
// tests/support/web/refused_window.cpp) served in place of the site's. One
// error box says so; after OK one line says the calculator could not
// start, in the window's place; no script error on the way.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, it } from 'node:test';

import { Calculator } from '../harness/calculator.mjs';
import { SUITE_TIMEOUT } from '../harness/cases.mjs';

export function register(context) {
  describe('refused main window', { timeout: SUITE_TIMEOUT }, () => {
    it('shows the refusal in one error box, then that the calculator could not start', async () => {
      const program = path.join(context.pageTests, 'refused-window');
      const server = await context.startServer(context.site, { program });
      const calculator = new Calculator(await context.browser.newPage());
      const { page } = calculator;
      try {
        await page.goto(server.url);
        await page.waitForSelector('dialog[open]');
        assert.deepEqual(await calculator.box(), {
          caption: 'kalmur', text: 'OS 機能呼び出しの失敗.', stopIcon: true, buttons: ['OK'],
          focused: 'OK',
        });
        await calculator.dismissBox();
        const line = await page.waitForSelector('.kalmur-failed');
        assert.equal(await line.evaluate((e) => e.textContent),
                     'KALMUR を起動できませんでした。もう一度読み込む');
        assert.equal(await page.$$eval('input, button', (controls) => controls.length), 0);
        assert.deepEqual(calculator.errors, [], 'the page reported errors');
      } finally {
        await calculator.close();
        await server.stop();
      }
    });
  });
}
