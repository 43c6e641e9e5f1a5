// The desktop's capture timelines (fixed frame time, scripted keys) played in
// the browser through the same frame driver, their frames compared with the
// committed desktop references: the golden lines of the programs' manifests. A differing frame leaves a diff picture
// (differing pixels in red) in build-web/golden-diffs/.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { startSession, openPage, decodePng, goldenReference, webBuildDir, desktop } = require('./browser.js');
const { readManifests } = require('../manifests.js');

const diffDir = path.join(webBuildDir, 'golden-diffs');

// SwiftShader and llvmpipe rasterise edges and round lighting slightly
// differently: measured 0.3-0.6% RMSE on these frames. Beyond 1.5%, or many
// pixels off by more than a few levels, something else has changed. A frame
// drawn at twice the size and shrunk has smoother edges and finer texture
// detail (a finer mipmap level): measured 1.0-1.6% RMSE, up to 8% of the
// pixels; the scene two pixels aside or 2% smaller is 7-10% RMSE.
const channelTolerance = 3;
const limits = {
  1: { maxRmsePercent: 1.5, differingPixelBudget: (800 * 600) / 50 },
  2: { maxRmsePercent: 2.5, differingPixelBudget: (800 * 600) / 8 },
};

const cases = readManifests().flatMap((manifest) => manifest.goldens);

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

function compare(captured, reference) {
  let sumOfSquares = 0;
  let differing = 0;
  const diff = Buffer.from(reference.rgba);
  for (let i = 0; i < captured.width * captured.height; ++i) {
    let off = false;
    for (let c = 0; c < 3; ++c) {
      const d = captured.rgba[4 * i + c] - reference.rgba[4 * i + c];
      sumOfSquares += d * d;
      if (Math.abs(d) > channelTolerance) off = true;
    }
    if (off) {
      differing += 1;
      diff.set([255, 0, 0, 255], 4 * i);
    }
  }
  const rmsePercent = (100 * Math.sqrt(sumOfSquares / (3 * captured.width * captured.height))) / 255;
  return { rmsePercent, differing, diff };
}

// Encodes RGBA pixels as PNG with the browser's own encoder.
async function encodePng(page, picture) {
  const base64 = await page.evaluate(async (pixels, width, height) => {
    const bytes = Uint8ClampedArray.from(atob(pixels), (ch) => ch.charCodeAt(0));
    const canvas = new OffscreenCanvas(width, height);
    canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
    const blob = await canvas.convertToBlob({ type: 'image/png' });
    const buffer = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let i = 0; i < buffer.length; i += 0x8000) text += String.fromCharCode.apply(null, buffer.subarray(i, i + 0x8000));
    return btoa(text);
  }, picture.rgba.toString('base64'), picture.width, picture.height);
  return Buffer.from(base64, 'base64');
}

// At a pixel ratio of 2 the canvas's drawing buffer, and so the frames, have
// twice the CSS size: they are shrunk to the references' scale to compare.
for (const pixelRatio of [1, 2]) for (const { timeline, timelineFile, reference: frame } of cases) {
  test(`${timeline} at a pixel ratio of ${pixelRatio}: the browser's frame matches the desktop reference`, async () => {
    const args = [`/kelvara/${timelineFile}`, '/out', '/kelvara'];
    const query = args.map((arg) => `arg=${encodeURIComponent(arg)}`).join('&');
    const { page, problems } = await openPage(session.browser, `${session.testUrl('capture')}?${query}`,
      { frames: 0, screen: { ...desktop, deviceScaleFactor: pixelRatio } });
    await page.waitForFunction(() => window.kelvara.exitCode !== null, { timeout: 60000 });
    assert.equal(await page.evaluate(() => window.kelvara.exitCode), 0);
    assert.deepEqual(await page.$eval('#canvas', (c) => [c.clientWidth, c.clientHeight]), [800, 600], 'CSS size');
    const png = await page.evaluate((file) => {
      const bytes = Module.files.readBytes(file);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    }, `/out/${frame}`);
    const drawn = await decodePng(page, Buffer.from(png, 'base64'));
    assert.deepEqual([drawn.width, drawn.height], [800 * pixelRatio, 600 * pixelRatio], 'the frame is the drawing buffer');
    const captured = drawn.downscaled(pixelRatio);
    const reference = await goldenReference(page, frame);
    assert.equal(captured.width, reference.width);
    assert.equal(captured.height, reference.height);

    const { rmsePercent, differing, diff } = compare(captured, reference);
    const summary = `${frame}: RMSE ${rmsePercent.toFixed(2)}%, ${differing} pixels off by more than ${channelTolerance}`;
    console.log(summary);
    const { maxRmsePercent, differingPixelBudget } = limits[pixelRatio];
    if (rmsePercent > maxRmsePercent || differing > differingPixelBudget) {
      fs.mkdirSync(diffDir, { recursive: true });
      fs.writeFileSync(path.join(diffDir, `web-x${pixelRatio}-${frame}`), Buffer.from(png, 'base64'));
      fs.writeFileSync(path.join(diffDir, `diff-x${pixelRatio}-${frame}`), await encodePng(page, { ...reference, rgba: diff }));
      assert.fail(`${summary}; see ${diffDir}`);
    }
    assert.equal(await page.$eval('#output', (o) => o.textContent), '');
    assert.deepEqual(problems, []);
    await page.close();
  });
}
