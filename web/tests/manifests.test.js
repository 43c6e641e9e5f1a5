// The programs' manifests as node reads them (web/manifests.js, which the
// golden page test takes its cases from): every statement of a small
// manifest, nothing for a program without one, and a line that is no
// statement refused, naming the file and the line.
'use strict';

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { readManifest, readManifests, programNames } = require('../manifests.js');

const trees = [];
after(() => { for (const root of trees) fs.rmSync(root, { recursive: true, force: true }); });

// A folder holding programs.txt and each program's manifest (none for null).
function treeWith(manifests) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'manifests-'));
  trees.push(root);
  fs.writeFileSync(path.join(root, 'programs.txt'), `# The programs.\n${Object.keys(manifests).join('\n')}\n`);
  for (const [program, text] of Object.entries(manifests)) {
    if (text === null) continue;
    fs.mkdirSync(path.join(root, program));
    fs.writeFileSync(path.join(root, program, 'manifest.txt'), text);
  }
  return root;
}

test('every statement of a manifest, in its order; a program without one has none', () => {
  const root = treeWith({
    every: '# A comment, then a blank line.\n\nabout | a program; it does things\n' +
      'key | Flying | KeyW | W | forward\nkey | Program | Escape | Esc | quit\n' +
      'golden | every-first | 0\ngolden | every-walk | 47\npicture | every-walk | animation walking 10\n' +
      'note | A sentence after the keys.\n',
    bare: null,
  });
  assert.deepEqual(programNames(root), ['every', 'bare']);
  assert.deepEqual(readManifests(root), [
    {
      program: 'every',
      about: 'a program; it does things',
      keys: [
        { group: 'Flying', code: 'KeyW', label: 'W', action: 'forward' },
        { group: 'Program', code: 'Escape', label: 'Esc', action: 'quit' },
      ],
      goldens: [
        { timeline: 'every-first', frame: 0, timelineFile: 'every/timelines/every-first.tl', reference: 'every-first-0000.png' },
        { timeline: 'every-walk', frame: 47, timelineFile: 'every/timelines/every-walk.tl', reference: 'every-walk-0047.png' },
      ],
      pictures: [{ timeline: 'every-walk', picture: 'animation walking 10' }],
      notes: ['A sentence after the keys.'],
    },
    { program: 'bare', about: '', keys: [], goldens: [], pictures: [], notes: [] },
  ]);
});

test('a line that is no statement of a manifest is refused, naming the file and the line', () => {
  const cases = [['gold | broken-first | 0', 'an unknown statement'], ['golden | broken-first | 0 | 1', 'a field too many'],
    ['golden | broken-first | first', 'a frame that is no number']];
  for (const [line, what] of cases) {
    const root = treeWith({ broken: `about | broken\n${line}\n` });
    assert.throws(() => readManifest('broken', root),
      { message: `${path.join(root, 'broken', 'manifest.txt')}:2: not a statement of a manifest: ${line}` }, what);
  }
});
