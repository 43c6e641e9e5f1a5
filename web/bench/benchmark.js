// benchmark.js: figures of both pages in headless Chromium (SwiftShader),
// beside three.js pages of the same two scenes (web/bench/three, built here
// with esbuild) that load the very same model, material, image and shader
// files, in two styles: drawn as ours draw, and written the way three.js's
// examples are (its defaults, the device's pixel ratio). Each load is a fresh
// browser context, ours and the three.js pages taking turns, so that a change
// of load on the machine lands on all alike.
// Prints, for each page, over the loads: the time from navigation to the
// first frame drawn, the bytes transferred, the median frame interval
// (headless Chromium waits for no display, so this is how fast the page
// draws, SwiftShader's rendering included) and the median time a frame spends
// in the program (for ours its keys, drawing and GL calls, between the browser
// handing the frame over and the program yielding it back; for three.js its
// render call); what each page downloads and its code gzipped, beside their
// targets; then the ratios ours / three.js of each load pair, with their
// medians and ranges, beside their targets; then what one more load of each
// of our pages waited on before its first frame (start-up.js).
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
const { recordStartUp, readStartUp, breakdown } = require('./start-up.js');

const runs = Number(process.argv[2] || 5);
const frames = Number(process.argv[3] || 300);
const peerSite = path.join(webBuildDir, 'three-site');
const programs = ['boxview', 'catwalk'];
// The three.js pages beside ours: the page name's suffix and what it is.
const peers = [
  ['', 'three.js page'],
  ['-examples', 'three.js page in its examples\' style'],
];
// Ours at most this fraction of three.js's time from navigation to the first frame.
const firstFrameTarget = 0.8;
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

function printRatio(label, ours, theirs, target = 1) {
  const ratios = ours.map((value, i) => value / theirs[i]);
  const met = median(ratios) <= target ? 'met' : 'missed';
  console.log(`  ${label.padEnd(64)} ${spread(ratios, 3, 'x')}  target at most ${target}x: ${met}`);
}

// What a load of the page waited on before its first frame.
function startUpOf(browser, url) {
  return freshLoad(browser, desktop, async (page) => {
    await page.evaluateOnNewDocument(recordStartUp);
    await page.goto(url);
    await frameFigures(page, 1);
    return breakdown(await readStartUp(page));
  });
}

(async () => {
  await buildPeerPages(peerSite);
  const session = await startSession();
  const peerServer = await serveFolder(peerSite);
  const peerUrl = (page) => `http://127.0.0.1:${peerServer.address().port}/${page}.html`;
  const version = await session.browser.version();
  console.log(`Web pages in headless ${version} (SwiftShader) beside three.js ${threeVersion}` +
    ` pages of the same scenes: ${runs} fresh loads of each, alternating, ${frames} frames a load;` +
    ` load average ${loadAverage()}`);
  const results = {};
  for (const program of programs) {
    const loads = results[program] = { ours: [], peers: peers.map(() => []) };
    for (let run = 0; run < runs; ++run) {
      loads.ours.push(await measureLoad(session.browser, session.url(program)));
      for (const [i, [suffix]] of peers.entries()) {
        loads.peers[i].push(await measureLoad(session.browser, peerUrl(program + suffix)));
      }
    }
    printPage(`${program} page`, loads.ours, "program's part of a frame");
    peers.forEach(([, name], i) => printPage(`${program} ${name}`, loads.peers[i], "three.js's render call"));
    console.log(`${program} page loads: ${fileSizes(path.join(webBuildDir, 'site'), ['wasm', 'js', 'data'].map((kind) => `${program}.${kind}`))}`);
    console.log(`${program} three.js pages load: ${fileSizes(peerSite, [`${program}.js`])} and the same files as ours`);
    console.log(downloadLine(path.join(webBuildDir, 'site'), program));
    console.log(codeLine(path.join(webBuildDir, 'site'), program, path.join(peerSite, `${program}.js`)));
  }
  console.log(`ours / three.js, median and range over ${runs} load pairs (load average now ${loadAverage()}):`);
  for (const program of programs) {
    const { ours, peers: theirs } = results[program];
    const figure = (loads, key) => loads.map((load) => load[key]);
    peers.forEach(([, name], i) => {
      const ratio = (label, key, target) => printRatio(`${program} ${label}, beside the ${name}`, figure(ours, key),
        figure(theirs[i], key), target);
      ratio('navigation to first frame', 'firstFrame', firstFrameTarget);
      ratio('transferred bytes', 'transferred');
      ratio('frame interval', 'interval');
    });
  }
  console.log('What one more load of each page waited on, in ms from navigation:');
  for (const program of programs) {
    console.log(`${program} page:`);
    console.log((await startUpOf(session.browser, session.url(program))).join('\n'));
  }
  await session.close();
  peerServer.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
