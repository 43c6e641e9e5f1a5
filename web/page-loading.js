// page-loading.js: the program's files as they arrive. The web build writes
// it into the page's head, which runs it as the page is parsed (its data-page
// names the program's files): it loads the program's script and fetches its
// .wasm and .data side by side, compiling the wasm as it arrives, while the
// rest of the page loads. It counts their bytes,
// so that the status line can say how far loading has got, and that it has
// stalled, naming the files still awaited, when nothing has arrived for a
// while. A file the server refuses, or that never comes for want of a
// server, fails with the reason.
'use strict';

{
  const pageName = document.currentScript.dataset.page;
  const stallAfter = 10;  // seconds without a byte before loading is said to have stalled
  const files = new Map();  // name -> { loaded, total, done }
  let lastArrival = performance.now();
  let report = () => {};

  const kilobytes = (bytes) => Math.round(bytes / 1024);
  const describe = () => {
    const all = [...files.values()];
    const loaded = all.reduce((sum, file) => sum + file.loaded, 0);
    if (all.some((file) => file.total === null)) return `Loading… ${kilobytes(loaded)} KB`;
    const total = all.reduce((sum, file) => sum + file.total, 0);
    return `Loading… ${kilobytes(loaded)} of ${kilobytes(total)} KB (${Math.floor((100 * loaded) / total)}%)`;
  };
  // Said at most once a second, and when a file is complete: the status line
  // is a live region, which a screen reader speaks at each change.
  const reportEvery = 1000;
  let lastReport = -Infinity;
  const arrived = (fileDone = false) => {
    lastArrival = performance.now();
    if (!fileDone && lastArrival - lastReport < reportEvery) return;
    lastReport = lastArrival;
    report(describe());
  };
  const awaited = () => [...files].filter(([, file]) => !file.done).map(([name]) => name);
  const watch = setInterval(() => {
    const waiting = awaited();
    if (waiting.length === 0) {
      clearInterval(watch);
      return;
    }
    const quiet = (performance.now() - lastArrival) / 1000;
    if (quiet >= stallAfter) {
      report(`Loading… stalled: nothing of ${waiting.join(' or ')} has arrived for ${Math.floor(quiet)} s`);
    }
  }, 1000);

  const failure = (file, why) => {
    const error = new Error(`could not load ${file} (${why})`);
    error.kelvaraFailure = true;
    return error;
  };

  // The file as a response whose body counts its bytes as they arrive.
  async function countedFetch(name) {
    const file = { loaded: 0, total: null, done: false };
    files.set(name, file);
    let response;
    try {
      response = await fetch(name);
    } catch {
      throw failure(name, 'no response from the server');
    }
    if (!response.ok) throw failure(name, `HTTP ${response.status}`);
    const length = Number(response.headers.get('Content-Length'));
    file.total = length > 0 ? length : null;
    const counter = new TransformStream({
      transform(chunk, stream) {
        file.loaded += chunk.byteLength;
        // A compressed response counts more bytes than its length said.
        if (file.total !== null && file.loaded > file.total) file.total = file.loaded;
        stream.enqueue(chunk);
        arrived();
      },
      flush() {
        file.done = true;
        file.total = file.loaded;
        arrived(true);
      },
    });
    return new Response(response.body.pipeThrough(counter), { headers: response.headers });
  }

  // The compiled program: compiled as its bytes arrive where the server says
  // application/wasm, from all of them otherwise.
  const compiled = async (name) => {
    const response = await countedFetch(name);
    if (response.headers.get('Content-Type') === 'application/wasm') return WebAssembly.compileStreaming(response);
    return WebAssembly.compile(await response.arrayBuffer());
  };
  // The program's script (which defines the program's factory, nothing
  // more), run as soon as it has arrived; counted whole once it has loaded.
  const programScript = () => new Promise((resolve, reject) => {
    const element = document.createElement('script');
    element.src = `${pageName}.js`;
    const file = { loaded: 0, total: null, done: false };
    files.set(`${pageName}.js`, file);
    element.onload = () => {
      const [entry] = performance.getEntriesByName(element.src);
      file.loaded = file.total = entry ? entry.decodedBodySize : 0;
      file.done = true;
      arrived(true);
      resolve();
    };
    element.onerror = () => reject(new Error(`could not load ${element.src}`));
    document.head.appendChild(element);
  });
  // Only where the program can run (page-program.js says so otherwise). The
  // page handles a failure once its scripts have loaded: until then a
  // rejection is no unhandled one.
  const started = typeof WebGL2RenderingContext === 'undefined' ? null : {
    script: programScript(),
    wasm: compiled(`${pageName}.wasm`),
    data: countedFetch(`${pageName}.data`).then((response) => response.arrayBuffer()),
  };
  if (started) Object.values(started).forEach((promise) => promise.catch(() => {}));

  window.kelvaraLoading = {
    // report(text) hears each change of what the status line should say.
    onReport(callback) {
      report = callback;
    },
    // Promises of the program's script having run, of the compiled program (a
    // WebAssembly.Module) and of its data file's bytes, all under way since
    // the page's head.
    script: () => started.script,
    wasm: () => started.wasm,
    data: () => started.data,
  };
}
