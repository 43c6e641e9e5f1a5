// Every page of both sites has the program it names built beside it: the
// page tests' own entry builds the test pages too, which the program pages'
// build (./scripts/run.sh web) leaves out. Without them a test page only
// waits for frames that never come.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { webBuildDir } = require('./browser.js');

for (const site of ['site', 'test-site']) {
  test(`${site}: each page's program script and wasm are built`, () => {
    const folder = path.join(webBuildDir, site);
    const pages = fs.readdirSync(folder).filter((name) => name.endsWith('.html') && name !== 'index.html');
    assert.ok(pages.length > 0, `no pages in ${folder}`);
    const missing = pages.flatMap((page) => {
      const script = /data-script="([^"]+)\.js"/.exec(fs.readFileSync(path.join(folder, page), 'utf8'));
      if (!script) return [`${page} names no program script`];
      return [`${script[1]}.js`, `${script[1]}.wasm`].filter((file) => !fs.existsSync(path.join(folder, file)));
    });
    assert.deepEqual(missing, [], `missing beside the pages of ${folder}`);
  });
}
