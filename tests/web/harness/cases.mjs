// One case: a fresh page of the calculator in the suite's browser, closed
// afterwards; the page must have reported no error along the way.
import assert from 'node:assert/strict';

import { setTimeout as sleep } from 'node:timers/promises';

import { Calculator } from './calculator.mjs';

// A suite that waits longer than this for the page has met a fault.
export const SUITE_TIMEOUT = 120_000;

export async function withCalculator(context, use, url = context.url) {
  const calculator = await Calculator.open(context.browser, url);
  try {
    await use(calculator);
    assert.deepEqual(await calculator.reportedErrors(), [], 'the page reported errors');
  } finally {
    await calculator.close();
  }
}

// Waits until `test()` holds, asking every 50 ms for at most `timeout` ms.
export async function waitUntil(test, what, timeout = 15000) {
  const end = Date.now() + timeout;
  while (!(await test())) {
    if (Date.now() >= end) throw new Error(`${what}: not within ${timeout} ms`);
    await sleep(50);
  }
}
