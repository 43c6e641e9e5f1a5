// start-up.js: what a page's start waits on. A script run before the page's
// own times, from navigation, each file's fetch (resource timing) and fetch()
// call, each script's run, the wasm's compile and instantiation, the WebGL
// context's creation (the program's window, made as main starts), each shader
// compile, link and status query, each texture upload and buffer fill, and the
// first draw; the page's first frame closes it. `breakdown` turns what one load recorded into
// lines of text.
'use strict';

// Runs in the page before its own scripts: wraps the calls it times.
function recordStartUp() {
  const events = [];
  window.kelvaraStartUp = events;
  const timed = (owner, name, label = name) => {
    const original = owner[name];
    if (!original) return;
    owner[name] = function (...args) {
      const start = performance.now();
      const result = original.apply(this, args);
      const done = () => events.push({ what: label, start, end: performance.now() });
      if (result && typeof result.then === 'function') result.then(done, done);
      else done();
      return result;
    };
  };
  timed(window, 'fetch', 'fetch() call to response');
  // Each script's run: from the end of its fetch to its load event.
  document.addEventListener('load', (event) => {
    if (event.target.tagName !== 'SCRIPT') return;
    const [entry] = performance.getEntriesByName(event.target.src);
    const name = event.target.src.split('/').pop();
    events.push({ what: `script ${name} fetched and run`, start: entry ? entry.responseEnd : 0, end: performance.now() });
  }, true);
  timed(WebAssembly, 'compileStreaming', 'wasm compile (streaming)');
  timed(WebAssembly, 'compile', 'wasm compile');
  timed(WebAssembly, 'instantiate', 'wasm instantiate');
  timed(HTMLCanvasElement.prototype, 'getContext', 'WebGL context (main started)');
  const gl = WebGL2RenderingContext.prototype;
  for (const name of ['compileShader', 'linkProgram', 'getShaderParameter', 'getProgramParameter', 'texImage2D',
    'bufferData']) {
    timed(gl, name);
  }
  for (const name of ['drawArrays', 'drawElements']) {
    const original = gl[name];
    let first = true;
    gl[name] = function (...args) {
      const start = performance.now();
      const result = original.apply(this, args);
      if (first) events.push({ what: 'first draw call', start, end: performance.now() });
      first = false;
      return result;
    };
  }
}

// What the page recorded up to its first frame, with its files' fetches.
async function readStartUp(page) {
  return page.evaluate(() => ({
    firstFrame: window.kelvara.firstFrameAt,
    events: window.kelvaraStartUp,
    fetches: performance.getEntriesByType('resource').map((entry) => ({
      what: `fetch ${entry.name.split('/').pop()}`, start: entry.fetchStart, end: entry.responseEnd,
    })),
  }));
}

// Lines of text: each file's fetch, the wasm's compile and instantiation, the
// first and last of each kind of GL call with their count and total time, and
// the first frame, in the order they started.
function breakdown({ firstFrame, events, fetches }) {
  const beforeFirstFrame = events.filter((event) => event.start <= firstFrame);
  const kinds = new Map();
  for (const event of beforeFirstFrame) {
    const kind = kinds.get(event.what) || { what: event.what, start: event.start, end: event.end, count: 0, total: 0 };
    kind.end = Math.max(kind.end, event.end);
    kind.count += 1;
    kind.total += event.end - event.start;
    kinds.set(event.what, kind);
  }
  const rows = [...fetches.map((fetch) => ({ ...fetch, count: 1, total: fetch.end - fetch.start })), ...kinds.values()]
    .sort((a, b) => a.start - b.start);
  const ms = (value) => value.toFixed(0).padStart(5);
  return [
    ...rows.map((row) => `  ${ms(row.start)} to ${ms(row.end)} ms  ${row.what}` +
      (row.count > 1 ? ` (${row.count} calls, ${row.total.toFixed(1)} ms in them)` : ` (${row.total.toFixed(1)} ms)`)),
    `  ${ms(firstFrame)} ms           first frame shown`,
  ];
}

module.exports = { recordStartUp, readStartUp, breakdown };
