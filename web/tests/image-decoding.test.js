// The images a page's browser decodes ahead of the program (page-loading.js)
// are the pixels stb_image would have given: the program's decodes match
// stb_image's own, and the pages draw the same frames with them as a browser
// without WebCodecs' ImageDecoder draws, where stb_image decodes everything.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startSession, desktop } = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

// Runs a test page's program to its end, with or without ImageDecoder.
async function runToEnd(url, { imageDecoder = true } = {}) {
  const page = await session.browser.newPage();
  await page.setViewport(desktop);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  if (!imageDecoder) await page.evaluateOnNewDocument(() => { delete window.ImageDecoder; });
  await page.goto(url);
  await page.waitForFunction(() => window.kelvara.exitCode !== null, { timeout: 60000 });
  assert.deepEqual(problems, []);
  assert.equal(await page.evaluate(() => window.kelvara.exitCode), 0);
  return page;
}

test('the programs decode the corpus PNGs to stb_image\'s pixels, taking the browser\'s decode of the plain ones', async () => {
  const page = await runToEnd(`${session.testUrl('image-decodes')}?arg=/kelvara/fuzz/image_load/corpus`);
  // 11 PNG files, 5 channel counts, flipped and not; the browser's decodes
  // are taken for the 8-bit grey file (any count) and the two 8-bit RGB files
  // (0, 3 and 4 channels).
  assert.equal(await page.$eval('#output', (o) => o.textContent), 'compared 110\n');
  assert.equal(await page.evaluate(() => window.kelvara.imagesDecodedByBrowser), 2 * (5 + 2 * 3));
  await page.close();
});

test('catwalk\'s first frames are the same with the browser\'s decodes as with stb_image\'s', async () => {
  const frames = [];
  for (const imageDecoder of [true, false]) {
    const args = ['/kelvara/catwalk/timelines/cat-first.tl', '/out', '/kelvara'];
    const query = args.map((arg) => `arg=${encodeURIComponent(arg)}`).join('&');
    const page = await runToEnd(`${session.testUrl('capture')}?${query}`, { imageDecoder });
    // Whatever images the cat is given, some are plain PNGs the browser decodes.
    const taken = await page.evaluate(() => window.kelvara.imagesDecodedByBrowser);
    if (imageDecoder) assert.ok(taken > 0, 'the browser\'s decodes taken'); else assert.equal(taken, 0);
    frames.push(await page.evaluate(() => Array.from(Module.files.readBytes('/out/cat-first-0000.png'))));
    await page.close();
  }
  assert.ok(frames[0].length > 1000);
  assert.deepEqual(frames[0], frames[1]);
});
