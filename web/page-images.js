// page-images.js: the program's PNG images decoded by the browser, as soon as
// the program's data file has arrived and while its code compiles, on the
// browser's own threads. The program takes their pixels in place of decoding
// the files itself (web/seams/ImagePixels.cpp). Only opaque 8-bit images are
// decoded here: their pixels are the file's, whatever decodes them, where the
// browser's decoder would store the colour of a pixel that is not opaque
// multiplied by its alpha, and lose some of it. A file the browser does not
// decode is left to the program.
'use strict';

{
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  const opaqueColourTypes = [0, 2];  // grey, RGB

  // The PNG file that starts at `start` of the data package, as far as its
  // chunks say: its length, and whether it is an opaque 8-bit image; null
  // where no well-formed PNG starts there.
  function pngAt(bytes, start) {
    if (!signature.every((byte, i) => bytes[start + i] === byte)) return null;
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let at = start + signature.length;
    let opaque = false;
    for (let first = true; at + 12 <= bytes.length; first = false) {
      const length = view.getUint32(at);
      const type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
      const end = at + 12 + length;
      if (end > bytes.length || (first && (type !== 'IHDR' || length !== 13))) return null;
      if (type === 'IHDR') opaque = bytes[at + 16] === 8 && opaqueColourTypes.includes(bytes[at + 17]);
      if (type === 'tRNS' || type === 'PLTE') opaque = false;
      if (type === 'IEND') return { length: end - start, opaque };
      at = end;
    }
    return null;
  }

  // Every opaque PNG file in the data package.
  function opaquePngs(bytes) {
    const files = [];
    for (let at = bytes.indexOf(signature[0]); at >= 0; at = bytes.indexOf(signature[0], at + 1)) {
      const png = pngAt(bytes, at);
      if (!png) continue;
      if (png.opaque) files.push(bytes.subarray(at, at + png.length));
      at += png.length - 1;
    }
    return files;
  }

  // The file's pixels as RGBA, with no colour conversion; null where the
  // browser does not decode it.
  async function decode(file) {
    try {
      const decoder = new ImageDecoder({ data: file, type: 'image/png', colorSpaceConversion: 'none',
        premultiplyAlpha: 'none' });
      const { image } = await decoder.decode();
      const [width, height] = [image.codedWidth, image.codedHeight];
      const rgba = new Uint8Array(width * height * 4);
      await image.copyTo(rgba, { format: 'RGBA' });
      image.close();
      decoder.close();
      return { bytes: file, width, height, rgba };
    } catch {
      return null;
    }
  }

  const decodeAll = async (data) => {
    if (typeof ImageDecoder === 'undefined') return [];
    const decoded = await Promise.all(opaquePngs(new Uint8Array(data)).map(decode));
    return decoded.filter(Boolean);
  };
  const loading = window.kelvaraLoading;
  const images = typeof WebGL2RenderingContext === 'undefined' ? null : loading.data().then(decodeAll, () => []);

  window.kelvaraImages = {
    // A promise of the decoded images: each file's bytes, its size and RGBA
    // pixels. Never fails: an image not decoded here is the program's to decode.
    decoded: () => images,
  };
}
