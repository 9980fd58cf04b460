// "EXIT" in a tab: the controls go away, one line says the calculator has
// ended, and its link starts it again.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';

export function register(context) {
  describe('ending', { timeout: SUITE_TIMEOUT }, () => {
    it('ends on EXIT with a line and a link that starts the calculator again', async () => {
      await withCalculator(context, async (calculator) => {
        const { page } = calculator;
        await calculator.fill('λ=', '2');
        await page.click('aria/EXIT');
        const ended = await page.waitForSelector('.kalmur-ended');
        assert.equal(await ended.evaluate((e) => e.textContent), 'KALMUR は終了しました。もう一度起動する');
        assert.equal(await page.$$eval('input, button', (controls) => controls.length), 0);
        await Promise.all([page.waitForNavigation(), page.click('.kalmur-ended a')]);
        await calculator.waitUntilReady();
        assert.equal(await calculator.controlText('Edit1'), '');
      });
    });
  });
}
