// The Shaders panel of both pages, used as a learner would: open it, edit a
// file, Apply, break it, fix it, Reset. The picture follows each build that
// works and stays as it was through one that fails.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { startSession, openPage, expectCleanRun, waitForFrames, grabCanvas, distance, facts, isBackground } = require('./browser.js');

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

const separator = '\n -- --------------------------------------------------- -- ';
const black = (r, g, b) => distance([r, g, b], [0, 0, 0]) <= 8;
// The grass in its own colour, as a shader without light draws it under a white light.
const unlitGrass = facts.grassColour.map((c) => Math.round(c * 255));
const isUnlitGrass = (r, g, b) => distance([r, g, b], unlitGrass) <= 8;
// A compile error on line 5 of a fragment shader.
const brokenFragment = '#version 330 core\nout vec4 FragColor;\nvoid main()\n{\n    FragColor = vec4(1.0) +;\n}\n';

// Per page: its files, and a fragment shader whose picture shows that the
// uniforms set once at start-up were set again for the new build.
const cases = [
  {
    program: 'boxview',
    files: ['vertexShaderContainer.vs', 'fragmentShaderContainer.fs'],
    // The face image alone, through the sampler on unit 1: black around the
    // face, where its image is transparent, and the face in the middle.
    edited: '#version 330 core\nin vec2 TexCoord;\nout vec4 FragColor;\nuniform sampler2D texture2;\n'
      + 'void main() { FragColor = vec4(texture(texture2, TexCoord).rgb, 1.0); }\n',
    showsEdit: (picture) => black(...picture.at(500, 200))
      && picture.region((r, g, b) => !black(r, g, b) && !isBackground(r, g, b)).count > 20000,
    programs: 1,
  },
  {
    program: 'catwalk',
    files: ['1.model_loading.vs', '1.model_loading.fs'],
    // Unlit colours from the uniforms set once at start-up: the grass in its
    // own colour, a black cat.
    edited: '#version 330 core\nout vec4 FragColor;\nuniform vec3 lightColor;\nuniform vec3 objectColor;\n'
      + 'void main() { FragColor = vec4(lightColor * objectColor, 1.0); }\n',
    showsEdit: (picture) => picture.region(isUnlitGrass).count > 100000
      && picture.region(black).count > 20000,
    programs: 2,  // the cat's and the grass's, from the one pair of files
  },
];

// Waits, with a deadline for a loaded machine, until the canvas shows what test expects.
async function waitForPicture(page, test, what) {
  const deadline = Date.now() + 60000;
  for (;;) {
    const picture = await grabCanvas(page);
    if (test(picture)) return picture;
    assert.ok(Date.now() < deadline, `the picture never ${what}`);
    await waitForFrames(page, 2);
  }
}

const log = (page) => page.$eval('[data-shader-log]', (element) => element.textContent);
const waitForLog = (page, test) => page.waitForFunction(
  (source) => new Function('text', `return ${source}`)(document.querySelector('[data-shader-log]').textContent),
  { timeout: 60000 }, test);
const setText = (page, name, text) => page.$eval(`textarea[data-shader-file="${name}"]`, (box, value) => { box.value = value; }, text);
const click = (page, action) => page.click(`button[data-action="${action}"]`);

for (const { program, files, edited, showsEdit, programs } of cases) {
  test(`${program}: an applied shader shows, a broken one keeps the picture with its messages, Reset brings back the start`, async () => {
    const { page, problems } = await openPage(session.browser, session.url(program), { frames: 5 });
    const golden = await grabCanvas(page);

    assert.equal(await page.$eval('#shaders', (panel) => panel.hidden), true, 'closed by default');
    await page.click('#show-shaders');
    assert.equal(await page.$eval('#shaders', (panel) => panel.hidden), false);
    assert.deepEqual(await page.$$eval('textarea[data-shader-file]', (boxes) => boxes.map((box) => box.dataset.shaderFile)), files);
    const fragment = files[1];
    const shipped = await page.$eval(`textarea[data-shader-file="${fragment}"]`, (box) => box.value);
    assert.match(shipped, /^#version 330 core\n/);

    // Typed into the editor, W and Backspace edit the text and do not fly the camera.
    await setText(page, fragment, edited);
    await page.focus(`textarea[data-shader-file="${fragment}"]`);
    await page.keyboard.type('// ww');
    await page.keyboard.press('Backspace');
    assert.equal(await page.$eval(`textarea[data-shader-file="${fragment}"]`, (box) => box.value.slice(-4)), '// w');
    await waitForFrames(page, 5);
    assert.equal(golden.changedPixels(await grabCanvas(page), 3).length, 0, 'typing moved the camera');

    await click(page, 'apply-shaders');
    const changed = await waitForPicture(page, showsEdit, 'showed the applied shader');
    await waitForLog(page, "text === 'Built without messages.'");

    await setText(page, fragment, brokenFragment);
    await click(page, 'apply-shaders');
    await waitForLog(page, "text.startsWith('ERROR::')");
    const reports = await log(page);
    assert.ok(reports.startsWith('ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\n'), reports);
    assert.match(reports.slice(0, reports.indexOf(separator)), /0:5\b/, `the log names line 5: ${reports}`);
    assert.equal(reports.split('ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM\n').length - 1, programs, reports);
    assert.ok((await page.$eval('#output', (o) => o.textContent)).endsWith(`${reports}\n`), 'the output panel has them too');
    await waitForFrames(page, 5);
    assert.equal(changed.changedPixels(await grabCanvas(page), 3).length, 0, 'the broken shader changed the picture');

    await click(page, 'reset-shaders');
    assert.equal(await page.$eval(`textarea[data-shader-file="${fragment}"]`, (box) => box.value), shipped);
    await waitForPicture(page, (picture) => golden.changedPixels(picture, 3).length < 50, 'came back to the start');
    await waitForLog(page, "text === 'Built without messages.'");
    assert.deepEqual(problems, []);
    assert.equal(await page.evaluate(() => window.kelvara.glError()), 0, 'WebGL error');
    await page.close();
  });
}

test('the panel writes nothing and builds nothing when Apply finds the files unchanged', async () => {
  const { page, problems } = await openPage(session.browser, session.url('boxview'), { frames: 5 });
  await page.click('#show-shaders');
  await click(page, 'apply-shaders');
  assert.match(await log(page), /^Nothing to apply/);
  await waitForFrames(page, 20);
  await expectCleanRun(page, problems);
  await page.close();
});

test('a shader file missing from the page shows empty, and the text written there brings the crates', async () => {
  const { page, problems } = await openPage(session.browser, session.testUrl('boxview-missing-shader'), { frames: 5 });
  const missing = await grabCanvas(page);
  await page.click('#show-shaders');
  const vertex = 'textarea[data-shader-file="vertexShaderContainer.vs"]';
  assert.equal(await page.$eval(vertex, (box) => box.value), '');
  const shipped = fs.readFileSync(path.join(__dirname, '..', '..', 'include', 'shader', 'vertexShaderContainer.vs'), 'utf8');
  await setText(page, 'vertexShaderContainer.vs', shipped);
  await click(page, 'apply-shaders');
  const crates = await waitForPicture(page, (picture) => missing.changedPixels(picture, 3).length > 50000, 'showed the crates');
  await waitForLog(page, "text === 'Built without messages.'");

  // Reset: the file is missing again, which fails to build as at start-up, so the crates stay.
  await click(page, 'reset-shaders');
  assert.equal(await page.$eval(vertex, (box) => box.value), '');
  await waitForLog(page, "text.startsWith('ERROR::SHADER::FILE_NOT_SUCCESFULLY_READ\\n')");
  await waitForFrames(page, 5);
  assert.equal(crates.changedPixels(await grabCanvas(page), 3).length, 0, 'the crates went');
  assert.deepEqual(problems, []);
  await page.close();
});
