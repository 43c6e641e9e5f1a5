// The site's index page: a link to each program's page with its picture.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { desktop, phone, facts, startSession, waitForFrames } = require('./browser.js');

// Every program, in the order of programs.txt, as the web build's facts list them.
const programs = Object.keys(facts.keys);

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

test('the index links each program with its picture, on a desktop and on a phone, and each link starts its program', async () => {
  for (const screen of [desktop, phone]) {
    const page = await session.browser.newPage();
    await page.setViewport(screen);
    await page.goto(session.url('index'), { waitUntil: 'load' });
    const links = await page.$$eval('.programs a', (anchors) => anchors.map((a) => {
      const image = a.querySelector('img');
      return { href: a.getAttribute('href'), text: a.textContent, picture: [image.naturalWidth, image.naturalHeight] };
    }));
    assert.deepEqual(links, programs.map((program) =>
      ({ href: `${program}.html`, text: program, picture: [400, 300] })));
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'no sideways scrolling');
    await page.close();
  }
  const page = await session.browser.newPage();
  await page.goto(session.url('index'));
  for (const program of programs) {
    await Promise.all([page.waitForNavigation(), page.click(`.programs a[href="${program}.html"]`)]);
    await waitForFrames(page, 3);
    assert.equal(await page.$eval('body', (body) => body.dataset.program), program);
    await page.goBack();
  }
  await page.close();
});
