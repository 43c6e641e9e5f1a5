// browser.js: what the page tests share. Starts the static server and
// headless Chromium (found on PATH or in KELVARA_CHROMIUM), opens a page as a
// user would, and reads the canvas back as pixels.
'use strict';

const assert = require('node:assert/strict');
const path = require('path');
const fs = require('fs');
const puppeteer = require('puppeteer-core');
const { serveFolder } = require('../serve.js');
const { findChromium, headlessFlags } = require('../chromium.js');

const webBuildDir = process.env.KELVARA_WEB_BUILD_DIR || path.join(__dirname, '..', '..', 'build-web');
// What the web build took from the programs' C++ (web/page-facts.cpp).
const facts = require(path.join(webBuildDir, 'web', 'page-facts.js'));
const { clearColour } = facts;

async function launchBrowser(extraArgs = []) {
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args: [...headlessFlags(), ...extraArgs],
    pipe: true });
}

// The server for both folders of pages, and one browser, for a test file.
async function startSession(extraArgs) {
  const site = await serveFolder(path.join(webBuildDir, 'site'));
  const testSite = await serveFolder(path.join(webBuildDir, 'test-site'));
  const browser = await launchBrowser(extraArgs);
  return {
    browser,
    url: (page) => `http://127.0.0.1:${site.address().port}/${page}.html`,
    testUrl: (page) => `http://127.0.0.1:${testSite.address().port}/${page}.html`,
    close: async () => {
      await browser.close();
      site.close();
      testSite.close();
    },
  };
}

// The screens pages are shown on: a desktop window, and a phone (touch, 390
// CSS pixels wide, three device pixels to a CSS pixel).
const desktop = { width: 840, height: 1100 };
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Opens a page on a screen (a puppeteer viewport) and waits for its program to
// show `frames` frames. Collects page errors and console errors for the test
// to check.
async function openPage(browser, url, { frames = 3, screen = desktop } = {}) {
  const page = await browser.newPage();
  await page.setViewport(screen);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  await page.goto(url);
  if (frames > 0) await waitForFrames(page, frames);
  return { page, problems };
}

async function waitForFrames(page, count) {
  const start = await page.evaluate(() => window.kelvara.framesShown);
  await page.waitForFunction((n) => window.kelvara.framesShown >= n, { timeout: 30000 }, start + count);
}

// A clean run: no page or console error, no WebGL error, nothing written to
// the output panel.
async function expectCleanRun(page, problems) {
  assert.deepEqual(problems, []);
  assert.equal(await page.evaluate(() => window.kelvara.glError()), 0, 'WebGL error');
  assert.equal(await page.$eval('#output', (o) => o.textContent), '');
}

// The picture stays the same for some frames (nothing held moves it).
async function expectStill(page, what, frames = 10) {
  const first = await grabCanvas(page);
  await waitForFrames(page, frames);
  assert.equal(first.changedPixels(await grabCanvas(page), 0).length, 0, what);
}

// Holds a key for some frames (the program polls held keys once a frame).
async function holdKey(page, key, frames = 10) {
  await page.keyboard.down(key);
  await waitForFrames(page, frames);
  await page.keyboard.up(key);
  await waitForFrames(page, 2);
}

// Another tab comes to the front, then this page again: the page loses the
// focus and is hidden meanwhile, as when a user switches away.
async function switchAwayAndBack(page) {
  const other = await page.browser().newPage();
  await other.bringToFront();
  await page.bringToFront();
  await other.close();
}

// Fingers on a touch screen, through the browser's own touch input: each
// event names every finger down. `drag` puts fingers down at the `from`
// points (CSS pixels), moves them together to the `to` points in `steps`, a
// frame apart, and lifts them.
async function drag(page, from, to, steps = 10) {
  const client = await page.createCDPSession();
  const touch = (type, points) => client.send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  for (let fingers = 1; fingers <= from.length; ++fingers) await touch('touchStart', from.slice(0, fingers));
  for (let step = 1; step <= steps; ++step) {
    const t = step / steps;
    await touch('touchMove', from.map(([x, y], i) => [x + (to[i][0] - x) * t, y + (to[i][1] - y) * t]));
    await waitForFrames(page, 1);
  }
  await touch('touchEnd', []);
  await client.detach();
  await waitForFrames(page, 2);
}

// Decodes PNG bytes into RGBA pixels with the browser's own decoder.
async function decodePng(page, pngBytes) {
  const base64 = await page.evaluate(async (png) => {
    const blob = await (await fetch(`data:image/png;base64,${png}`)).blob();
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { pixels: btoa(text), width: bitmap.width, height: bitmap.height };
  }, Buffer.from(pngBytes).toString('base64'));
  return new Picture(Buffer.from(base64.pixels, 'base64'), base64.width, base64.height);
}

// What the canvas shows now, as a user sees it.
// A desktop golden frame (tests/golden/references/), decoded by the browser.
async function goldenReference(page, frame) {
  return decodePng(page, fs.readFileSync(path.join(__dirname, '..', '..', 'tests', 'golden', 'references', frame)));
}

async function grabCanvas(page) {
  const canvas = await page.$('#canvas');
  const png = await canvas.screenshot({ type: 'png' });
  return decodePng(page, png);
}

class Picture {
  constructor(rgba, width, height) {
    Object.assign(this, { rgba, width, height });
  }

  at(x, y) {
    const i = 4 * (y * this.width + x);
    return [this.rgba[i], this.rgba[i + 1], this.rgba[i + 2]];
  }

  // Centroid and count of the pixels for which test(r, g, b) holds, inside
  // an optional box {x0, y0, x1, y1}.
  region(test, box = { x0: 0, y0: 0, x1: this.width, y1: this.height }) {
    let count = 0;
    let sumX = 0;
    let sumY = 0;
    for (let y = box.y0; y < box.y1; ++y) {
      for (let x = box.x0; x < box.x1; ++x) {
        const [r, g, b] = this.at(x, y);
        if (test(r, g, b)) {
          count += 1;
          sumX += x;
          sumY += y;
        }
      }
    }
    return { count, x: count ? sumX / count : NaN, y: count ? sumY / count : NaN };
  }

  // The picture at 1/factor of its size, each pixel the mean of a factor x
  // factor square.
  downscaled(factor) {
    const width = Math.floor(this.width / factor);
    const height = Math.floor(this.height / factor);
    const rgba = Buffer.alloc(4 * width * height);
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        for (let c = 0; c < 4; ++c) {
          let sum = 0;
          for (let dy = 0; dy < factor; ++dy) {
            for (let dx = 0; dx < factor; ++dx) sum += this.rgba[4 * ((y * factor + dy) * this.width + x * factor + dx) + c];
          }
          rgba[4 * (y * width + x) + c] = Math.round(sum / (factor * factor));
        }
      }
    }
    return new Picture(rgba, width, height);
  }

  // Pixels whose channels differ from the other picture's by more than tolerance.
  changedPixels(other, tolerance = 3) {
    const changed = [];
    for (let i = 0; i < this.width * this.height; ++i) {
      for (let c = 0; c < 3; ++c) {
        if (Math.abs(this.rgba[4 * i + c] - other.rgba[4 * i + c]) > tolerance) {
          changed.push({ x: i % this.width, y: Math.floor(i / this.width) });
          break;
        }
      }
    }
    return changed;
  }
}

const distance = (a, b) => Math.max(...a.map((v, i) => Math.abs(v - b[i])));
const isBackground = (r, g, b) => distance([r, g, b], clearColour) <= 6;
const notBackground = (r, g, b) => !isBackground(r, g, b);

// A test of a pixel for a colour (channels 0 to 1) scaled by the light falling
// on it, as a lit surface of one colour shows: never darker than a quarter.
function shadeOf(colour) {
  const length2 = colour.reduce((sum, c) => sum + c * c, 0);
  return (r, g, b) => {
    const pixel = [r, g, b];
    const scale = pixel.reduce((sum, p, i) => sum + p * colour[i], 0) / length2;
    return scale > 0.25 * 255 && distance(pixel, colour.map((c) => Math.min(scale * c, 255))) <= 12;
  };
}
// catwalk's grass, in the colour the scene gives it.
const isGrass = shadeOf(facts.grassColour);

module.exports = {
  webBuildDir, facts, clearColour, desktop, phone, startSession, openPage, expectCleanRun, expectStill, waitForFrames,
  holdKey, drag, switchAwayAndBack, grabCanvas, decodePng, goldenReference, distance, isBackground, notBackground, isGrass, Picture,
};
