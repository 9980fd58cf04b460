// The keyboard as on the desktop: the focus starts in the λ box, Tab and
// Shift+Tab follow the tab order, arrow keys on a button move along it,
// Enter clicks only a focused button, Escape nothing; a box selects its
// text when the keyboard brings the focus, not when a click does.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';

// [key, modifier, the control that has the focus after it]
const FOCUS_STEPS = [
  ['Tab', null, 'Edit2'],
  ['Tab', null, 'Button2'],
  ['Tab', null, 'Button1'],
  ['Tab', null, 'Edit1'],
  ['Tab', 'Shift', 'Button1'],
  ['Tab', 'Shift', 'Button2'],
  ['ArrowRight', null, 'Button1'],
  ['ArrowDown', null, 'Edit1'],
  ['Tab', 'Shift', 'Button1'],
  ['ArrowLeft', null, 'Button2'],
  ['ArrowUp', null, 'Edit2'],
];

function selection(page) {
  return page.evaluate(() => {
    const box = document.activeElement;
    return [box.selectionStart, box.selectionEnd];
  });
}

export function register(context) {
  describe('keyboard', { timeout: SUITE_TIMEOUT }, () => {
    it('starts in the λ box and moves the focus in the tab order', async () => {
      await withCalculator(context, async (calculator) => {
        assert.equal(await calculator.focusedControl(), 'Edit1');
        assert.equal(await calculator.controlText('Edit1'), '');
        const seen = [];
        for (const [key, modifier] of FOCUS_STEPS) {
          await calculator.press(key, modifier);
          seen.push([key, modifier, await calculator.focusedControl()]);
        }
        assert.deepEqual(seen, FOCUS_STEPS);
      });
    });

    it('computes nothing on Enter in a box or on Escape; Enter on a button clicks it', async () => {
      await withCalculator(context, async (calculator) => {
        const { page } = calculator;
        await page.keyboard.type('2');
        await calculator.press('Enter');
        await calculator.press('Tab');
        await page.keyboard.type('1');
        await calculator.press('Enter');
        await calculator.press('Escape');
        await calculator.press('Tab');
        await calculator.press('Escape');
        await calculator.press('Enter', 'Shift');
        assert.equal(await calculator.resultLine(), '');
        await calculator.markAnnouncements();
        await calculator.press('Enter');
        assert.equal((await calculator.waitForOutcome()).line, 'P(x<X)=0.393469');
      });
    });

    it('selects a box\'s text when Tab brings the focus, not when a click does', async () => {
      await withCalculator(context, async (calculator) => {
        const { page } = calculator;
        await page.keyboard.type('12.5');
        await calculator.press('Tab');
        await calculator.press('Tab', 'Shift');
        assert.deepEqual(await selection(page), [0, 4]);
        await calculator.press('Tab');
        const box = (await calculator.boxes()).Edit1;
        await page.mouse.click(box.left + 4, box.top + box.height / 2);
        const [start, end] = await selection(page);
        assert.equal(start, end, 'a click places the caret');
        assert.equal(await calculator.focusedControl(), 'Edit1');
      });
    });

    it('shows the boxes\' text flush right', async () => {
      await withCalculator(context, async (calculator) => {
        const alignments = await calculator.page.$$eval('main input',
          (boxes) => boxes.map((box) => getComputedStyle(box).textAlign));
        assert.deepEqual(alignments, ['right', 'right']);
      });
    });
  });
}
