// boxview's page driven as a user: keys, mouse and wheel in headless Chromium.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const {
  startSession, openPage, expectCleanRun, expectStill, waitForFrames, holdKey, switchAwayAndBack, grabCanvas, distance,
  clearColour, notBackground, goldenReference,
} = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

const centreCrate = { x0: 260, y0: 160, x1: 545, y1: 445 };
const inside = ({ x0, y0, x1, y1 }) => ({ x, y }) => x >= x0 && x < x1 && y >= y0 && y < y1;
const area = ({ x0, y0, x1, y1 }) => (x1 - x0) * (y1 - y0);
const scene = (picture) => picture.region(notBackground);

// A fresh page for each test: the camera starts where the program starts it.
async function freshPage() {
  return openPage(session.browser, session.url('boxview'), { frames: 5 });
}

test('the first frame shows both images on the centre crate, the clear colour at the corners', async () => {
  const { page, problems } = await freshPage();
  const picture = await grabCanvas(page);
  for (const [x, y] of [[0, 0], [799, 0], [0, 599], [799, 599]]) {
    assert.ok(distance(picture.at(x, y), clearColour) <= 3, `corner ${x},${y} is ${picture.at(x, y)}`);
  }
  // The face over the middle of the centre crate and the wood around it, as
  // the desktop's first frame shows them: another rasteriser differs by a few
  // levels on a few pixels, a missing or misplaced image over most of them.
  const reference = await goldenReference(page, 'crates-first-0000.png');
  const unlike = picture.changedPixels(reference, 12).filter(inside(centreCrate));
  assert.ok(unlike.length < 0.05 * area(centreCrate), `${unlike.length} pixels of the centre crate unlike the reference`);
  await expectCleanRun(page, problems);
  await page.close();
});

test('nothing held: the picture stays still', async () => {
  const { page } = await freshPage();
  await expectStill(page, 'still with nothing held', 20);
  await page.close();
});

// Each fly key moves the scene as the camera's step predicts: forward makes
// it larger, left moves it right on screen, up moves it down, and so on.
const flyCases = [
  ['KeyW', (before, now) => now.count > before.count * 1.05, 'larger'],
  ['KeyS', (before, now) => now.count < before.count * 0.95, 'smaller'],
  ['KeyA', (before, now) => now.x > before.x + 5, 'moved right'],
  ['KeyD', (before, now) => now.x < before.x - 5, 'moved left'],
  ['KeyR', (before, now) => now.y > before.y + 5, 'moved down'],
  ['KeyF', (before, now) => now.y < before.y - 5, 'moved up'],
];
test('W/S/A/D/R/F fly the camera', async () => {
  for (const [key, expected, what] of flyCases) {
    const { page, problems } = await freshPage();
    const before = scene(await grabCanvas(page));
    await holdKey(page, key, 15);
    const now = scene(await grabCanvas(page));
    assert.ok(expected(before, now), `${key}: the scene ${what} (before ${JSON.stringify(before)}, after ${JSON.stringify(now)})`);
    await expectCleanRun(page, problems);
    await page.close();
  }
});

// Keys act by position, as GLFW's do on the desktop: on an AZERTY keyboard the
// key where W is on QWERTY has the label Z (and Z's legacy key code).
test('an AZERTY keyboard: the key in W\'s place, labelled Z, flies forward', async () => {
  const { page, problems } = await freshPage();
  const before = scene(await grabCanvas(page));
  const client = await page.createCDPSession();
  const key = { code: 'KeyW', key: 'z', windowsVirtualKeyCode: 90 };
  await client.send('Input.dispatchKeyEvent', { type: 'keyDown', text: 'z', ...key });
  await waitForFrames(page, 15);
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  await waitForFrames(page, 2);
  const now = scene(await grabCanvas(page));
  assert.ok(now.count > before.count * 1.05, `the scene grew (${before.count} -> ${now.count})`);
  await expectCleanRun(page, problems);
  await page.close();
});

test('a key held when the page loses the focus is released: the camera stops', async () => {
  const { page, problems } = await freshPage();
  await page.keyboard.down('KeyW');
  await waitForFrames(page, 5);
  await switchAwayAndBack(page);
  await waitForFrames(page, 2);
  await expectStill(page, 'W is no longer held');
  await page.keyboard.up('KeyW');
  await expectCleanRun(page, problems);
  await page.close();
});

test('with a mouse the on-screen controls start hidden; the switch shows them, and the W control held flies', async () => {
  const { page, problems } = await freshPage();
  assert.equal(await page.$eval('#controls', (panel) => panel.hidden), true);
  await page.click('#show-controls');
  const box = await (await page.$('#controls button[data-key="KeyW"]')).boundingBox();
  const before = scene(await grabCanvas(page));
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await waitForFrames(page, 15);
  await page.mouse.up();
  await waitForFrames(page, 2);
  const now = scene(await grabCanvas(page));
  assert.ok(now.count > before.count * 1.05, `the scene grew (${before.count} -> ${now.count})`);
  await expectStill(page, 'W released with the button');
  await expectCleanRun(page, problems);
  await page.close();
});

test('the mouse turns the view only after a click has locked the pointer', async () => {
  const { page, problems } = await freshPage();
  const start = await grabCanvas(page);
  await page.mouse.move(400, 400);
  await page.mouse.move(600, 420, { steps: 10 });
  await waitForFrames(page, 5);
  assert.equal(start.changedPixels(await grabCanvas(page)).length, 0, 'unlocked, the cursor does not turn the view');

  await page.click('#canvas');
  await page.waitForFunction(() => document.pointerLockElement === document.getElementById('canvas'));
  const before = scene(await grabCanvas(page));
  await page.mouse.move(700, 420, { steps: 10 });
  await waitForFrames(page, 5);
  const after = scene(await grabCanvas(page));
  assert.ok(after.x < before.x - 20, `turning right moves the scene left (${before.x} -> ${after.x})`);
  await expectCleanRun(page, problems);
  await page.close();
});

test('the wheel zooms in and out, one step per notch, up zooming in as on the desktop', async () => {
  const { page, problems } = await freshPage();
  await page.mouse.move(400, 300);
  const start = scene(await grabCanvas(page));
  for (let notch = 0; notch < 5; ++notch) await page.mouse.wheel({ deltaY: -100 });
  await waitForFrames(page, 5);
  const zoomedIn = scene(await grabCanvas(page));
  assert.ok(zoomedIn.count > start.count * 1.05, `wheel up zooms in (${start.count} -> ${zoomedIn.count})`);

  // A large pixel delta is still one notch: five down undo the five up.
  for (let notch = 0; notch < 5; ++notch) await page.mouse.wheel({ deltaY: 300 });
  await waitForFrames(page, 5);
  const back = scene(await grabCanvas(page));
  assert.ok(Math.abs(back.count - start.count) < start.count * 0.01, `five down undo five up (${start.count}, ${back.count})`);
  await expectCleanRun(page, problems);
  await page.close();
});

test('Esc ends the program: exit code 0 in the status line, and the canvas stops drawing', async () => {
  const { page, problems } = await freshPage();
  await page.keyboard.down('Escape');
  await page.waitForFunction(() => document.getElementById('status').textContent === 'exited with code 0');
  await page.keyboard.up('Escape');
  const frames = await page.evaluate(() => window.kelvara.framesShown);
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(await page.evaluate(() => window.kelvara.framesShown), frames);
  assert.deepEqual(problems, []);
  await page.close();
});
