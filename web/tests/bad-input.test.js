// Pages built with broken input report what the desktop programs print, in
// the output panel, and go on drawing; a browser without WebGL2 gets a
// message instead of a blank canvas.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const {
  startSession, openPage, waitForFrames, grabCanvas, distance, clearColour, notBackground, isGrass,
} = require('./browser.js');

const separator = '\n -- --------------------------------------------------- -- \n';
const matrixReport = 'not find setMatrix4fv\n';

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

async function openTestPage(name) {
  const opened = await openPage(session.browser, session.testUrl(name), { frames: 10 });
  // A wait for a key press must never become a browser prompt.
  opened.page.on('dialog', (dialog) => {
    opened.problems.push(`dialog: ${dialog.message()}`);
    dialog.dismiss();
  });
  return opened;
}

const output = (page) => page.$eval('#output', (o) => o.textContent);

// Frames go on; the clear colour shows in the corner unless the broken shader
// places the crates all over the picture.
async function expectStillDrawing(page, { clearCorner = true } = {}) {
  await waitForFrames(page, 10);
  assert.equal(await page.$eval('#status', (s) => s.textContent), 'running');
  if (clearCorner) assert.ok(distance((await grabCanvas(page)).at(0, 0), clearColour) <= 3, 'the clear colour in the corner');
}

test('a missing image: "Failed to load texture", once, and the crates are still drawn', async () => {
  const { page, problems } = await openTestPage('boxview-missing-image');
  await expectStillDrawing(page);
  assert.equal(await output(page), 'Failed to load texture\n');
  assert.deepEqual(problems, []);
  await page.close();
});

test('a missing shader file: the file report, then the reports of the empty stages, and the page goes on', async () => {
  const { page, problems } = await openTestPage('boxview-missing-shader');
  await expectStillDrawing(page);
  const text = await output(page);
  const reports = ['ERROR::SHADER::FILE_NOT_SUCCESFULLY_READ\n', 'ERROR::SHADER_COMPILATION_ERROR of type: VERTEX\n',
    'ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\n', 'ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM\n'];
  let at = 0;
  for (const report of reports) {
    const found = text.indexOf(report, at);
    assert.ok(found >= at, `${report.trim()} in order in: ${text.slice(0, 400)}`);
    at = found + report.length;
  }
  assert.ok(text.endsWith(matrixReport), 'then the matrix reports of the unlinked program');
  assert.deepEqual(problems, []);
  await page.close();
});

test('a shader without "view": the matrix report every frame, and the page goes on', async () => {
  const { page, problems } = await openTestPage('boxview-shader-without-view');
  await expectStillDrawing(page, { clearCorner: false });
  const reports = await output(page);
  assert.ok(reports.length >= 10 * matrixReport.length, `one report a frame (${reports.length} characters)`);
  assert.equal(reports.split(matrixReport).join(''), '', 'nothing but matrix reports');
  assert.deepEqual(problems, []);
  await page.close();
});

test('a shader that does not compile: the reports name the line of the file, as on the desktop', async () => {
  const { page, problems } = await openTestPage('boxview-shader-error');
  await expectStillDrawing(page);
  const text = await output(page);
  const vertexReport = 'ERROR::SHADER_COMPILATION_ERROR of type: VERTEX\n';
  const linkReport = 'ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM\n';
  assert.ok(text.startsWith(vertexReport), text.slice(0, 200));
  const compileLog = text.slice(vertexReport.length, text.indexOf(separator));
  assert.match(compileLog, /0:5\b/, `the log names line 5: ${compileLog}`);
  assert.ok(text.includes(separator + linkReport), 'the link report follows');
  assert.ok(text.endsWith(matrixReport), 'the unlinked program has no matrices either');
  assert.deepEqual(problems, []);
  await page.close();
});

// Shader files with the version line after a comment and a blank line,
// without "core", or with CR LF or CR line ends: the crates are drawn as from
// the plain files, and a compile error still names the line of the file.
for (const variant of ['comment-first', 'without-core', 'crlf', 'cr']) {
  test(`boxview-shaders-${variant}: the crates are drawn, and nothing is reported`, async () => {
    const { page, problems } = await openTestPage(`boxview-shaders-${variant}`);
    await expectStillDrawing(page);
    assert.equal(await output(page), '');
    assert.ok((await grabCanvas(page)).region(notBackground).count > 20000, 'the crates are drawn');
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('a shader error after a comment, in a file with CR LF and without "core": the log names its line', async () => {
  const { page } = await openTestPage('boxview-shader-error-on-line-7');
  const text = await output(page);
  const compileLog = text.slice(0, text.indexOf(separator));
  assert.match(compileLog, /^ERROR::SHADER_COMPILATION_ERROR of type: VERTEX\n/);
  assert.match(compileLog, /0:7\b/, `the log names line 7: ${compileLog}`);
  await page.close();
});

// A part model that assimp rejects: its message, as on the desktop, and the
// rest of the cat and the grass are still drawn.
for (const [name, message] of [['empty', 'OBJ-file is too small.'], ['missing-vertex', 'OBJ: vertex index out of range']]) {
  test(`catwalk-${name}-model: "ERROR::ASSIMP:: ${message}", and the page goes on`, async () => {
    const { page, problems } = await openTestPage(`catwalk-${name}-model`);
    await expectStillDrawing(page);
    assert.equal(await output(page), `ERROR::ASSIMP:: ${message}\n`);
    assert.ok((await grabCanvas(page)).region(notBackground).count > 20000, 'the rest of the scene is drawn');
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('a browser without WebGL2: the status line says so, and the program is not started', async () => {
  const noWebGl = await startSession(['--disable-webgl2']);
  try {
    const { page, problems } = await openPage(noWebGl.browser, noWebGl.url('catwalk'), { frames: 0 });
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('WebGL2'));
    assert.match(await page.$eval('#status', (s) => s.textContent), /needs WebGL2, which this browser does not offer/);
    assert.equal(await page.evaluate(() => window.kelvara.framesShown), 0);
    assert.deepEqual(problems, []);
  } finally {
    await noWebGl.close();
  }
});

// Without a swizzle a one-channel image would show red, a two-channel one red
// and green; expanded to grey, the cat under white light is grey all over.
for (const page of ['catwalk-grey-fur', 'catwalk-grey-alpha-fur']) {
  test(`${page}: a grey material image shows grey, as on the desktop`, async () => {
    const opened = await openTestPage(page);
    const picture = await grabCanvas(opened.page);
    const cat = (r, g, b) => distance([r, g, b], clearColour) > 6 && !isGrass(r, g, b);
    const tinted = (r, g, b) => cat(r, g, b) && Math.max(r, g, b) - Math.min(r, g, b) > 3;
    assert.ok(picture.region(cat).count > 20000, 'the cat is drawn');
    assert.equal(picture.region(tinted).count, 0, 'no coloured pixel on the cat');
    assert.equal(await opened.page.$eval('#output', (o) => o.textContent), '');
    assert.deepEqual(opened.problems, []);
    await opened.page.close();
  });
}
