// The error box and the math-error notice: modal dialogs over the page,
// with the caption, text, icon and button of the desktop's boxes.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';

const ZERO_DIVIDE_BOX = {
  caption: 'kalmur',  // the title rule applied to the program's file, kalmur.wasm
  text: '0 による浮動小数点数除算.',
  stopIcon: true,
  buttons: ['OK'],
  focused: 'OK',
};

export function register(context) {
  describe('boxes', { timeout: SUITE_TIMEOUT }, () => {
    it('shows a fault in the error box and keeps the last line; the next pair computes', async () => {
      await withCalculator(context, async (calculator) => {
        await calculator.execute('2', '1');
        for (let time = 0; time < 2; ++time) {
          const outcome = await calculator.execute('', '1');
          assert.deepEqual(outcome.boxes, [ZERO_DIVIDE_BOX]);
          assert.equal(await calculator.resultLine(), 'P(x<X)=0.393469\n');
          assert.equal(await calculator.focusedControl(), 'Button2', 'the focus goes back');
        }
        assert.equal((await calculator.execute('2', '1')).line, 'P(x<X)=0.393469');
      });
    });

    it('takes no input behind an open box; a click on OK closes it', async () => {
      await withCalculator(context, async (calculator) => {
        const { page } = calculator;
        await calculator.fill('λ=', '0');
        await calculator.fill('X=', '1');
        await page.click('aria/EXCUTE');
        await page.waitForSelector('dialog[open]');
        // A click on EXCUTE behind it and keys aimed at the page change nothing.
        const behind = (await calculator.boxes()).Button2;
        await page.mouse.click(behind.left + 5, behind.top + 5);
        await calculator.press('Tab');
        await calculator.press('Tab');
        await page.keyboard.type('7');
        const box = await calculator.box();
        assert.equal(box.text, ZERO_DIVIDE_BOX.text);
        assert.equal(await page.$$eval('dialog', (boxes) => boxes.length), 1);
        assert.equal(await calculator.controlText('Edit1'), '0');
        assert.equal(await calculator.controlText('Edit2'), '1');
        await page.click('dialog[open] button');
        await page.waitForFunction(() => !document.querySelector('dialog'));
        assert.equal(await calculator.resultLine(), '');
      });
    });

    it('shows the math-error notice, then the line for minus infinity', async () => {
      await withCalculator(context, async (calculator) => {
        const outcome = await calculator.execute('-1', '800');
        assert.deepEqual(outcome.boxes, [{
          caption: 'kalmur.wasm', text: 'exp: OVERFLOW error', stopIcon: true, buttons: ['OK'],
          focused: 'OK',
        }]);
        assert.equal(outcome.line, 'P(x<X)=-INF');
        assert.equal(await calculator.resultLine(), 'P(x<X)=-INF\n');
      });
    });
  });
}
