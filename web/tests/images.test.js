// The images the browser decodes for the program (page-images.js): the
// program draws the very same picture from the browser's pixels as from its
// own decoder's, for RGB and grey images, read as they are or flipped.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startSession, openPage, grabCanvas, expectCleanRun } = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

// A browser without ImageDecoder decodes nothing for the program.
const withoutImageDecoder = () => { delete window.ImageDecoder; };

// What the page draws, and how many images the browser decoded for it.
async function picture(url, prepare) {
  const { page, problems } = await openPage(session.browser, 'about:blank', { frames: 0 });
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.goto(url);
  await page.waitForFunction(() => window.kelvara.framesShown >= 3, { timeout: 30000 });
  await expectCleanRun(page, problems);
  const decoded = await page.evaluate(() => Module.decodedImages.length);
  const frame = await grabCanvas(page);
  await page.close();
  return { decoded, frame };
}

// Each page, with the number of its images the browser decodes: the cat's and
// the grass's RGB images, the cat's fur as a grey image, and an RGB image as
// boxview's face, which boxview reads flipped (its crate image is a JPEG, and
// its own face image has alpha: both left to the program).
const pages = [
  ['catwalk', (s) => s.url('catwalk'), 10],
  ['catwalk-grey-fur', (s) => s.testUrl('catwalk-grey-fur'), 10],
  ['boxview-opaque-face', (s) => s.testUrl('boxview-opaque-face'), 1],
  ['boxview', (s) => s.url('boxview'), 0],
];
for (const [name, url, images] of pages) {
  test(`${name}: the picture from the browser's ${images} decoded images is the one from the program's own decoding`, async () => {
    const browsers = await picture(url(session));
    const own = await picture(url(session), withoutImageDecoder);
    assert.equal(browsers.decoded, images);
    assert.equal(own.decoded, 0);
    assert.equal(browsers.frame.changedPixels(own.frame, 0).length, 0);
  });
}
