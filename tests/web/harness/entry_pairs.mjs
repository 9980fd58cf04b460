// The entry pairs that the calculation's suite, the desktop's end-to-end
// suite and this one share: a header, then one pair a line, its fields
// between tabs; blank lines group them.
import { readFileSync } from 'node:fs';

const FILE = new URL('../../data/entry_pairs.tsv', import.meta.url);
const HEADER = ['λ', 'X', 'box', 'result line', 'why'];

// [{ lambda, x, box (empty: none), line (empty: the label keeps its line), why }]
export function entryPairs() {
  const [header, ...lines] = readFileSync(FILE, 'utf8').split('\n');
  if (header !== HEADER.join('\t')) throw new Error(`${FILE}: the header is not ${HEADER}`);
  return lines.filter((line) => line !== '').map((line) => {
    const [lambda, x, box, resultLine, why, ...rest] = line.split('\t');
    if (why === undefined || rest.length) throw new Error(`${FILE}: not five fields: ${line}`);
    return { lambda, x, box, line: resultLine, why };
  });
}
