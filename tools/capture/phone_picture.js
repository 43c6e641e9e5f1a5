// phone_picture.js: the README's picture of catwalk's page on a phone, into
// docs/pictures/web-phone.png: headless Chromium as a touch screen 390 CSS
// pixels wide at three device pixels to one, the cat walking after a tap of
// the G control, saved at two pixels to one.
// Usage: node tools/capture/phone_picture.js   (after the web build and the
// page tests' npm ci: scripts/test.sh or scripts/run.sh web make both)
'use strict';

const path = require('path');
const { phone, startSession, openPage } = require('../../web/tests/browser.js');

const picture = path.join(__dirname, '..', '..', 'docs', 'pictures', 'web-phone.png');

(async () => {
  const session = await startSession();
  const { page } = await openPage(session.browser, session.url('catwalk'), { frames: 5, screen: phone });
  await page.screenshot({ path: picture, clip: { x: 0, y: 0, width: phone.width, height: phone.height, scale: 2 / 3 } });
  console.log(`Picture: ${picture}`);
  await session.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
