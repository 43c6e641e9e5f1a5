// benchmark.js: figures of both pages in headless Chromium (SwiftShader),
// beside three.js pages of the same two scenes (web/bench/three, built here
// with esbuild) that load the very same model, material, image and shader
// files. Each load is a fresh browser context, ours and three.js's
// alternating, so that a change of load on the machine lands on both alike.
// Prints, for each page, over the loads: the time from navigation to the
// first frame drawn, the bytes transferred, the median frame interval
// (headless Chromium waits for no display, so this is how fast the page
// draws, SwiftShader's rendering included) and the median time a frame spends
// in the program (for ours its keys, drawing and GL calls, between the browser
// handing the frame over and the program yielding it back; for three.js its
// render call); what each page downloads and its code gzipped, beside their
// targets; then the ratios ours / three.js of each load pair, with their
// medians and ranges.
// Usage: node web/bench/benchmark.js [runs] [frames]
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const os = require('os');
const { startSession, webBuildDir, desktop } = require('../tests/browser.js');
const { serveFolder } = require('../serve.js');
const { buildPeerPages } = require('./three/build.js');
const { median, spread, frameFigures, freshLoad, downloadLine, codeLine } = require('./page-figures.js');

const runs = Number(process.argv[2] || 5);
const frames = Number(process.argv[3] || 300);
const peerSite = path.join(webBuildDir, 'three-site');
const programs = ['boxview', 'catwalk'];
const threeVersion = JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules', 'three', 'package.json'))).version;

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const loadAverage = () => os.loadavg().map((l) => l.toFixed(1)).join(' ');

// One load of a page in a fresh browser context, until `frames` frames
// after the first.
function measureLoad(browser, url) {
  return freshLoad(browser, desktop, async (page) => {
    const network = await page.createCDPSession();
    let transferred = 0;
    network.on('Network.loadingFinished', (event) => { transferred += event.encodedDataLength; });
    await network.send('Network.enable');
    await page.goto(url);
    const figures = await frameFigures(page, frames);
    return { ...figures, transferred };
  });
}

function fileSizes(folder, files) {
  return files.map((file) => {
    const bytes = fs.readFileSync(path.join(folder, file));
    return `${file} ${kilobytes(bytes.length)} (${kilobytes(zlib.gzipSync(bytes, { level: 9 }).length)} gzipped)`;
  }).join(', ');
}

function printPage(name, loads, workName) {
  const figure = (key) => loads.map((load) => load[key]);
  console.log(`${name}: navigation to first frame ${spread(figure('firstFrame'), 1, ' ms')};` +
    ` transferred ${spread(figure('transferred').map((b) => b / 1024), 0, ' KB')};` +
    ` frame interval ${spread(figure('interval'), 2, ' ms')}; ${workName} ${spread(figure('work'), 2, ' ms')}`);
}

function printRatio(label, ours, theirs) {
  const ratios = ours.map((value, i) => value / theirs[i]);
  const met = median(ratios) <= 1 ? 'met' : 'missed';
  console.log(`  ${label.padEnd(40)} ${spread(ratios, 3, 'x')}  target at most 1x: ${met}`);
}

(async () => {
  await buildPeerPages(peerSite);
  const session = await startSession();
  const peerServer = await serveFolder(peerSite);
  const peerUrl = (program) => `http://127.0.0.1:${peerServer.address().port}/${program}.html`;
  const version = await session.browser.version();
  console.log(`Web pages in headless ${version} (SwiftShader) beside three.js ${threeVersion}` +
    ` pages of the same scenes: ${runs} fresh loads of each, alternating, ${frames} frames a load;` +
    ` load average ${loadAverage()}`);
  const results = {};
  for (const program of programs) {
    results[program] = { ours: [], theirs: [] };
    for (let run = 0; run < runs; ++run) {
      results[program].ours.push(await measureLoad(session.browser, session.url(program)));
      results[program].theirs.push(await measureLoad(session.browser, peerUrl(program)));
    }
    printPage(`${program} page`, results[program].ours, "program's part of a frame");
    printPage(`${program} three.js page`, results[program].theirs, "three.js's render call");
    console.log(`${program} page loads: ${fileSizes(path.join(webBuildDir, 'site'), ['wasm', 'js', 'data'].map((kind) => `${program}.${kind}`))}`);
    console.log(`${program} three.js page loads: ${fileSizes(peerSite, [`${program}.js`])} and the same files as ours`);
    console.log(downloadLine(path.join(webBuildDir, 'site'), program));
    console.log(codeLine(path.join(webBuildDir, 'site'), program, path.join(peerSite, `${program}.js`)));
  }
  console.log(`ours / three.js, median and range over ${runs} load pairs (load average now ${loadAverage()}):`);
  for (const program of programs) {
    const { ours, theirs } = results[program];
    const figure = (loads, key) => loads.map((load) => load[key]);
    printRatio(`${program} navigation to first frame`, figure(ours, 'firstFrame'), figure(theirs, 'firstFrame'));
    printRatio(`${program} transferred bytes`, figure(ours, 'transferred'), figure(theirs, 'transferred'));
    printRatio(`${program} frame interval`, figure(ours, 'interval'), figure(theirs, 'interval'));
  }
  await session.close();
  peerServer.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
