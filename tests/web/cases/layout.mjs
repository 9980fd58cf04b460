// Every control stands at the form definition's place, fitted to the face
// the page draws with, at each screen density; labels are sized to their
// text, boxes and buttons lie above the labels, and later labels above
// earlier ones.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';

import { CONTROLS } from '../harness/calculator.mjs';
import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';

const FORM = new URL('../../../ui/main_window.form', import.meta.url);

// The layout is made for a face whose "0" is 12 pixels high; the site's
// face (IPAPGothic's glyphs) is 13 high at the window's 12 pixels: ascent
// 11 and descent 2, rounded up as the desktop's font engines round them.
const STORED_TEXT_HEIGHT = 12;
const MEASURED_TEXT_HEIGHT = 13;
const EDIT_BORDERS = 8;

const DENSITIES = [1, 1.5, 2];

// The controls' stored places: { Name: {Left, Top, Width, Height} }.
function storedPlaces() {
  const places = {};
  let current = null;
  for (const line of readFileSync(FORM, 'utf8').split('\n')) {
    const control = line.match(/^\[(\w+): (\w+)\]/);
    if (control) current = control[2] === 'TForm1' ? null : (places[control[1]] = {});
    const property = line.match(/^\s+(Left|Top|Width|Height): (\d+)/);
    if (current && property) current[property[1]] = Number(property[2]);
  }
  return places;
}

// number * numerator / denominator, rounded half away from zero.
function mulDiv(number, numerator, denominator) {
  return Math.sign(number) * Math.round(Math.abs(number) * numerator / denominator);
}

function fitted({ Left, Top, Width, Height }) {
  const scale = (edge) => mulDiv(edge, MEASURED_TEXT_HEIGHT, STORED_TEXT_HEIGHT);
  return { left: scale(Left), top: scale(Top), width: scale(Left + Width) - scale(Left),
           height: scale(Top + Height) - scale(Top) };
}

function expectedBoxes() {
  return Object.fromEntries(Object.entries(storedPlaces()).map(([name, place]) => {
    const box = fitted(place);
    if (name.startsWith('Edit')) box.height = MEASURED_TEXT_HEIGHT + EDIT_BORDERS;
    return [name, box];
  }));
}

// Labels size themselves to their text: only their corner is stored.
function seenBoxes(boxes) {
  return Object.fromEntries(Object.entries(boxes).map(([name, box]) => [name,
    name.startsWith('Label') ? { left: box.left, top: box.top } : box]));
}

function expectedSeen() {
  return seenBoxes(expectedBoxes());
}

export function register(context) {
  describe('layout', { timeout: SUITE_TIMEOUT }, () => {
    it('places every control where the form says, fitted to the face, at each density', async (t) => {
      const densities = context.browserInfo.densities ?? DENSITIES;
      if (densities.length < DENSITIES.length) {
        t.diagnostic(`${context.browserInfo.name}: at density ${densities.join(', ')} only, its driver sets no other`);
      }
      await withCalculator(context, async (calculator) => {
        for (const density of densities) {
          await calculator.page.setViewport({ width: 400, height: 300, deviceScaleFactor: density });
          assert.deepEqual(seenBoxes(await calculator.boxes()), expectedSeen(), `at ${density}`);
        }
      });
    });

    it('sizes each label to its text, the empty ones to one blank', async () => {
      await withCalculator(context, async (calculator) => {
        await calculator.execute('2', '1');
        const fits = await calculator.page.$$eval('main > div', (labels) => labels.map((label) => {
          const range = document.createRange();
          range.selectNodeContents(label);
          const text = range.getBoundingClientRect();
          const box = label.getBoundingClientRect();
          return { text: label.textContent, slack: box.width - text.width,
                   lineHeight: parseFloat(getComputedStyle(label).lineHeight), height: box.height };
        }));
        for (const fit of fits) {
          if (fit.text === '') {
            assert.ok(fit.slack > 0, 'an empty label keeps the width of a blank');
          } else {
            assert.ok(fit.slack >= 0 && fit.slack < 1, `${fit.text}: ${fit.slack}`);
          }
          assert.equal(fit.height, fit.lineHeight, `${fit.text} takes one line`);
        }
      });
    });

    it('puts boxes and buttons above the labels, and the exponent over the title', async () => {
      await withCalculator(context, async (calculator) => {
        const boxes = await calculator.boxes();
        // Edit1 covers the right edge of "λ=", Label4 the end of the title line.
        const overlaps = [['Edit1', 'Label2'], ['Edit2', 'Label3'], ['Label4', 'Label1']];
        for (const [above, below] of overlaps) {
          const a = boxes[above];
          const b = boxes[below];
          const x = Math.max(a.left, b.left) + 1;
          const y = Math.max(a.top, b.top) + 1;
          assert.ok(x < b.left + b.width && y < b.top + b.height, `${above} overlaps ${below}`);
          const topmost = await calculator.page.evaluate((controls, px, py) => {
            const element = document.elementFromPoint(px, py);
            return Array.from(document.querySelectorAll(controls)).indexOf(element);
          }, CONTROLS, x, y);
          assert.equal(topmost, Object.keys(boxes).indexOf(above), `${above} over ${below}`);
        }
      });
    });
  });
}
