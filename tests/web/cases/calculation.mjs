// Entry pairs typed into the page give the desktop's result lines, faults
// and notices, byte for byte: the lines of the amd64 build.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';

// The error box's text for each fault class the calculation raises.
const FAULTS = {
  '0 による浮動小数点数除算.': 'EZeroDivide',
  '浮動小数点数のオーバーフロー.': 'EOverflow',
  '不正な浮動小数点数演算命令.': 'EInvalidOp',
};

const NOTICE = 'the math-error notice, then ';

// [λ text, X text, outcome]
const PAIRS = [
  ['1', '1', 'P(x<X)=0.632121'],
  ['2', '3', 'P(x<X)=0.776870'],
  ['1000', '0.001', 'P(x<X)=0.000001'],
  ['1', '50', 'P(x<X)=1.000000'],
  ['10', '0', 'P(x<X)=0.000000'],
  ['', '', 'P(x<X)=0.000000'],
  ['0', '1', 'EZeroDivide'],
  ['', '1', 'EZeroDivide'],
  ['1', '+NAN', 'EInvalidOp'],
  ['+NAN', '-1', 'P(x<X)=0.000000'],
  ['-NAN', '1', 'P(x<X)=1.000000'],
  ['+NAN', '1', NOTICE + 'P(x<X)=-INF'],
  ['+INF', '+INF', 'EInvalidOp'],
  ['1', '1e999', 'P(x<X)=1.000000'],
  ['1e-300', '1e300', 'EOverflow'],
  ['-1', '1', 'P(x<X)=-1.718282'],
  ['-1', '1e-9', 'P(x<X)=-0.000000'],
  ['-1', '86', 'P(x<X)=-22352466037347149740000000000000000000.00'],
  ['-1', '90', 'P(x<X)=-1220403294317840834000000000000000000000'],
  ['-1', '136', 'P(x<X)=-1.158909542413885397000000000000000000000e+59'],
  ['-1', '800', NOTICE + 'P(x<X)=-INF'],
  ['1', '2e4932', 'EOverflow'],
  // λ < 0: twenty significant digits, from the 64-bit significand of t.
  ['-0.4', '19.001235893780827', 'P(x<X)=-426903529109510291400.000000'],
  ['-3.7', '12.5', 'P(x<X)=-28.323181'],
  // Texts read as far as they are numbers.
  [' 2.5kg', '1,5', 'P(x<X)=0.329680'],
  ['.5', '0x10', 'P(x<X)=0.000000'],
];

function described(outcome) {
  const [box] = outcome.boxes;
  if (box && box.caption === 'kalmur') return FAULTS[box.text] ?? `box: ${box.text}`;
  return (box ? NOTICE : '') + outcome.line;
}

export function register(context) {
  describe('calculation', { timeout: SUITE_TIMEOUT }, () => {
    it('gives the desktop\'s line, fault or notice for each pair typed', async () => {
      await withCalculator(context, async (calculator) => {
        const seen = [];
        const expected = [];
        for (const [lambda, x, outcome] of PAIRS) {
          seen.push([lambda, x, described(await calculator.execute(lambda, x))]);
          expected.push([lambda, x, outcome]);
        }
        assert.deepEqual(seen, expected);
      });
    });
  });
}
