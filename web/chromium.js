// chromium.js: how the scripts and the page tests start headless Chromium.
// `node web/chromium.js` prints the browser to run and then its flags, one a
// line, for the shell scripts.
'use strict';

const { execFileSync } = require('child_process');

// KELVARA_CHROMIUM, or the Chromium on PATH.
function findChromium() {
  if (process.env.KELVARA_CHROMIUM) return process.env.KELVARA_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // not on PATH: try the next name
    }
  }
  throw new Error('No Chromium found: install Debian\'s chromium or set KELVARA_CHROMIUM');
}

// Headless, WebGL2 through SwiftShader, no network lookups. As root Chromium
// starts only with its sandbox off.
function headlessFlags() {
  const flags = ['--headless=new', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--no-first-run', '--no-default-browser-check'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}

module.exports = { findChromium, headlessFlags };

if (require.main === module) {
  try {
    console.log([findChromium(), ...headlessFlags()].join('\n'));
  } catch (error) {
    console.error(error.message);
    process.exit(1);
  }
}
