// Entry pairs typed into the page give the desktop's boxes and result
// lines, byte for byte: those of tests/data/entry_pairs.tsv.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';
import { entryPairs } from '../harness/entry_pairs.mjs';

// What the user met: the boxes' texts, then the line the page said, or,
// after a fault, the label's line, which must be the one it showed before.
async function outcome(calculator, lambda, x) {
  const before = await calculator.resultLine();
  const { boxes, line } = await calculator.execute(lambda, x);
  const after = await calculator.resultLine();
  return {
    boxes: boxes.map((box) => box.text),
    line: line ?? (after === before ? '' : `a new line after a fault: ${after}`),
  };
}

export function register(context) {
  describe('calculation', { timeout: SUITE_TIMEOUT }, () => {
    it('gives the desktop\'s boxes and line for each pair typed', async () => {
      await withCalculator(context, async (calculator) => {
        const seen = [];
        const expected = [];
        for (const { lambda, x, box, line, why } of entryPairs()) {
          seen.push({ lambda, x, why, ...await outcome(calculator, lambda, x) });
          expected.push({ lambda, x, why, boxes: box ? [box] : [], line });
        }
        assert.deepEqual(seen, expected);
      });
    });
  });
}
