// catwalk's page driven as a user: joints, gait, roll and the browser's keys.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const {
  startSession, openPage, expectCleanRun, expectStill, waitForFrames, holdKey, grabCanvas, distance, clearColour, notBackground,
  isGrass,
} = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

// The cat is what is neither the background nor grass.
const isCat = (r, g, b) => notBackground(r, g, b) && !isGrass(r, g, b);

async function freshPage() {
  return openPage(session.browser, session.url('catwalk'), { frames: 5 });
}

test('the first frame shows the cat standing on the grass', async () => {
  const { page, problems } = await freshPage();
  const picture = await grabCanvas(page);
  for (const [x, y] of [[0, 0], [799, 0]]) {
    assert.ok(distance(picture.at(x, y), clearColour) <= 3, `corner ${x},${y} is ${picture.at(x, y)}`);
  }
  const cat = picture.region(isCat);
  const lawn = picture.region(isGrass);
  assert.ok(cat.count > 20000, `cat pixels: ${cat.count}`);
  assert.ok(lawn.count > 100000, `grass pixels: ${lawn.count}`);
  assert.ok(cat.y < lawn.y, 'the cat stands above the grass');
  await expectCleanRun(page, problems);
  await page.close();
});

test('nothing held: the cat stands still', async () => {
  const { page } = await freshPage();
  await expectStill(page, 'still with nothing held', 20);
  await page.close();
});

test('G walks the cat toward +x (right on screen) and H stops it', async () => {
  const { page, problems } = await freshPage();
  const start = (await grabCanvas(page)).region(isCat);
  await holdKey(page, 'KeyG', 2);
  await waitForFrames(page, 60);
  const walked = (await grabCanvas(page)).region(isCat);
  assert.ok(walked.x > start.x + 20, `the cat moved right (${start.x} -> ${walked.x})`);
  await holdKey(page, 'KeyH', 2);
  await expectStill(page, 'stopped', 20);
  await expectCleanRun(page, problems);
  await page.close();
});

test('F2 moves only the head, at the front and top of the cat', async () => {
  const { page, problems } = await freshPage();
  const before = await grabCanvas(page);
  await holdKey(page, 'F2', 20);
  const changed = before.changedPixels(await grabCanvas(page));
  assert.ok(changed.length > 500, `the head moved (${changed.length} pixels)`);
  const elsewhere = changed.filter(({ x, y }) => x < 380 || y > 300);
  assert.equal(elsewhere.length, 0, `pixels changed away from the head: ${JSON.stringify(elsewhere.slice(0, 5))}`);
  await expectCleanRun(page, problems);
  await page.close();
});

test('F1, F5 and F11 swing joints and never reach the browser (no help, reload or full screen)', async () => {
  const { page, problems } = await freshPage();
  await page.evaluate(() => { window.notReloaded = true; });
  for (const key of ['F1', 'F5', 'F11']) {
    const before = await grabCanvas(page);
    await holdKey(page, key, 15);
    const changed = before.changedPixels(await grabCanvas(page));
    assert.ok(changed.length > 500, `${key} swung a joint (${changed.length} pixels)`);
    if (key === 'F5') assert.ok(changed.some(({ y }) => y > 330), 'F5 swung a leg, down where the legs are');
    assert.equal(await page.evaluate(() => window.notReloaded), true, `${key} did not reload the page`);
    assert.equal(await page.evaluate(() => document.fullscreenElement), null, `${key} did not go full screen`);
    assert.equal(page.url(), session.url('catwalk'));
  }
  await expectCleanRun(page, problems);
  await page.close();
});

test('T rolls the camera: the horizon tilts', async () => {
  const { page, problems } = await freshPage();
  const before = (await grabCanvas(page)).region(isGrass);
  await holdKey(page, 'KeyT', 20);
  const after = await grabCanvas(page);
  const rolled = after.region(isGrass);
  assert.ok(Math.abs(rolled.x - before.x) > 10 || Math.abs(rolled.y - before.y) > 10,
    `the grass moved on screen (${JSON.stringify(before)} -> ${JSON.stringify(rolled)})`);
  await expectCleanRun(page, problems);
  await page.close();
});

test('a short press of Esc, down and up between two frames, ends the program with exit code 0', async () => {
  const { page, problems } = await freshPage();
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.getElementById('status').textContent === 'exited with code 0');
  assert.deepEqual(problems, []);
  await page.close();
});
