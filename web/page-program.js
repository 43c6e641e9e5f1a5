// page-program.js: the page around either program.
// Shows what the program writes to standard output in the output panel and
// its state in the status line, and starts the program only where the browser
// offers WebGL2: once its files have arrived, and again, on a new canvas, each
// time the user starts it again after it has ended. The page's other scripts,
// run before this one, handle the keys (page-keys.js), the on-screen
// controls (page-controls.js), the mouse and fingers (page-pointer.js), the
// drawing buffer's size (page-screen.js), what stops the program
// (page-failures.js), the files as they arrive (page-loading.js), the
// fullscreen button (page-fullscreen.js) and the Shaders panel (page-shaders.js).
'use strict';

const statusLine = document.getElementById('status');
const output = document.getElementById('output');

// What the tests and the benchmark read: frames shown, when the first was
// (milliseconds since navigation), the time of each recent frame and the part
// of it spent in the program's own frame, the exit code, the program's
// WebGL context once its window has one, and how many of the images it
// loaded were the browser's decodes.
const page = {
  framesShown: 0,
  firstFrameAt: null,
  frameTimes: [],
  frameWork: [],
  exitCode: null,
  context: null,
  imagesDecodedByBrowser: 0,
  glError: () => (page.context ? page.context.getError() : null),
};
window.kelvara = page;

const failures = window.kelvaraFailures;
const controls = window.kelvaraControls;
// Once the program has stopped, the status line keeps saying why.
const setStatus = (text) => {
  if (!failures.stopped()) statusLine.textContent = text;
};
page.setStatus = setStatus;

// The end of the program: the controls stop, and the user may start it again
// or go to the other programs.
const end = document.getElementById('end');
const showEnd = () => {
  controls.enable(false);
  end.hidden = false;
};
failures.whenStopped(showEnd);

// The program's code and files, fetched once for every start.
let programFiles = null;

const webgl2Missing = 'This page needs WebGL2, which this browser does not offer (or has turned off), so the program cannot run here.';

// A canvas of its own for each start: a WebGL context, once made or lost,
// stays with its canvas.
function newCanvas() {
  const old = document.getElementById('canvas');
  const canvas = old.cloneNode(false);
  [canvas.width, canvas.height] = [800, 600];
  old.replaceWith(canvas);
  window.kelvaraPointer.attach(canvas);
  failures.watch(canvas);
  // The program's own context is the test for WebGL2: a browser that lacks it
  // or has it turned off fails to create that context, and the program's
  // window with it (a test context of our own would cost a tenth of a second).
  canvas.addEventListener('webglcontextcreationerror', () => {
    page.webgl2Missing = true;
    setStatus(webgl2Missing);
  });
  return canvas;
}

// The program, as the page drives it: a new instance of its module.
var Module = null;
function startProgram() {
  let framesThisRun = 0;
  page.context = null;
  Module = {
    canvas: newCanvas(),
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
    onWindowCreated: () => {
      // The canvas's context is the one the window has just made.
      page.context = Module.canvas.getContext('webgl2');
      window.kelvaraScreen.fitDrawingBuffer();
    },
    onFrameStart: () => {
      page.frameStartedAt = performance.now();
      window.kelvaraScreen.fitDrawingBuffer();
    },
    onFrameShown: () => {
      if (failures.stopped()) return;
      const now = performance.now();
      if (framesThisRun === 0) {
        setStatus('running');
        controls.enable(true);
      }
      if (page.framesShown === 0) {
        page.firstFrameAt = now;
      } else {
        page.frameWork.push(now - page.frameStartedAt);
      }
      framesThisRun += 1;
      page.framesShown += 1;
      page.frameTimes.push(now);
      for (const list of [page.frameTimes, page.frameWork]) {
        if (list.length > 1000) list.shift();
      }
    },
    onProgramExit: (code) => {
      page.exitCode = code;
      if (!page.webgl2Missing) setStatus(`exited with code ${code}`);
      showEnd();
    },
    onAbort: (what) => failures.stop(what),
    frameLoopStopped: failures.stopped,
    // The browser's decode of an image file of these bytes and this size
    // (page-loading.js), or undefined; counted when taken.
    takeDecodedImage: (bytes, width, height) => {
      const image = window.kelvaraLoading.decodedImage(bytes);
      if (!image || image.width !== width || image.height !== height) return undefined;
      page.imagesDecodedByBrowser += 1;
      return image;
    },
    // The packer's data file is the one the page fetched: a copy of it, as
    // the program's files may be changed by the program.
    getPreloadedPackage: (name, size) => {
      failures.checkDataFile(programFiles.data, size);
      return programFiles.data.slice(0);
    },
    // The program only instantiates the module compiled as it arrived
    // (emscripten's instantiateWasm hook).
    instantiateWasm: (imports, receiveInstance) => {
      programFiles.wasm
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => ({ module, instance })))
        // The status line names the file's HTTP status, or why it does not
        // compile; what the program itself throws as it starts stays uncaught,
        // for the browser to report too.
        .then(({ module, instance }) => receiveInstance(instance, module), (error) => failures.stop(error));
      return {};
    },
  };
  try {
    createKelvaraProgram(Module);
  } catch (error) {
    failures.stop(error);
  }
}

// After a clean end, a new instance in the page; after a stop, the page anew.
document.querySelector('button[data-action="restart"]').addEventListener('click', () => {
  if (failures.stopped()) {
    window.location.reload();
    return;
  }
  end.hidden = true;
  page.exitCode = null;
  setStatus('Loading…');
  startProgram();
});

if (typeof WebGL2RenderingContext === 'undefined') {
  setStatus(webgl2Missing);
} else {
  // The code is compiled as it arrives (page-loading.js), while the program's
  // script loads and runs; the program starts once its script and its data
  // are there, and the browser has decoded the data's images (a few
  // milliseconds, on its own threads).
  const loading = window.kelvaraLoading;
  loading.onReport(setStatus);
  const wasm = loading.wasm();
  wasm.catch((error) => failures.stop(error));
  // Lays the page out now, while the program's files may still be arriving,
  // rather than when the program's window first reads the canvas's size.
  document.getElementById('canvas').getBoundingClientRect();
  Promise.all([loading.script(), loading.data(), loading.images()]).then(([, dataBytes]) => {
    programFiles = { wasm, data: dataBytes };
    startProgram();
  }, (error) => failures.stop(error));
}
