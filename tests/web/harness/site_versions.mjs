// Two versions of the site, as a host has them when a release follows
// another: the built site as the older one, and a next version made from
// it the way a release changes it. Each file the page runs differs in its
// bytes and stays valid (a comment in the page, a line in the script, a
// custom section appended to the program, a private data block in the
// face), and the service worker is written anew, for the next version, by
// the generator the build uses. Both folders' files carry old dates, as an
// unpacked release's files carry the release's.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readdir, readFile, rm, utimes, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const PACKAGING = new URL('../../../packaging/web/', import.meta.url);
const WORKER_TEMPLATE = new URL('sw.js.in', PACKAGING).pathname;
const MAKE_WORKER = new URL('make-service-worker', PACKAGING).pathname;

const DAY = 24 * 3600 * 1000;
// A browser guesses a file without Cache-Control fresh for a tenth of its
// age: these dates keep both versions' files fresh in its cache for weeks.
const OLDER_AGE = 700 * DAY;
const NEXT_AGE = 350 * DAY;

// The site's release and cache name, as its service worker names them.
export async function workerCache(site) {
  const worker = await readFile(path.join(site, 'sw.js'), 'utf8');
  return worker.match(/const CACHE = '(kalmur-([\d.]+)-\w+)'/).slice(1);
}

function nextRelease(version) {
  const [major, minor, patch] = version.split('.').map(Number);
  return `${major}.${minor}.${patch + 1}`;
}

// The page marked with its release, and naming its program with a digest
// of another content, as a release's page names its own.
function withPageComment(page, release) {
  const digest = createHash('sha256').update(release).digest('hex').slice(0, 16);
  return page.replace('<head>\n', `<head>\n<!-- KALMUR ${release} -->\n`)
    .replace(/(<meta name="kalmur-program" content=")\w+/, `$1${digest}`);
}

function withScriptLine(script, release) {
  return `${script}\nvar kalmurRelease = '${release}';\n`;
}

// An unsigned LEB128 number, as WebAssembly writes sizes.
function leb128(number) {
  const bytes = [];
  do {
    bytes.push((number & 0x7f) | (number >= 0x80 ? 0x80 : 0));
    number >>>= 7;
  } while (number);
  return Buffer.from(bytes);
}

function withCustomSection(program, release) {
  const name = Buffer.from('kalmur.release');
  const content = Buffer.concat([leb128(name.length), name, Buffer.from(release)]);
  return Buffer.concat([program, Buffer.from([0]), leb128(content.length), content]);
}

// WOFF2's private data block: after the font's data, on a four-byte
// boundary, with its offset and length in the header and the file's
// length updated.
const WOFF2_LENGTH = 8;
const WOFF2_META_OFFSET = 28;
const WOFF2_PRIVATE_OFFSET = 40;
const WOFF2_PRIVATE_LENGTH = 44;

function withPrivateBlock(face, release) {
  if (face.readUInt32BE(WOFF2_META_OFFSET) || face.readUInt32BE(WOFF2_PRIVATE_OFFSET)) {
    throw new Error('the face has a metadata or private block already');
  }
  const start = Math.ceil(face.length / 4) * 4;
  const block = Buffer.alloc(Math.ceil(release.length / 4) * 4);
  block.write(release);
  const changed = Buffer.alloc(start + block.length);
  face.copy(changed);
  block.copy(changed, start);
  changed.writeUInt32BE(changed.length, WOFF2_LENGTH);
  changed.writeUInt32BE(start, WOFF2_PRIVATE_OFFSET);
  changed.writeUInt32BE(block.length, WOFF2_PRIVATE_LENGTH);
  return changed;
}

const CHANGES = {
  'index.html': (bytes, release) => Buffer.from(withPageComment(bytes.toString('utf8'), release)),
  'kalmur.js': (bytes, release) => Buffer.from(withScriptLine(bytes.toString('utf8'), release)),
  'kalmur.wasm': withCustomSection,
  'kalmur-gothic.woff2': withPrivateBlock,
};

async function dateFiles(folder, age) {
  const date = new Date(Date.now() - age);
  for (const name of await readdir(folder)) await utimes(path.join(folder, name), date, date);
}

async function makeNext(site, folder, release) {
  await cp(site, folder, { recursive: true });
  for (const [name, change] of Object.entries(CHANGES)) {
    const file = path.join(folder, name);
    const changed = change(await readFile(file), release);
    if (changed.equals(await readFile(file))) throw new Error(`${name} is unchanged`);
    await writeFile(file, changed);
  }
  await promisify(execFile)(MAKE_WORKER, [WORKER_TEMPLATE, folder, release]);
}

// { older, next, remove() }: each a site's folder, release and cache name.
export async function siteVersions(site) {
  const top = await mkdtemp(path.join(os.tmpdir(), 'kalmur-versions-'));
  const older = path.join(top, 'older');
  const next = path.join(top, 'next');
  await cp(site, older, { recursive: true });
  const [, release] = await workerCache(older);
  await makeNext(site, next, nextRelease(release));
  await dateFiles(older, OLDER_AGE);
  await dateFiles(next, NEXT_AGE);
  const described = async (folder) => {
    const [cache, version] = await workerCache(folder);
    return { folder, release: version, cache };
  };
  return { older: await described(older), next: await described(next),
           remove: () => rm(top, { recursive: true, force: true }) };
}
