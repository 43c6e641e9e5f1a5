// The page's scripts reach it in two pieces: page-loading.js written whole
// into each page's head, and the others as one file, kelvara-page.js, which
// the web build joins from the scripts of web/ and the two it writes: each
// whole, as it is now, under a line naming it, page-program.js last. A page
// asks for that file and no other of its own.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { webBuildDir, desktop, startSession, waitForFrames, expectCleanRun } = require('./browser.js');

const repoRoot = path.join(__dirname, '..', '..');
const banner = /\n\/\/ ---- (.+) ----\n/;
const writtenByTheBuild = / \(written by the web build\)$/;

// The joined file's parts: [its label, its text], in order.
function parts(script) {
  const pieces = script.split(banner);
  const result = [];
  for (let i = 1; i < pieces.length; i += 2) result.push([pieces[i], pieces[i + 1]]);
  return result;
}

// The file a label names: in the repository, or one the web build wrote.
function source(label) {
  if (writtenByTheBuild.test(label)) return path.join(webBuildDir, 'web', label.replace(writtenByTheBuild, ''));
  return path.join(repoRoot, label);
}

test('every page holds page-loading.js as it is now, in its head', () => {
  const loading = fs.readFileSync(path.join(repoRoot, 'web', 'page-loading.js'), 'utf8');
  for (const site of ['site', 'test-site']) {
    for (const file of fs.readdirSync(path.join(webBuildDir, site)).filter((name) => name.endsWith('.html'))) {
      const html = fs.readFileSync(path.join(webBuildDir, site, file), 'utf8');
      if (!html.includes('kelvara-page.js')) continue;  // the index, which runs no program
      const head = html.slice(0, html.indexOf('</head>'));
      const page = file.replace(/\.html$/, '');
      assert.ok(head.includes(`<script data-page="${page}">\n${loading}</script>`), `${site}/${file}`);
    }
  }
});

test('kelvara-page.js holds every other page script of web/ and of the build, each whole and as it is now', () => {
  const script = fs.readFileSync(path.join(webBuildDir, 'site', 'kelvara-page.js'), 'utf8');
  const joined = parts(script);
  const labels = joined.map(([label]) => label);
  assert.equal(labels.at(-1), 'web/page-program.js', 'page-program.js runs last');
  const expected = [
    ...fs.readdirSync(path.join(repoRoot, 'web')).filter((name) => /^page-.*\.js$/.test(name) && name !== 'page-loading.js')
      .map((name) => `web/${name}`),
    'page-facts.js (written by the web build)', 'page-programs.js (written by the web build)'];
  assert.deepEqual([...labels].sort(), expected.sort());
  for (const [label, text] of joined) {
    assert.ok(text === fs.readFileSync(source(label), 'utf8'), `${label} in kelvara-page.js differs from its source`);
  }
  assert.ok(fs.readFileSync(path.join(webBuildDir, 'test-site', 'kelvara-page.js'), 'utf8') === script,
    'test-site/kelvara-page.js is the same file');
});

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

test('a page asks the server for itself, its style, its one script and its program\'s files, and runs', async () => {
  const page = await session.browser.newPage();
  await page.setViewport(desktop);
  const asked = new Set();
  page.on('request', (request) => asked.add(new URL(request.url()).pathname.slice(1)));
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.goto(session.url('boxview'));
  await waitForFrames(page, 3);
  assert.deepEqual([...asked].sort(),
    ['boxview.data', 'boxview.html', 'boxview.js', 'boxview.wasm', 'kelvara-page.css', 'kelvara-page.js']);
  await expectCleanRun(page, problems);
  await page.close();
});
