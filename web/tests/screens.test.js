// Both pages on a phone held either way (three device pixels to a CSS pixel):
// the whole picture and every control on the first screen, nothing to scroll;
// texts for fingers; a fullscreen button that shows the stage alone.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { phone, startSession, openPage, expectCleanRun } = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

const screens = [
  ['portrait', phone],
  ['landscape', { ...phone, width: phone.height, height: phone.width }],
];

// Where the picture, the status line and the controls are, in the viewport
// as it first shows.
const layoutOf = (page) => page.evaluate(() => {
  const box = (element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  return {
    view: { width: window.innerWidth, height: window.innerHeight },
    scrolled: [window.scrollX, window.scrollY],
    canvas: box(document.getElementById('canvas')),
    status: box(document.getElementById('status')),
    controls: [...document.querySelectorAll('#controls button, button[data-action]:not([hidden])')]
      .filter((button) => button.offsetParent !== null)
      .map((button) => ({ name: button.dataset.key || button.dataset.action, ...box(button) })),
  };
});

const inside = (box, view) => box.left >= 0 && box.top >= 0 && box.right <= view.width + 0.5 && box.bottom <= view.height + 0.5;

for (const [orientation, screen] of screens) {
  test(`${orientation} phone: the whole picture and every control within the first screen`, async () => {
    for (const program of ['boxview', 'catwalk']) {
      const { page, problems } = await openPage(session.browser, session.url(program), { frames: 5, screen });
      const layout = await layoutOf(page);
      const what = `${program}, ${orientation}`;
      assert.deepEqual(layout.scrolled, [0, 0]);
      assert.ok(inside(layout.canvas, layout.view), `${what}: picture ${JSON.stringify(layout.canvas)} in ${JSON.stringify(layout.view)}`);
      assert.ok(inside(layout.status, layout.view), `${what}: the status line shows`);
      const outside = layout.controls.filter((control) => !inside(control, layout.view));
      assert.deepEqual(outside.map((control) => control.name), [], `${what}: controls outside the first screen`);
      assert.ok(layout.controls.some((control) => control.name === 'fullscreen'), `${what}: a fullscreen button`);
      assert.ok(Math.abs(layout.canvas.width / layout.canvas.height - 4 / 3) < 0.01, `${what}: the picture is 4:3`);
      // The picture takes the screen's width upright, its height on its side,
      // with the controls below it or beside it.
      const [along, room] = orientation === 'portrait' ? ['width', 'width'] : ['height', 'height'];
      assert.ok(layout.canvas[along] > 0.9 * layout.view[room], `${what}: the picture fills the ${room}`);
      const keys = layout.controls.filter((control) => control.name !== 'fullscreen');
      if (orientation === 'portrait') assert.ok(keys.every((key) => key.top >= layout.canvas.bottom), `${what}: controls below`);
      else assert.ok(keys.every((key) => key.left >= layout.canvas.right), `${what}: controls beside`);
      await expectCleanRun(page, problems);
      await page.close();
    }
  });
}

test('on a touch screen the texts speak of fingers, each control names what it moves before its key, and the key table does not repeat the controls', async () => {
  const { page, problems } = await openPage(session.browser, session.url('catwalk'), { frames: 2, screen: phone });
  const shown = await page.evaluate(() => {
    const visible = (element) => element.offsetParent !== null;
    return {
      hints: [...document.querySelectorAll('.hint')].filter(visible).map((hint) => hint.textContent),
      controls: Object.fromEntries([...document.querySelectorAll('#controls button')].map((button) => [button.dataset.key, button.innerText.replace(/\s+/g, ' ')])),
      tableRows: [...document.querySelectorAll('#keys tr')].filter(visible).map((row) => row.cells[0].textContent),
    };
  });
  assert.equal(shown.hints.length, 1);
  assert.match(shown.hints[0], /finger/);
  assert.doesNotMatch(shown.hints[0], /[Cc]lick|Esc/);
  for (const [code, text] of [['F2', 'head F2'], ['F3', 'front right thigh F3'], ['F11', 'rear left thigh F11'],
    ['KeyO', 'tail tip O'], ['KeyW', 'forward W'], ['Escape', 'quit Esc']]) {
    assert.equal(shown.controls[code], text, code);
  }
  assert.deepEqual(shown.tableRows, ['Turn', 'Zoom']);
  await expectCleanRun(page, problems);
  await page.close();
});

test('the fullscreen button shows the picture and the controls on the whole screen, and leaves it again', async () => {
  const { page, problems } = await openPage(session.browser, session.url('boxview'), { frames: 2, screen: phone });
  const fullscreen = 'button[data-action="fullscreen"]';
  // The button's text follows the fullscreenchange event, which may come a
  // moment after the document's fullscreen element has changed.
  const shownAs = (text, inFullscreen) =>
    page.waitForFunction((selector, wanted, on) => (document.fullscreenElement?.id === 'stage') === on &&
      document.querySelector(selector).textContent === wanted, {}, fullscreen, text, inFullscreen);
  await page.click(fullscreen);
  await shownAs('Leave full screen', true);
  await page.click(fullscreen);
  await shownAs('Full screen', false);
  await expectCleanRun(page, problems);
  await page.close();
});
