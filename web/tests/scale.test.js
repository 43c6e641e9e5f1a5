// The mouse and fingers at any scale: the same movement, measured against the
// canvas, turns the view as far on every screen, whatever its width and its
// device pixel ratio. A finger dragged a tenth of the canvas's width moves the
// program's cursor a tenth of its window's width (80 of 800), as far as a
// locked mouse moved 80 CSS pixels on a desktop.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const {
  desktop, phone, startSession, openPage, expectCleanRun, waitForFrames, grabCanvas, drag, notBackground,
} = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

const tablet = { width: 600, height: 900, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const touchDesktop = { ...desktop, hasTouch: true };

// Where the scene is, as fractions of the picture's width and height.
async function sceneAt(page) {
  const picture = await grabCanvas(page);
  const { x, y } = picture.region(notBackground);
  return { x: x / picture.width, y: y / picture.height };
}

async function canvasBox(page) {
  return (await page.$('#canvas')).boundingBox();
}

const fingerTurn = async (page) => {
  const box = await canvasBox(page);
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  await drag(page, [[x, y]], [[x + box.width / 10, y - box.width / 20]]);
};

const mouseTurn = async (page) => {
  const box = await canvasBox(page);
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  await page.click('#canvas');
  await page.waitForFunction(() => document.pointerLockElement === document.getElementById('canvas'));
  await page.mouse.move(x + 80, y - 40, { steps: 10 });
  await waitForFrames(page, 3);
};

const cases = [
  ['a locked mouse on a desktop, ratio 1', desktop, mouseTurn],
  ['a locked mouse on a desktop, ratio 2', { ...desktop, deviceScaleFactor: 2 }, mouseTurn],
  ['a finger on a touch desktop, ratio 1', touchDesktop, fingerTurn],
  ['a finger on a tablet 600 wide, ratio 2', tablet, fingerTurn],
  ['a finger on a phone 390 wide, ratio 3', phone, fingerTurn],
];

test('the same movement against the canvas turns the view as far on every screen', async () => {
  const moves = [];
  for (const [name, screen, turn] of cases) {
    const { page, problems } = await openPage(session.browser, session.url('boxview'), { frames: 5, screen });
    const before = await sceneAt(page);
    await turn(page);
    const after = await sceneAt(page);
    moves.push({ name, dx: after.x - before.x, dy: after.y - before.y });
    await expectCleanRun(page, problems);
    await page.close();
  }
  console.log(JSON.stringify(moves));
  const [first] = moves;
  assert.ok(first.dx < -0.03 && first.dy > 0.02, `${first.name} turned right and up: ${JSON.stringify(first)}`);
  for (const move of moves) {
    assert.ok(Math.abs(move.dx - first.dx) < 0.005 && Math.abs(move.dy - first.dy) < 0.005,
      `${move.name} turned as far as ${first.name}: ${JSON.stringify(moves)}`);
  }
});
