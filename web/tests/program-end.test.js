// The end of a program: the controls stop, and the page offers to start it
// again, in the page, or to go to the other programs.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { desktop, phone, startSession, openPage, expectCleanRun, waitForFrames, grabCanvas, notBackground } = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

const statusIs = (page, text) => page.waitForFunction((t) => document.getElementById('status').textContent === t, {}, text);
const controlsDisabled = (page) => page.$$eval('#controls button', (buttons) => buttons.map((button) => button.matches(':disabled')));
const endShown = (page) => page.evaluate(() => {
  const end = document.getElementById('end');
  return {
    shown: !end.hidden && end.offsetParent !== null,
    restart: end.querySelector('button[data-action="restart"]') !== null,
    index: end.querySelector('a')?.getAttribute('href'),
  };
});

for (const program of ['boxview', 'catwalk']) {
  test(`${program}: after Esc the controls stop; the restart button brings the picture back, and Esc ends it again`, async () => {
    const { page, problems } = await openPage(session.browser, session.url(program), { frames: 5, screen: desktop });
    const first = await grabCanvas(page);
    assert.deepEqual(await endShown(page), { shown: false, restart: true, index: 'index.html' });
    await page.keyboard.press('Escape');
    await statusIs(page, 'exited with code 0');
    assert.deepEqual(await endShown(page), { shown: true, restart: true, index: 'index.html' });
    assert.ok((await controlsDisabled(page)).every(Boolean), 'every control disabled');

    await page.click('button[data-action="restart"]');
    await statusIs(page, 'running');
    await waitForFrames(page, 5);
    assert.equal(await page.evaluate(() => window.kelvara.exitCode), null);
    assert.equal((await endShown(page)).shown, false);
    assert.ok((await controlsDisabled(page)).every((disabled) => !disabled), 'the controls work again');
    // The scene as it first was: a new run from the start, on a new picture.
    const again = await grabCanvas(page);
    assert.ok(again.region(notBackground).count > 0.5 * first.region(notBackground).count, 'the scene is back');
    if (program === 'boxview') assert.ok(first.changedPixels(again, 8).length < 0.01 * first.width * first.height, 'the same first view');

    await page.keyboard.press('Escape');
    await statusIs(page, 'exited with code 0');
    await expectCleanRun(page, problems);
    await page.close();
  });
}

test('a program that stops: the controls stop, and the end offers the page again and the index', async () => {
  const { page } = await openPage(session.browser, `${session.testUrl('failing-program')}?arg=throw-later`, { frames: 0, screen: phone });
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('stopped: '), { timeout: 30000 });
  assert.deepEqual(await endShown(page), { shown: true, restart: true, index: 'index.html' });
  assert.ok((await controlsDisabled(page)).every(Boolean), 'every control disabled');
  // The page loads anew, and the program fails as before.
  await Promise.all([page.waitForNavigation(), page.click('button[data-action="restart"]')]);
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('stopped: '), { timeout: 30000 });
  await page.close();
});

test('on a phone the Esc control stands apart from the other controls', async () => {
  const { page, problems } = await openPage(session.browser, session.url('catwalk'), { frames: 2, screen: phone });
  const gaps = await page.evaluate(() => {
    const boxes = [...document.querySelectorAll('#controls button')].map((button) => [button.dataset.key, button.getBoundingClientRect()]);
    const [, esc] = boxes.find(([code]) => code === 'Escape');
    const gap = (a, b) => Math.max(a.left - b.right, b.left - a.right, a.top - b.bottom, b.top - a.bottom);
    const usual = Math.min(...boxes.filter(([code]) => code !== 'Escape').slice(1).map(([, box], i) => gap(box, boxes[i][1])));
    return { usual, esc: Math.min(...boxes.filter(([code]) => code !== 'Escape').map(([, box]) => gap(esc, box))) };
  });
  assert.ok(gaps.esc >= 20 && gaps.esc >= 3 * gaps.usual, `Esc ${gaps.esc} px from the nearest control, the others ${gaps.usual} px apart`);
  await expectCleanRun(page, problems);
  await page.close();
});
