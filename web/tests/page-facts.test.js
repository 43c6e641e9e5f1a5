// What each page takes from its program's C++ (page-facts.js) agrees with
// what it shows: the canvas's background before the first frame is the clear
// colour, and the page's key table lists exactly the keys the program reads.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startSession, openPage, expectCleanRun, clearColour, facts } = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

for (const program of Object.keys(facts.keys)) {
  test(`${program}: the canvas background is the clear colour and the key table holds the keys the program reads`, async () => {
    const { page, problems } = await openPage(session.browser, session.url(program));
    const shown = await page.evaluate(() => ({
      background: getComputedStyle(document.getElementById('canvas')).backgroundColor,
      codes: window.kelvaraKeys.groups.flatMap((group) => group.keys.map((key) => key.code)),
    }));
    assert.equal(shown.background, `rgb(${clearColour.join(', ')})`);
    assert.deepEqual([...shown.codes].sort(), [...facts.keys[program]].sort());
    await expectCleanRun(page, problems);
    await page.close();
  });
}
