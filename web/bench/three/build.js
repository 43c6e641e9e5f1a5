// build.js: builds the three.js pages into a folder of their own: each page
// in both styles (<program>.html drawn as ours, <program>-examples.html as
// three.js's examples are written; see peer-page.js), its bundle (three.js and the page's code, minified by esbuild) and, under
// assets/, copies of the repository's files that our pages pack.
'use strict';

const fs = require('fs');
const path = require('path');
const esbuild = require('esbuild');

const repoRoot = path.join(__dirname, '..', '..', '..');
const programs = ['boxview', 'catwalk'];
const assets = ['include/shader', 'boxview/container.jpg', 'boxview/awesomeface.png', 'model'];

async function buildPeerPages(folder) {
  fs.rmSync(folder, { recursive: true, force: true });
  await esbuild.build({
    entryPoints: programs.map((program) => path.join(__dirname, `${program}.js`)),
    outdir: folder,
    bundle: true,
    minify: true,
    format: 'iife',
    target: 'es2020',
    logLevel: 'warning',
  });
  const page = fs.readFileSync(path.join(__dirname, 'page.html'), 'utf8');
  for (const program of programs) {
    for (const [style, suffix] of [['ours', ''], ['examples', '-examples']]) {
      fs.writeFileSync(path.join(folder, `${program}${suffix}.html`),
        page.replaceAll('@PROGRAM@', program).replaceAll('@STYLE@', style));
    }
  }
  for (const asset of assets) {
    fs.cpSync(path.join(repoRoot, asset), path.join(folder, 'assets', asset), { recursive: true });
  }
}

module.exports = { buildPeerPages };
