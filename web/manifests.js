// manifests.js: every program's manifest (<program>/manifest.txt), read in
// node: one statement a line, fields parted by " | ", "#" lines and blank
// ones left out. For the page tests; the web build writes the pages' copy.
'use strict';

const fs = require('fs');
const path = require('path');

const repoRoot = path.join(__dirname, '..');

// The programs of programs.txt, in its order.
function programNames(root = repoRoot) {
  return fs.readFileSync(path.join(root, 'programs.txt'), 'utf8').split('\n').filter((line) => /^[a-z]/.test(line));
}

// { program, about, keys: [{ group, code, label, action }], goldens: [{ timeline, frame, timelineFile, reference }],
//   pictures: [{ timeline, picture }], notes: [text] } of one program; a line that is no
// statement of a manifest throws, naming it.
function readManifest(program, root = repoRoot) {
  const file = path.join(root, program, 'manifest.txt');
  const manifest = { program, about: '', keys: [], goldens: [], pictures: [], notes: [] };
  if (!fs.existsSync(file)) return manifest;
  fs.readFileSync(file, 'utf8').split('\n').forEach((line, index) => {
    if (line === '' || line.startsWith('#')) return;
    const [statement, ...fields] = line.split(' | ');
    if (statement === 'about' && fields.length === 1) {
      [manifest.about] = fields;
    } else if (statement === 'key' && fields.length === 4) {
      const [group, code, label, action] = fields;
      manifest.keys.push({ group, code, label, action });
    } else if (statement === 'golden' && fields.length === 2 && /^[0-9]+$/.test(fields[1])) {
      const [timeline, frame] = fields;
      manifest.goldens.push({
        timeline,
        frame: Number(frame),
        timelineFile: `${program}/timelines/${timeline}.tl`,
        reference: `${timeline}-${frame.padStart(4, '0')}.png`,
      });
    } else if (statement === 'picture' && fields.length === 2) {
      const [timeline, picture] = fields;
      manifest.pictures.push({ timeline, picture });
    } else if (statement === 'note' && fields.length === 1) {
      manifest.notes.push(fields[0]);
    } else {
      throw new Error(`${file}:${index + 1}: not a statement of a manifest: ${line}`);
    }
  });
  return manifest;
}

// The manifests of every program of programs.txt.
function readManifests(root = repoRoot) {
  return programNames(root).map((program) => readManifest(program, root));
}

module.exports = { programNames, readManifest, readManifests };
