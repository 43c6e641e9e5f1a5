// The page for a screen reader and the keyboard: the status line is spoken as
// it changes, the picture has a name, and each on-screen control is held from
// the keyboard, Space or Enter on it once it has the focus.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { desktop, startSession, openPage, expectCleanRun, expectStill, waitForFrames, grabCanvas, notBackground } = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

test('the status line is a live region and the canvas has a label', async () => {
  const { page, problems } = await openPage(session.browser, session.url('catwalk'), { frames: 2 });
  const status = await page.$('#status');
  const canvas = await page.$('#canvas');
  const snapshot = await page.accessibility.snapshot({ interestingOnly: false, root: canvas });
  assert.equal(snapshot.role, 'image');
  assert.match(snapshot.name, /catwalk/);
  assert.deepEqual(await status.evaluate((line) => [line.getAttribute('role'), line.getAttribute('aria-live')]), ['status', 'polite']);
  const spoken = await page.accessibility.snapshot({ interestingOnly: false, root: status });
  assert.equal(spoken.role, 'status');
  await expectCleanRun(page, problems);
  await page.close();
});

const scene = (picture) => picture.region(notBackground);

for (const activation of ['Space', 'Enter']) {
  test(`boxview: ${activation} held on the focused W control flies forward, and stops when let go`, async () => {
    const { page, problems } = await openPage(session.browser, session.url('boxview'), { frames: 3, screen: desktop });
    await page.click('#show-controls');
    await page.focus('#controls button[data-key="KeyW"]');
    const start = scene(await grabCanvas(page));
    await page.keyboard.down(activation);
    await waitForFrames(page, 15);
    assert.equal(await page.$eval('#controls button[data-key="KeyW"]', (button) => button.classList.contains('held')), true);
    await page.keyboard.up(activation);
    await waitForFrames(page, 2);
    const flown = scene(await grabCanvas(page));
    assert.ok(flown.count > start.count * 1.05, `the scene grew (${start.count} -> ${flown.count})`);
    await expectStill(page, 'W was released with the key');
    await expectCleanRun(page, problems);
    await page.close();
  });
}
