// decoded-images.js: a JS library linked into the web build. The pixels of an
// image file that the page decoded as it loaded (web/page-loading.js), for the
// program to take in place of decoding the file itself (ImagePixels.cpp
// beside this file).
mergeInto(LibraryManager.library, {
  // The page's decodes are RGBA, of grey or RGB files without transparency.
  // They are converted as stb_image converts: RGB kept, alpha 255, a grey
  // file's grey kept as one or two channels, rows flipped when asked. An RGB
  // file's pixels as one or two channels (stb_image's own luma) are left to
  // stb_image.
  kelvaraTakeDecodedPixels: function(bytes, length, width, height, fileChannels, channels, flipped, out) {
    if (channels < 3 && fileChannels !== 1) return 0;
    var take = Module['takeDecodedImage'];
    var rgba = take && take(HEAPU8.subarray(bytes, bytes + length), width, height);
    if (!rgba) return 0;
    var rowBytes = width * channels;
    for (var y = 0; y < height; y++) {
      var from = 4 * width * (flipped ? height - 1 - y : y);
      for (var to = out + y * rowBytes, end = to + rowBytes; to < end; from += 4, to += channels) {
        HEAPU8[to] = rgba[from];
        if (channels === 2) HEAPU8[to + 1] = 255;
        if (channels >= 3) {
          HEAPU8[to + 1] = rgba[from + 1];
          HEAPU8[to + 2] = rgba[from + 2];
        }
        if (channels === 4) HEAPU8[to + 3] = 255;
      }
    }
    return 1;
  },
});
