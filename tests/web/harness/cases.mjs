// One case: a fresh page of the calculator in the suite's browser, closed
// afterwards; the page must have reported no error along the way.
import assert from 'node:assert/strict';

import { Calculator } from './calculator.mjs';

// A suite that waits longer than this for the page has met a fault.
export const SUITE_TIMEOUT = 120_000;

export async function withCalculator(context, use, url = context.url) {
  const calculator = await Calculator.open(context.browser, url);
  try {
    await use(calculator);
    assert.deepEqual(calculator.errors, [], 'the page reported errors');
  } finally {
    await calculator.close();
  }
}
