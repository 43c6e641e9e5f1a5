// page-loading.js: the program's files as they arrive. The web build writes
// it into the page's head, which runs it as the page is parsed (its data-page
// names the program's files): it loads the program's script and fetches its
// .wasm and .data side by side, compiling the wasm as it arrives and
// decoding the data's images once it is in, while the rest of the page
// loads. It counts their bytes, so that the status line can say how far
// loading has got, and that it has stalled, naming the files still awaited,
// when nothing has arrived for a while. A file the server refuses, or that never comes for want of a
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
  // The data file's plain PNG images, decoded by the browser on its own
  // threads as soon as the file is in, for the program to take in place of
  // decoding them itself with stb_image, which a page runs unoptimised at
  // first (framework/platform/web/ImagePixels.cpp). Only images that the
  // browser decodes to stb_image's very pixels: 8-bit grey or RGB, without
  // transparency and without the colour chunks that a browser may apply.
  // Each is known by its bytes: a file the program reads takes the decode of
  // the same bytes, or none.
  const decodedImages = new Map();  // file length -> [{ bytes, width, height, pixels, red }]
  const plainChunks = new Set(['IHDR', 'IDAT', 'IEND', 'tEXt', 'zTXt', 'iTXt', 'pHYs', 'tIME']);
  const pngSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  // The length of the plain PNG image that starts at start, or 0.
  const plainPngLength = (bytes, view, start) => {
    if (pngSignature.some((byte, i) => bytes[start + i] !== byte)) return 0;
    for (let at = start + 8; at + 12 <= bytes.length;) {
      const length = view.getUint32(at);
      const type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
      if (!plainChunks.has(type) || (at === start + 8) !== (type === 'IHDR')) return 0;
      if (type === 'IHDR' && (length !== 13 || bytes[at + 16] !== 8 || ![0, 2].includes(bytes[at + 17]))) return 0;
      at += 12 + length;
      if (type === 'IEND') return at <= bytes.length ? at - start : 0;
    }
    return 0;
  };
  // The decode's pixels as the browser holds them, four bytes each with red
  // first or third: converting them to RGB is left to the program, which
  // does it as it takes them.
  const pixelOrders = { RGBX: 0, RGBA: 0, BGRX: 2, BGRA: 2 };
  const decodeImage = async (bytes) => {
    const decoder = new ImageDecoder({ data: bytes, type: 'image/png', colorSpaceConversion: 'none',
                                       premultiplyAlpha: 'none' });
    try {
      const { image } = await decoder.decode();
      try {
        const { width, height } = image.visibleRect;
        const red = pixelOrders[image.format];
        if (red === undefined) throw new Error(`pixels as ${image.format}`);
        const pixels = new Uint8Array(width * height * 4);
        const [plane] = await image.copyTo(pixels, { rect: image.visibleRect, layout: [{ offset: 0, stride: width * 4 }] });
        if (plane.stride !== width * 4) throw new Error('rows not packed');
        // The file's bytes in a buffer of their own, which starts at a
        // multiple of four, to be compared a word at a time.
        return { bytes: bytes.slice(), width, height, pixels, red };
      } finally {
        image.close();
      }
    } finally {
      decoder.close();
    }
  };
  // Every image decoded or failed (ImageDecoder is WebCodecs', which not
  // every browser has: then there are none).
  const decodeAll = async (data) => {
    if (typeof ImageDecoder === 'undefined') return;
    const bytes = new Uint8Array(data);
    const view = new DataView(data);
    const decodes = [];
    for (let start = bytes.indexOf(0x89); start !== -1; start = bytes.indexOf(0x89, start + 1)) {
      const length = plainPngLength(bytes, view, start);
      if (length === 0) continue;
      decodes.push(decodeImage(bytes.subarray(start, start + length)));
      start += length - 1;
    }
    for (const decoded of await Promise.allSettled(decodes)) {
      if (decoded.status !== 'fulfilled') continue;
      const image = decoded.value;
      decodedImages.set(image.bytes.length, [...(decodedImages.get(image.bytes.length) || []), image]);
    }
  };
  // Settles once decodeAll has, or after longestDecodeWait seconds whatever
  // the decodes do, so that a browser whose decoder never answers still
  // starts the program.
  const longestDecodeWait = 10;
  const decodeImages = (data) => Promise.race([decodeAll(data).catch(() => {}),
    new Promise((resolve) => setTimeout(resolve, longestDecodeWait * 1000))]);
  // Whether a (of a buffer of its own) holds b's bytes: a word at a time
  // where b too starts at a multiple of four, as the program's files do.
  const sameBytes = (a, b) => {
    let i = 0;
    if (b.byteOffset % 4 === 0) {
      const words = a.length >> 2;
      const a32 = new Uint32Array(a.buffer, 0, words);
      const b32 = new Uint32Array(b.buffer, b.byteOffset, words);
      for (; i < words; i++) if (a32[i] !== b32[i]) return false;
      i = words * 4;
    }
    for (; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  };

  // Only where the program can run (page-program.js says so otherwise). The
  // page handles a failure once its scripts have loaded: until then a
  // rejection is no unhandled one.
  const started = typeof WebGL2RenderingContext === 'undefined' ? null : {
    script: programScript(),
    wasm: compiled(`${pageName}.wasm`),
    data: countedFetch(`${pageName}.data`).then((response) => response.arrayBuffer()),
  };
  if (started) {
    Object.values(started).forEach((promise) => promise.catch(() => {}));
    started.images = started.data.then(decodeImages, () => {});
  }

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
    // Settles once the browser has decoded what images it can of the data file.
    images: () => started.images,
    // The browser's decode of an image file of these bytes, or undefined.
    decodedImage: (bytes) => (decodedImages.get(bytes.length) || []).find((image) => sameBytes(image.bytes, bytes)),
  };
}
