// The page arrives with the window in it, before its program has loaded,
// laid out as the program lays it out: what a person types then is kept,
// EXCUTE pressed then is carried out once the program runs, exactly once,
// and the focus stays where it was put. A page whose program cannot be
// loaded says so in one line. Each case has a server of its own, which
// holds the program back or lacks it.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { Calculator } from '../harness/calculator.mjs';
import { SUITE_TIMEOUT } from '../harness/cases.mjs';

const PROGRAM = 'kalmur.wasm';

// Every line the live region says, from the page's DOMContentLoaded: the
// program, held back, says none before.
function recordSaid() {
  window.said = [];
  new MutationObserver((changes) => changes.forEach((change) => change.addedNodes
    .forEach((node) => window.said.push(node.textContent))))
    .observe(document.querySelector('.kalmur-news'), { childList: true });
}

async function withHeldProgram(context, use) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const server = await context.startServer(context.site, {
    admit: (file) => file !== PROGRAM || held.then(() => true),
  });
  const page = await context.browser.newPage();
  page.setDefaultTimeout(15000);
  const calculator = new Calculator(page);
  try {
    await page.goto(server.url, { waitUntil: 'domcontentloaded' });
    await page.evaluate(recordSaid);
    await use(calculator, release);
    assert.deepEqual(await calculator.reportedErrors(), [], 'the page reported errors');
  } finally {
    release();
    await page.close();
    await server.stop();
  }
}

function busy(page) {
  return page.$eval('main', (form) => form.getAttribute('aria-busy'));
}

// Every control's box; a label's width is its text's, which the program
// rounds up to a whole pixel, so only its corner and height.
async function placesOf(calculator) {
  const boxes = await calculator.boxes();
  return Object.fromEntries(Object.entries(boxes).map(([name, box]) => [name,
    name.startsWith('Label') ? { left: box.left, top: box.top, height: box.height } : box]));
}

export function register(context) {
  describe('start', { timeout: SUITE_TIMEOUT }, () => {
    it('keeps what is typed before the program runs and carries out EXCUTE pressed then, once',
      async () => {
        await withHeldProgram(context, async (calculator, release) => {
          const { page } = calculator;
          await page.waitForFunction(() => document.activeElement?.matches('main input'));
          assert.equal(await busy(page), 'true', 'the program is held back');
          await page.keyboard.type('2');
          await calculator.press('Tab');
          await page.keyboard.type('1');
          await calculator.press('Tab');
          await calculator.press('Enter');
          assert.equal(await busy(page), 'true', 'still held back');
          assert.equal(await calculator.resultLine(), '');

          release();
          await page.waitForFunction(() => !document.querySelector('main[aria-busy]'));
          await page.waitForFunction(() => window.said.length > 0);
          assert.deepEqual(
            [await calculator.controlText('Edit1'), await calculator.controlText('Edit2'),
             await calculator.focusedControl(), await calculator.resultLine()],
            ['2', '1', 'Button2', 'P(x<X)=0.393469\n']);
          // A second click from the one press would be said before this line.
          await calculator.execute('1', '1');
          assert.deepEqual(await page.evaluate(() => window.said),
                           ['P(x<X)=0.393469', 'P(x<X)=0.632121']);
        });
      });

    it('keeps every key typed while the program takes the window over', async () => {
      await withHeldProgram(context, async (calculator, release) => {
        const { page } = calculator;
        await page.waitForFunction(() => document.activeElement?.matches('main input'));
        release();
        // Each key is handled by the page before the next is sent: keys
        // fall between the steps of the program's start.
        await page.keyboard.type('2.000000000000');
        await calculator.waitUntilReady();
        await calculator.press('Tab');
        await page.keyboard.type('1');
        await calculator.press('Tab');
        await calculator.press('Enter');
        await page.waitForFunction(() => window.said.length > 0);
        assert.deepEqual([await calculator.controlText('Edit1'), await page.evaluate(() => window.said)],
                         ['2.000000000000', ['P(x<X)=0.393469']]);
      });
    });

    it('arrives with every control where the program puts it', async () => {
      await withHeldProgram(context, async (calculator, release) => {
        const { page } = calculator;
        await page.waitForFunction(() => document.fonts.check('bold 12px "ＭＳ Ｐゴシック"'));
        const arrived = await placesOf(calculator);
        release();
        await calculator.waitUntilReady();
        assert.deepEqual(arrived, await placesOf(calculator));
      });
    });

    it('says in one line that the calculator cannot start when its program is missing', async () => {
      const server = await context.startServer(context.site, { admit: (file) => file !== PROGRAM });
      const page = await context.browser.newPage();
      try {
        await page.goto(server.url);
        const line = await page.waitForSelector('[role="alert"]');
        assert.equal(await line.evaluate((e) => e.textContent),
                     'KALMUR を起動できませんでした。もう一度読み込む');
        assert.equal(await page.$$eval('input, button', (controls) => controls.length), 0);
      } finally {
        await page.close();
        await server.stop();
      }
    });
  });
}
