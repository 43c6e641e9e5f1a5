// page-figures.js: what both web benchmarks read off a loaded page and how
// they summarise it over loads.
'use strict';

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

module.exports = { median, spread, frameFigures, freshLoad };
