// Loading, as a user on a slow or broken network sees it: the status line
// says how far it has got, the controls wait for the program, and a file that
// stops arriving is named.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { phone, startSession, openPage, waitForFrames } = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

// Records each text of the status line, with whether any control could be
// used while it showed, from the page's first script on.
const recordStatus = () => {
  window.statusSeen = [];
  new MutationObserver(() => {
    const status = document.getElementById('status');
    const enabled = [...document.querySelectorAll('#controls button')].some((button) => !button.matches(':disabled'));
    window.statusSeen.push({ text: status.textContent, enabled });
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true, attributeFilter: ['disabled'] });
};

async function openThrottled(program, bytesPerSecond) {
  const page = await session.browser.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(recordStatus);
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.emulateNetworkConditions',
    { offline: false, latency: 20, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
  await page.goto(session.url(program));
  return page;
}

// catwalk's page: its data file is most of the download, still arriving when
// the script's size, counted once the script has loaded, makes the whole known.
test('on a slow network the status line counts the bytes that have arrived, and the controls wait for the program', async () => {
  const page = await openThrottled('catwalk', 256 * 1024);
  await page.waitForFunction(() => document.getElementById('status').textContent === 'running', { timeout: 120000 });
  await waitForFrames(page, 2);
  const seen = await page.evaluate(() => window.statusSeen);
  const running = seen.findIndex((entry) => entry.text === 'running');
  const progress = seen.slice(0, running).map((entry) => /^Loading… (\d+)(?: of (\d+) KB \((\d+)%\))?/.exec(entry.text))
    .filter(Boolean).map((match) => Number(match[1]));
  assert.ok(new Set(progress).size >= 3, `progress shown as it grew: ${JSON.stringify(seen.slice(0, running).map((entry) => entry.text))}`);
  assert.deepEqual(progress, [...progress].sort((a, b) => a - b), 'the count only grows');
  const shares = seen.slice(0, running).map((entry) => / of \d+ KB \((\d+)%\)$/.exec(entry.text)).filter(Boolean)
    .map((match) => Number(match[1]));
  assert.ok(shares.some((share) => share < 90), `a share of the whole once it is known: ${shares}`);
  assert.deepEqual(seen.slice(0, running).filter((entry) => entry.enabled), [], 'no control works before the program runs');
  assert.equal(await page.$eval('#controls button[data-key="KeyW"]', (button) => button.matches(':disabled')), false,
    'the controls work once it runs');
  await page.close();
});

test('a .data request that never answers: the status line says loading has stalled, naming the file', async () => {
  const { page } = await openPage(session.browser, 'about:blank', { frames: 0, screen: phone });
  await page.setRequestInterception(true);
  // The data file's requests are held for good; everything else goes through.
  page.on('request', (request) => {
    if (!request.url().endsWith('.data')) request.continue();
  });
  await page.goto(session.url('catwalk'));
  await page.waitForFunction(() => /stalled/.test(document.getElementById('status').textContent), { timeout: 60000 });
  assert.match(await page.$eval('#status', (status) => status.textContent),
    /^Loading… stalled: nothing of catwalk\.data has arrived for \d+ s$/);
  assert.equal(await page.$$eval('#controls button', (buttons) => buttons.every((button) => button.matches(':disabled'))), true);
  await page.close();
});
