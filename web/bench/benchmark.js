// benchmark.js: figures of both pages in headless Chromium (SwiftShader).
// Prints, for each page, over several fresh loads: the time from navigation
// to the first frame shown, the median frame interval (headless Chromium
// waits for no display, so this is how fast the page draws, SwiftShader's
// rendering included), the median time a frame spends in the program (its keys, drawing and GL calls, between the browser handing
// the frame over and the program yielding it back), and the sizes of what
// the page loads, raw and gzipped.
// Usage: node web/bench/benchmark.js [runs] [frames]
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const os = require('os');
const { startSession, webBuildDir } = require('../tests/browser.js');

const runs = Number(process.argv[2] || 5);
const frames = Number(process.argv[3] || 300);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const range = (values) => `${Math.min(...values).toFixed(1)} to ${Math.max(...values).toFixed(1)}`;
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

async function measure(session, program) {
  const firstFrame = [];
  const interval = [];
  const work = [];
  for (let run = 0; run < runs; ++run) {
    const page = await session.browser.newPage();
    await page.setViewport({ width: 840, height: 1100 });
    await page.goto(session.url(program));
    await page.waitForFunction((n) => window.kelvara.framesShown >= n, { timeout: 120000, polling: 100 }, frames + 1);
    const figures = await page.evaluate(() => ({
      firstFrameAt: window.kelvara.firstFrameAt,
      frameTimes: window.kelvara.frameTimes,
      frameWork: window.kelvara.frameWork,
    }));
    firstFrame.push(figures.firstFrameAt);
    const times = figures.frameTimes.slice(-frames);
    interval.push(median(times.slice(1).map((t, i) => t - times[i])));
    work.push(median(figures.frameWork.slice(-frames)));
    await page.close();
  }
  return { firstFrame, interval, work };
}

function sizes(program) {
  return ['wasm', 'js', 'data'].map((kind) => {
    const bytes = fs.readFileSync(path.join(webBuildDir, 'site', `${program}.${kind}`));
    return `${kind} ${kilobytes(bytes.length)} (${kilobytes(zlib.gzipSync(bytes, { level: 9 }).length)} gzipped)`;
  }).join(', ');
}

(async () => {
  const session = await startSession();
  const version = await session.browser.version();
  console.log(`Web pages in headless ${version} (SwiftShader), ${runs} fresh loads each, ${frames} frames a load;` +
    ` load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  for (const program of ['boxview', 'catwalk']) {
    const { firstFrame, interval, work } = await measure(session, program);
    console.log(`${program} page: navigation to first frame ${median(firstFrame).toFixed(1)} ms (${range(firstFrame)});` +
      ` frame interval ${median(interval).toFixed(2)} ms (${range(interval)});` +
      ` program's part of a frame ${median(work).toFixed(2)} ms (${range(work)})`);
    console.log(`${program} page loads: ${sizes(program)}`);
  }
  await session.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
