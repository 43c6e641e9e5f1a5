// The whole `run.sh web` from a checkout whose path has a space and a letter
// outside ASCII: the libraries for wasm, the pages and their screenshots are
// made there, and the pages built there run. Builds everything from scratch
// in a copy of the repository's files, so it takes some minutes.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { startSession, openPage, expectCleanRun, grabCanvas, notBackground } = require('./browser.js');
const { serveFolder } = require('../serve.js');

const repoRoot = path.join(__dirname, '..', '..');
const programs = fs.readFileSync(path.join(repoRoot, 'programs.txt'), 'utf8').split('\n').filter((line) => /^[a-z]/.test(line));

// The repository's files as they are now, committed or not, without build trees.
function copyRepository(destination) {
  const listed = execFileSync('git', ['-C', repoRoot, 'ls-files', '-z', '--cached', '--others', '--exclude-standard'])
    .toString().split('\0').filter(Boolean);
  for (const file of listed) {
    const source = path.join(repoRoot, file);
    if (!fs.existsSync(source)) continue;
    fs.mkdirSync(path.dirname(path.join(destination, file)), { recursive: true });
    fs.copyFileSync(source, path.join(destination, file));
    fs.chmodSync(path.join(destination, file), fs.statSync(source).mode);
  }
}

let session;
let scratch;
before(async () => {
  session = await startSession();
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvara-path-'));
});
after(async () => {
  await session.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

test('run.sh web from "Kelvara checkout ü": it builds, takes each screenshot, and the pages run', { timeout: 40 * 60 * 1000 }, async () => {
  const checkout = path.join(scratch, 'Kelvara checkout ü');
  copyRepository(checkout);
  // Without a display run.sh web takes the screenshots itself; its build tree
  // is the copy's own.
  const env = { ...process.env };
  for (const name of ['DISPLAY', 'KELVARA_WEB_BUILD_DIR']) delete env[name];
  const run = spawnSync(path.join(checkout, 'scripts', 'run.sh'), ['web'], { cwd: checkout, env, encoding: 'utf8', maxBuffer: 64 << 20 });
  const said = `${run.stdout}\n${run.stderr}`;
  assert.equal(run.status, 0, `run.sh web failed:\n${said.slice(-4000)}`);

  const site = path.join(checkout, 'build-web', 'site');
  const server = await serveFolder(site);
  try {
    for (const program of programs) {
      const shot = path.join(checkout, 'build-web', 'screenshots', `${program}.png`);
      assert.ok(said.includes(`Screenshot: ${shot}`), `run.sh names ${shot}`);
      assert.ok(fs.statSync(shot).size > 10000, `${shot} holds a picture`);
      const { page, problems } = await openPage(session.browser, `http://127.0.0.1:${server.address().port}/${program}.html`, { frames: 5 });
      assert.equal(await page.$eval('#status', (s) => s.textContent), 'running');
      assert.ok((await grabCanvas(page)).region(notBackground).count > 20000, `${program} draws its scene`);
      await expectCleanRun(page, problems);
      await page.close();
    }
  } finally {
    server.close();
  }
});
