// page-failures.js: what stops the program, said on the status line. A file of
// the page that does not load (with its HTTP status), a data file cut short, a
// wasm that does not compile, an uncaught exception or an abort in the
// program, and a lost WebGL context: each ends the program, and the status
// line says why instead of "Loading…" or "running". The page hears of each
// stop (whenStopped) to end what the program offered.
'use strict';

{
  const pageName = document.body.dataset.script.replace(/\.js$/, '');
  const pageFiles = ['js', 'wasm', 'data'].map((extension) => `${pageName}.${extension}`);

  // The HTTP status the browser got for one of the page's files, or null
  // before it was asked for (0: no response at all).
  const httpStatus = (file) => {
    const [entry] = performance.getEntriesByName(new URL(file, document.baseURI).href);
    return entry && 'responseStatus' in entry ? entry.responseStatus : null;
  };
  const loadFailure = () => {
    for (const file of pageFiles) {
      const status = httpStatus(file);
      if (status === 0) return `could not load ${file} (no response from the server)`;
      if (status !== null && status >= 400) return `could not load ${file} (HTTP ${status})`;
    }
    return null;
  };

  const describe = (reason) => {
    const failedFile = loadFailure();
    if (failedFile) return failedFile;
    if (reason && reason.kelvaraFailure) return reason.message;
    if (reason instanceof WebAssembly.CompileError) return `${pageName}.wasm does not compile: ${reason.message}`;
    // A C++ exception reaches the page as the number of its object.
    if (typeof reason === 'number') return 'the program threw an exception that nothing caught';
    if (reason === '' || reason === undefined) return 'the program aborted';
    return String(reason && reason.message ? reason.message : reason);
  };

  let stoppedBy = null;
  const whenStopped = [];
  const failures = {
    // Ends the page's account of the program: the first reason given stays.
    stop(reason) {
      if (stoppedBy !== null) return;
      stoppedBy = describe(reason);
      document.getElementById('status').textContent = `stopped: ${stoppedBy}`;
      for (const callback of whenStopped) callback();
    },
    stopped: () => stoppedBy !== null,
    whenStopped: (callback) => whenStopped.push(callback),

    // The data file's packer asks for the file, with the size it expects: a
    // file cut short would otherwise fill the program's files with less than
    // was packed.
    checkDataFile(bytes, expectedBytes) {
      if (bytes.byteLength === expectedBytes) return;
      const error = new Error(`${pageName}.data is cut short: ${bytes.byteLength} of ${expectedBytes} bytes arrived`);
      error.kelvaraFailure = true;
      throw error;
    },

    // The program's GL objects are gone with the context, and it cannot make
    // them again: it stops, and the browser is not asked to restore the context.
    watch(canvas) {
      canvas.addEventListener('webglcontextlost', () => {
        const error = new Error('the WebGL context was lost; reload the page to start the program again');
        error.kelvaraFailure = true;
        failures.stop(error);
      });
    },
  };
  window.kelvaraFailures = failures;

  const programScript = new URL(`${pageName}.js`, document.baseURI).href;
  // Errors thrown by the program's script or by checkDataFile above, and
  // rejected promises (the wasm's start-up and the program's frames run in them).
  window.addEventListener('error', (event) => {
    if (event.filename === programScript || (event.error && event.error.kelvaraFailure)) {
      failures.stop(event.error !== undefined ? event.error : event.message);
    }
  });
  window.addEventListener('unhandledrejection', (event) => failures.stop(event.reason));
}
