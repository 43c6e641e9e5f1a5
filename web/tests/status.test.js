// The status line says what the program does: when it cannot start or stops,
// why, and never "Loading…" or "running" then; the frames counted are the
// frames shown.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { webBuildDir, startSession, openPage, waitForFrames } = require('./browser.js');
const { serveFolder } = require('../serve.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

const statusOf = (page) => page.$eval('#status', (s) => s.textContent);
const framesOf = (page) => page.evaluate(() => window.kelvara.framesShown);
// Resolves after the browser has had the given number of animation frames.
const animationFrames = (page, count) => page.evaluate((n) => new Promise((resolve) => {
  let left = n;
  const tick = () => (--left > 0 ? requestAnimationFrame(tick) : resolve());
  requestAnimationFrame(tick);
}), count);

// status: the whole line, or a pattern it matches.
async function expectStopped(page, status) {
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('stopped: '), { timeout: 30000 });
  const framesThen = await framesOf(page);
  await animationFrames(page, 10);
  if (status instanceof RegExp) assert.match(await statusOf(page), status);
  else assert.equal(await statusOf(page), status);
  assert.equal(await framesOf(page), framesThen, 'no frame after the stop');
}

// boxview's page served from a copy of its files, one of them broken.
const siteDir = path.join(webBuildDir, 'site');
const pageFiles = fs.readdirSync(siteDir).filter((file) => !/^catwalk\./.test(file));
const cutInHalf = (file) => fs.truncateSync(file, Math.floor(fs.statSync(file).size / 2));
const dataBytes = fs.statSync(path.join(siteDir, 'boxview.data')).size;
const brokenCopies = [
  ['boxview.js missing', (dir) => fs.rmSync(path.join(dir, 'boxview.js')), 'stopped: could not load boxview.js (HTTP 404)'],
  ['boxview.wasm missing', (dir) => fs.rmSync(path.join(dir, 'boxview.wasm')), 'stopped: could not load boxview.wasm (HTTP 404)'],
  ['boxview.wasm cut short', (dir) => cutInHalf(path.join(dir, 'boxview.wasm')), /^stopped: boxview\.wasm does not compile: .+/],
  ['boxview.data missing', (dir) => fs.rmSync(path.join(dir, 'boxview.data')), 'stopped: could not load boxview.data (HTTP 404)'],
  ['boxview.data cut short', (dir) => cutInHalf(path.join(dir, 'boxview.data')),
    `stopped: boxview.data is cut short: ${Math.floor(dataBytes / 2)} of ${dataBytes} bytes arrived`],
];
for (const [name, breakCopy, status] of brokenCopies) {
  test(`${name}: the status line says so, and the program does not start`, async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvara-broken-page-'));
    for (const file of pageFiles) fs.copyFileSync(path.join(siteDir, file), path.join(dir, file));
    breakCopy(dir);
    const server = await serveFolder(dir);
    try {
      const { page } = await openPage(session.browser, `http://127.0.0.1:${server.address().port}/boxview.html`, { frames: 0 });
      await expectStopped(page, status);
      assert.equal(await framesOf(page), 0);
      await page.close();
    } finally {
      server.close();
      fs.rmSync(dir, { recursive: true });
    }
  });
}

const exceptionStatus = 'stopped: the program threw an exception that nothing caught';
for (const [failure, status, framesBefore] of [
  ['throw', exceptionStatus, 0], ['abort', 'stopped: the program aborted', 0], ['throw-later', exceptionStatus, 2],
]) {
  test(`a program that fails (${failure}): "${status}"`, async () => {
    const { page, problems } = await openPage(session.browser, `${session.testUrl('failing-program')}?arg=${failure}`, { frames: 0 });
    await expectStopped(page, status);
    assert.equal(await framesOf(page), framesBefore);
    assert.ok(problems.length > 0, 'the browser reports the error too');
    await page.close();
  });
}

test('a lost WebGL context: the status line says the page must be reloaded, and frames stop', async () => {
  const { page, problems } = await openPage(session.browser, session.url('catwalk'), { frames: 5 });
  await page.evaluate(() => window.kelvara.context.getExtension('WEBGL_lose_context').loseContext());
  await expectStopped(page, 'stopped: the WebGL context was lost; reload the page to start the program again');
  assert.deepEqual(problems, []);
  await page.close();
});

test('each frame the program shows is counted once', async () => {
  const { page, problems } = await openPage(session.browser, session.url('boxview'));
  const framesThen = await framesOf(page);
  await animationFrames(page, 60);
  const counted = (await framesOf(page)) - framesThen;
  assert.ok(counted >= 30 && counted <= 61, `${counted} frames counted in 60 animation frames`);
  assert.deepEqual(problems, []);
  await page.close();
});
