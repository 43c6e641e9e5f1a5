// kelvara-page.js: the page around either program.
// Shows what the program writes to standard output in the output panel and
// its state in the status line, and starts the program only where the browser
// offers WebGL2. The page's other scripts, loaded before this one, handle the
// keys (page-keys.js), the on-screen controls (page-controls.js), the mouse and
// fingers (page-pointer.js), the drawing buffer's size (page-screen.js),
// what stops the program (page-failures.js) and the Shaders panel (page-shaders.js).
'use strict';

const statusLine = document.getElementById('status');
const output = document.getElementById('output');

// What the tests and the benchmark read: frames shown, when the first was
// (milliseconds since navigation), the time of each recent frame and the part
// of it spent in the program's own frame, and the exit code.
const page = {
  framesShown: 0,
  firstFrameAt: null,
  frameTimes: [],
  frameWork: [],
  exitCode: null,
  glError: () => (Module.ctx ? Module.ctx.getError() : null),
};
window.kelvara = page;

const failures = window.kelvaraFailures;
// Once the program has stopped, the status line keeps saying why.
const setStatus = (text) => {
  if (!failures.stopped()) statusLine.textContent = text;
};
page.setStatus = setStatus;

var Module = {
  canvas: document.getElementById('canvas'),
  // The programs ignore arguments; the capture tool's page takes them from its address.
  arguments: new URLSearchParams(window.location.search).getAll('arg'),
  print: (line) => {
    output.textContent += line + '\n';
    window.kelvaraShaders.printed(line);
  },
  // The Shaders panel (page-shaders.js): the files to show, and each build of them.
  onShaderFiles: (paths) => window.kelvaraShaders.show(paths),
  onShaderRebuildStart: () => window.kelvaraShaders.rebuildStarts(),
  onShaderRebuildEnd: () => window.kelvaraShaders.rebuildEnds(),
  printErr: (line) => console.warn(line),
  onWindowCreated: () => window.kelvaraScreen.fitDrawingBuffer(),
  onFrameStart: () => {
    page.frameStartedAt = performance.now();
    window.kelvaraScreen.fitDrawingBuffer();
  },
  onFrameShown: () => {
    if (failures.stopped()) return;
    const now = performance.now();
    if (page.framesShown === 0) {
      page.firstFrameAt = now;
      setStatus('running');
    } else {
      page.frameWork.push(now - page.frameStartedAt);
    }
    page.framesShown += 1;
    page.frameTimes.push(now);
    for (const list of [page.frameTimes, page.frameWork]) {
      if (list.length > 1000) list.shift();
    }
  },
  onProgramExit: (code) => {
    page.exitCode = code;
    if (!page.webgl2Missing) setStatus(`exited with code ${code}`);
  },
  onAbort: (what) => failures.stop(what),
  frameLoopStopped: failures.stopped,
  getPreloadedPackage: (name, size) => failures.noteDataFile(size),
  checkPackedFile: failures.checkDataFile,
};

// The program's code is compiled from here on, while its script loads and
// runs, rather than once that script asks for it: the program then only
// instantiates the compiled module (emscripten's instantiateWasm hook).
function compileProgramEarly(wasmFile) {
  const compiled = WebAssembly.compileStreaming(fetch(wasmFile))
    // A server that does not say application/wasm: compiled from the bytes.
    .catch(() => fetch(wasmFile).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
  Module.instantiateWasm = (imports, receiveInstance) => {
    compiled
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)))
      // The status line names the file's HTTP status, or why it does not compile.
      .catch((error) => failures.stop(error));
    return {};
  };
}

// The program's own context is the test for WebGL2: a browser that lacks it
// or has it turned off fails to create that context, and the program's
// window with it (a test context of our own would cost a tenth of a second).
const webgl2Missing = 'This page needs WebGL2, which this browser does not offer (or has turned off), so the program cannot run here.';
Module.canvas.addEventListener('webglcontextcreationerror', () => {
  page.webgl2Missing = true;
  setStatus(webgl2Missing);
});
if (typeof WebGL2RenderingContext === 'undefined') {
  setStatus(webgl2Missing);
} else {
  compileProgramEarly(document.body.dataset.script.replace(/\.js$/, '.wasm'));
  const script = document.createElement('script');
  script.src = document.body.dataset.script;
  script.onerror = () => failures.stop(`could not load ${document.body.dataset.script}`);
  document.body.appendChild(script);
}
