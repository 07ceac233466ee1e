// Writes sw.js into a build folder: the worker of apps/dreamguard/web/sw.js with the list of the
// build's files, their SHA-256 hashes and the build's id (a hash of that list) filled in.
//   node stamp-worker.mjs <build folder>
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const dir = process.argv[2];
if (!dir) {
  console.error('stamp-worker: name the build folder');
  process.exit(2);
}
const worker = 'sw.js';
const files = {};
(function walk(folder) {
  for (const entry of readdirSync(folder).sort()) {
    const path = join(folder, entry);
    if (statSync(path).isDirectory()) walk(path);
    else {
      const name = relative(dir, path).split(sep).join('/');
      if (name !== worker) files[name] = createHash('sha256').update(readFileSync(path)).digest('hex');
    }
  }
})(dir);
if (!files['index.html']) {
  console.error(`stamp-worker: ${dir} holds no index.html`);
  process.exit(1);
}
const id = createHash('sha256').update(JSON.stringify(files)).digest('hex').slice(0, 16);
const template = readFileSync(fileURLToPath(new URL('sw.js', import.meta.url)), 'utf8');
const slot = /^var kBuild = null;.*$/m;
if (!slot.test(template)) {
  console.error('stamp-worker: sw.js has no "var kBuild = null;" line to fill');
  process.exit(1);
}
writeFileSync(join(dir, worker), template.replace(slot, () => `var kBuild = ${JSON.stringify({ id, files })};`));
console.log(`stamp-worker: ${Object.keys(files).length} files, build ${id}`);
