// Both pages on a phone: a narrow touch screen of three device pixels to a
// CSS pixel, driven by fingers on the on-screen controls and on the picture.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const {
  facts, phone, startSession, openPage, expectCleanRun, expectStill, waitForFrames, grabCanvas, drag, switchAwayAndBack,
  notBackground,
} = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

const catFur = (r, g) => r > g + 20;
const scene = (picture) => picture.region(notBackground);

async function freshPage(program) {
  return openPage(session.browser, session.url(program), { frames: 5, screen: phone });
}

const control = (code) => `#controls button[data-key="${code}"]`;

// A finger put down on a control (lifted with its end()).
async function pressControl(page, code) {
  const box = await (await page.$(control(code))).boundingBox();
  return page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
}

// Holds a control down with a finger for some frames, as a key is held.
async function holdControl(page, code, frames = 10) {
  const finger = await pressControl(page, code);
  await waitForFrames(page, frames);
  await finger.end();
  await waitForFrames(page, 2);
}

const tapControl = (page, code) => page.tap(control(code));

// The middle of the canvas, in CSS pixels.
async function canvasCentre(page) {
  const box = await (await page.$('#canvas')).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

// A control for every key each program reads, as its C++ says (page-facts.js).
const controlledKeys = facts.keys;

test('the page fits the phone: no sideways scrolling, a sharp 4:3 canvas, a finger-sized control for every key', async () => {
  for (const [program, codes] of Object.entries(controlledKeys)) {
    const { page, problems } = await freshPage(program);
    const layout = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return {
        pageWidth: document.documentElement.scrollWidth,
        viewWidth: window.innerWidth,
        canvas: { left: box.left, right: box.right, width: box.width, height: box.height },
        buffer: [canvas.width, canvas.height],
        controlsShown: !document.getElementById('controls').hidden,
        controls: [...document.querySelectorAll('#controls button')].map((button) => {
          const { width, height } = button.getBoundingClientRect();
          return { code: button.dataset.key, width, height };
        }),
      };
    });
    const what = `${program}: ${JSON.stringify(layout.canvas)}`;
    assert.ok(layout.pageWidth <= layout.viewWidth, `${program}: page ${layout.pageWidth} wide in a view of ${layout.viewWidth}`);
    assert.ok(layout.canvas.left >= 0 && layout.canvas.right <= layout.viewWidth, `${what} inside the view`);
    assert.ok(layout.canvas.width > 0.9 * layout.viewWidth, `${what} uses the width`);
    assert.ok(Math.abs(layout.canvas.width / layout.canvas.height - 4 / 3) < 0.01, `${what} is 4:3`);
    assert.deepEqual(layout.buffer, [Math.round(layout.canvas.width * 3), Math.round(layout.canvas.height * 3)],
      `${what}: the drawing buffer has the screen's pixels`);
    assert.ok(layout.controlsShown, `${program}: the controls show on a touch screen`);
    assert.deepEqual(layout.controls.map((control) => control.code).sort(), [...codes].sort());
    const small = layout.controls.filter(({ width, height }) => width < 44 || height < 44);
    assert.deepEqual(small, [], `${program}: controls smaller than a finger`);
    await expectCleanRun(page, problems);
    await page.close();
  }
});

test('boxview: holding the W control flies forward, and the scene stops when it is lifted', async () => {
  const { page, problems } = await freshPage('boxview');
  const start = scene(await grabCanvas(page));
  await holdControl(page, 'KeyW', 15);
  const flown = scene(await grabCanvas(page));
  assert.ok(flown.count > start.count * 1.05, `the scene grew (${start.count} -> ${flown.count})`);
  await expectStill(page, 'the W key was released with the finger');
  await expectCleanRun(page, problems);
  await page.close();
});

test('boxview: a control held when the page is left is released, and shows so', async () => {
  const { page, problems } = await freshPage('boxview');
  const finger = await pressControl(page, 'KeyW');
  await waitForFrames(page, 5);
  await switchAwayAndBack(page);
  await waitForFrames(page, 2);
  await expectStill(page, 'W is no longer held');
  assert.equal(await page.$eval(control('KeyW'), (button) => button.classList.contains('held')), false, 'the control shows released');
  await finger.end();
  await expectCleanRun(page, problems);
  await page.close();
});

test('boxview: one finger dragged turns the view; the page neither scrolls nor zooms', async () => {
  const { page, problems } = await freshPage('boxview');
  const [x, y] = await canvasCentre(page);
  const before = scene(await grabCanvas(page));
  // A finger moving right turns right: the scene moves left; moving up
  // (page scrolling's gesture) turns up: the scene moves down.
  await drag(page, [[x, y]], [[x + 60, y - 40]]);
  const after = scene(await grabCanvas(page));
  assert.ok(after.x < before.x - 20, `the scene moved left (${before.x} -> ${after.x})`);
  assert.ok(after.y > before.y + 20, `the scene moved down (${before.y} -> ${after.y})`);
  assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]), [0, 0, 1]);
  await expectCleanRun(page, problems);
  await page.close();
});

test('boxview: two fingers pinched apart zoom in, pinched together zoom back out', async () => {
  const { page, problems } = await freshPage('boxview');
  const [x, y] = await canvasCentre(page);
  const start = scene(await grabCanvas(page));
  const near = [[x - 30, y], [x + 30, y]];
  const far = [[x - 130, y], [x + 130, y]];
  await drag(page, near, far);
  const zoomedIn = scene(await grabCanvas(page));
  assert.ok(zoomedIn.count > start.count * 1.05, `apart zooms in (${start.count} -> ${zoomedIn.count})`);
  await drag(page, far, near);
  const back = scene(await grabCanvas(page));
  assert.ok(Math.abs(back.count - start.count) < start.count * 0.01, `together zooms back (${start.count}, ${back.count})`);
  assert.ok(Math.abs(back.x - start.x) < 2 && Math.abs(back.y - start.y) < 2, 'two fingers turned nothing');
  assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]), [0, 0, 1]);
  await expectCleanRun(page, problems);
  await page.close();
});

test('boxview: a tap of the Esc control asks first; a second tap ends the program with exit code 0', async () => {
  const { page, problems } = await freshPage('boxview');
  await tapControl(page, 'Escape');
  assert.match(await page.$eval(control('Escape'), (button) => button.textContent), /tap again/);
  await waitForFrames(page, 2);
  assert.equal(await page.$eval('#status', (status) => status.textContent), 'running', 'one tap ended nothing');
  await tapControl(page, 'Escape');
  await page.waitForFunction(() => document.getElementById('status').textContent === 'exited with code 0');
  assert.deepEqual(problems, []);
  await page.close();
});

test('catwalk: a tap of the G control walks the cat, a tap of H stops it', async () => {
  const { page, problems } = await freshPage('catwalk');
  const start = (await grabCanvas(page)).region(catFur);
  await tapControl(page, 'KeyG');
  await waitForFrames(page, 60);
  const walked = (await grabCanvas(page)).region(catFur);
  assert.ok(walked.x > start.x + 60, `the cat moved right (${start.x} -> ${walked.x})`);
  await tapControl(page, 'KeyH');
  await waitForFrames(page, 2);
  await expectStill(page, 'stopped', 20);
  await expectCleanRun(page, problems);
  await page.close();
});

test('catwalk: every joint control swings its joint while held', async () => {
  const { page, problems } = await freshPage('catwalk');
  const joints = controlledKeys.catwalk.filter((code) => /^F\d+$|^Key[OP]$/.test(code));
  let before = await grabCanvas(page);
  for (const code of joints) {
    await holdControl(page, code, 10);
    const after = await grabCanvas(page);
    const changed = before.changedPixels(after).length;
    assert.ok(changed > 1000, `${code} swung a joint (${changed} pixels changed)`);
    before = after;
  }
  await expectCleanRun(page, problems);
  await page.close();
});
