// One case: a fresh page of the calculator in the suite's browser, closed
// afterwards; the page must have reported no error along the way.
import assert from 'node:assert/strict';

import { Calculator } from './calculator.mjs';

export async function withCalculator(context, use, url = context.url) {
  const calculator = await Calculator.open(context.browser, url);
  try {
    await use(calculator);
    assert.deepEqual(calculator.errors, [], 'the page reported errors');
  } finally {
    await calculator.close();
  }
}
