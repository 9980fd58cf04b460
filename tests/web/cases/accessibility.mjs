// The page as assistive technology reads it: the controls by the desktop's
// names, the box as an alert dialog, and no violation that axe-core finds.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { describe, it } from 'node:test';

import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

async function violations(page) {
  await page.addScriptTag({ path: AXE });
  return page.evaluate(async () => (await axe.run()).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
}

export function register(context) {
  describe('accessibility', { timeout: SUITE_TIMEOUT }, () => {
    it('names the boxes and buttons as the desktop does', async () => {
      await withCalculator(context, async (calculator) => {
        const { page } = calculator;
        const named = [];
        for (const [name, tag] of [['λ=', 'INPUT'], ['X=', 'INPUT'], ['EXCUTE', 'BUTTON'],
                                   ['EXIT', 'BUTTON']]) {
          const element = await page.waitForSelector(`aria/${name}`);
          named.push([name, await element.evaluate((e) => e.tagName)]);
        }
        assert.deepEqual(named, [['λ=', 'INPUT'], ['X=', 'INPUT'], ['EXCUTE', 'BUTTON'],
                                 ['EXIT', 'BUTTON']]);
        assert.equal(await page.title(), 'KALMUR');
        assert.equal(await page.$eval('main input', (box) => box.inputMode), 'decimal');
      });
    });

    it('has no violation axe-core finds, with a result line and with the error box', async () => {
      await withCalculator(context, async (calculator) => {
        await calculator.execute('2', '1');
        assert.deepEqual(await violations(calculator.page), []);
        await calculator.fill('λ=', '0');
        await calculator.page.click('aria/EXCUTE');
        await calculator.page.waitForSelector('aria/kalmur[role="alertdialog"]');
        assert.deepEqual(await violations(calculator.page), []);
        await calculator.dismissBox();
      });
    });
  });
}
