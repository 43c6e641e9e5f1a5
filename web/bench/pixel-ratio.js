// pixel-ratio.js: what a screen of more pixels per CSS pixel costs each page
// in headless Chromium (SwiftShader). The drawing buffer follows the device
// pixel ratio: 800x600 CSS pixels are 1600x1200 pixels at a ratio of 2 and
// 2400x1800 at 3; a phone 390 CSS pixels wide at 3 draws 1122x842. For each
// page and screen, over fresh loads: the drawing buffer, navigation to the
// first frame, the median frame interval and the median time a frame spends
// in the program (its GL calls; SwiftShader draws on other threads).
// Usage: node web/bench/pixel-ratio.js [runs] [frames]
'use strict';

const os = require('os');
const { startSession, desktop, phone } = require('../tests/browser.js');
const { spread, frameFigures, freshLoad } = require('./page-figures.js');

const runs = Number(process.argv[2] || 3);
const frames = Number(process.argv[3] || 200);
const screens = [
  ['desktop, ratio 1', desktop],
  ['desktop, ratio 2', { ...desktop, deviceScaleFactor: 2 }],
  ['desktop, ratio 3', { ...desktop, deviceScaleFactor: 3 }],
  ['phone 390 wide, ratio 3', phone],
];

function measureLoad(browser, url, screen) {
  return freshLoad(browser, screen, async (page) => {
    await page.goto(url);
    const figures = await frameFigures(page, frames);
    return { ...figures, buffer: await page.evaluate(() => [Module.canvas.width, Module.canvas.height]) };
  });
}

(async () => {
  const session = await startSession();
  console.log(`Pages at device pixel ratios 1 to 3 in headless ${await session.browser.version()} (SwiftShader):` +
    ` ${runs} fresh loads of each, ${frames} frames a load; load average ${os.loadavg()[0].toFixed(1)}`);
  console.log('median (range) in ms: navigation to first frame; frame interval; program\'s part of a frame');
  for (const program of ['boxview', 'catwalk']) {
    for (const [name, screen] of screens) {
      const loads = [];
      for (let run = 0; run < runs; ++run) loads.push(await measureLoad(session.browser, session.url(program), screen));
      const figure = (key) => loads.map((load) => load[key]);
      const [width, height] = loads[0].buffer;
      console.log(`${program}, ${name}: buffer ${width}x${height} (${((width * height) / 1e6).toFixed(2)} Mpixels);` +
        ` first frame ${spread(figure('firstFrame'), 0)}; interval ${spread(figure('interval'), 2)};` +
        ` program ${spread(figure('work'), 2)}`);
    }
  }
  await session.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
