// What the page tells beyond its controls: a polite live region says each
// result line, also one the same as before; a right-click on the result
// line copies it; on a button it clicks nothing.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { SUITE_TIMEOUT, waitUntil, withCalculator } from '../harness/cases.mjs';

// Every line the live region says from now on, in window.said.
function listen(page) {
  return page.evaluate(() => {
    window.said = [];
    new MutationObserver((changes) => changes.forEach((change) => change.addedNodes
      .forEach((node) => window.said.push(node.textContent))))
      .observe(document.querySelector('.kalmur-news'), { childList: true });
  });
}

export function register(context) {
  describe('news', { timeout: SUITE_TIMEOUT }, () => {
    it('says every result line in a polite live region, also an unchanged one', async () => {
      await withCalculator(context, async (calculator) => {
        const { page } = calculator;
        const region = await page.$eval('.kalmur-news', (r) => [r.getAttribute('role'),
          r.getAttribute('aria-live'), r.textContent]);
        assert.deepEqual(region, ['status', 'polite', ''], 'there, and silent, from the start');
        await listen(page);
        await calculator.execute('2', '1');
        await calculator.execute('2', '1');
        await calculator.execute('1', '1');
        await calculator.execute('0', '1');
        assert.deepEqual(await page.evaluate(() => window.said),
                         ['P(x<X)=0.393469', 'P(x<X)=0.393469', 'P(x<X)=0.632121']);
      });
    });

    it('copies the result line without its line feed on a right-click', async () => {
      const origin = new URL(context.url).origin;
      const permissions = context.browserInfo.clipboardPermissions;
      if (permissions.length) {
        await context.browser.defaultBrowserContext().overridePermissions(origin, permissions);
      }
      await withCalculator(context, async (calculator) => {
        await calculator.execute('2', '3');
        const line = (await calculator.boxes()).Label5;
        await calculator.page.mouse.click(line.left + 10, line.top + 5, { button: 'right' });
        const copied = () => context.browserInfo.clipboardText(calculator.page);
        await waitUntil(async () => (await copied()) === 'P(x<X)=0.776870', 'the line copied');
      });
    });

    // The program takes clicks in turn: a right-click that clicked would
    // say its line before the left click's.
    it('clicks a button with the main mouse button only', async () => {
      await withCalculator(context, async (calculator) => {
        const { page } = calculator;
        const centre = (box) => [box.left + box.width / 2, box.top + box.height / 2];
        const execute = centre((await calculator.boxes()).Button2);
        await listen(page);
        await calculator.fill('λ=', '2');
        await calculator.fill('X=', '1');
        await page.mouse.click(...execute, { button: 'right' });
        await calculator.fill('X=', '3');
        await page.mouse.click(...execute);
        await calculator.waitForOutcome();
        assert.deepEqual(await page.evaluate(() => window.said), ['P(x<X)=0.776870']);
      });
    });
  });
}
