// page-figures.js: what both web benchmarks read off a loaded page and how
// they summarise it over loads, and what a page downloads: run alone
// (node web/bench/page-figures.js) it prints each page's download and code
// size beside their targets, without a browser.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// "median (lowest to highest)" of a figure over the loads.
const spread = (values, digits, unit = '') =>
  `${median(values).toFixed(digits)}${unit} (${Math.min(...values).toFixed(digits)} to ${Math.max(...values).toFixed(digits)})`;

// Waits until the page has drawn `frames` frames after its first, then reads
// the page's own figures (window.kelvara, which a three.js page sets only once
// its files are loaded): navigation to the first frame, the median frame
// interval and the median time a frame spends in the program, over the last
// `frames` frames.
async function frameFigures(page, frames) {
  await page.waitForFunction((n) => window.kelvara && window.kelvara.framesShown >= n, { timeout: 120000, polling: 100 },
    frames + 1);
  const figures = await page.evaluate(() => ({
    firstFrameAt: window.kelvara.firstFrameAt,
    frameTimes: window.kelvara.frameTimes,
    frameWork: window.kelvara.frameWork,
  }));
  const times = figures.frameTimes.slice(-frames);
  return {
    firstFrame: figures.firstFrameAt,
    interval: median(times.slice(1).map((t, i) => t - times[i])),
    work: median(figures.frameWork.slice(-frames)),
  };
}

// Runs use(page) on a page of a fresh browser context (nothing cached) on the
// screen (a puppeteer viewport), and closes the context after.
async function freshLoad(browser, screen, use) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(screen);
    return await use(page);
  } finally {
    await context.close();
  }
}

// A phone downloads the whole page before its first frame: catwalk's page
// (html, scripts, style, wasm and data) within 2.0 MB, and our code (wasm and
// js) gzipped no larger than the three.js page's bundle gzipped.
const downloadTargets = { catwalk: 2.0e6 };
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const gzippedSize = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
const verdict = (met) => (met ? 'met' : 'missed');

// The files a page in `folder` fetches: the page itself and every local file
// its html names (scripts, style, preloads), with their sizes in bytes.
function pageFiles(folder, page) {
  const html = fs.readFileSync(path.join(folder, `${page}.html`), 'utf8');
  const named = [...html.matchAll(/\b(?:src|href)="([^":]+)"/g)].map((match) => match[1]);
  return [`${page}.html`, ...new Set(named)].map((file) => ({ file, bytes: fs.statSync(path.join(folder, file)).size }));
}

// "catwalk page downloads 1.95 MB in 16 files (...); target at most 2.0 MB: met"
function downloadLine(folder, page) {
  const files = pageFiles(folder, page);
  const total = files.reduce((sum, { bytes }) => sum + bytes, 0);
  const largest = [...files].sort((a, b) => b.bytes - a.bytes).slice(0, 3)
    .map(({ file, bytes }) => `${file} ${kilobytes(bytes)}`).join(', ');
  const target = downloadTargets[page];
  return `${page} page downloads ${megabytes(total)} in ${files.length} files (${largest}, ...)` +
    (target ? `; target at most ${(target / 1e6).toFixed(1)} MB: ${verdict(total <= target)}` : '');
}

// "catwalk code gzipped 140 KB (wasm 101 KB, js 39 KB) beside three.js's bundle
// gzipped 144 KB; target at most three.js's: met"
function codeLine(folder, page, peerBundle) {
  const wasm = gzippedSize(path.join(folder, `${page}.wasm`));
  const js = gzippedSize(path.join(folder, `${page}.js`));
  const theirs = gzippedSize(peerBundle);
  return `${page} code gzipped ${kilobytes(wasm + js)} (wasm ${kilobytes(wasm)}, js ${kilobytes(js)}) beside` +
    ` three.js's bundle gzipped ${kilobytes(theirs)}; target at most three.js's: ${verdict(wasm + js <= theirs)}`;
}

module.exports = { median, spread, frameFigures, freshLoad, downloadTargets, pageFiles, downloadLine, codeLine };

if (require.main === module) {
  (async () => {
    const { webBuildDir } = require('../tests/browser.js');
    const { buildPeerPages } = require('./three/build.js');
    const peerSite = path.join(webBuildDir, 'three-site');
    await buildPeerPages(peerSite);
    for (const page of ['boxview', 'catwalk']) {
      console.log(downloadLine(path.join(webBuildDir, 'site'), page));
      console.log(codeLine(path.join(webBuildDir, 'site'), page, path.join(peerSite, `${page}.js`)));
    }
  })().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
