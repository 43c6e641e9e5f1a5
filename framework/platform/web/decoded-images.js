// decoded-images.js: a JS library linked into the web build. The pixels of an
// image file that the page decoded as it loaded (web/page-loading.js), for the
// program to take in place of decoding the file itself (ImagePixels.cpp
// beside this file).
mergeInto(LibraryManager.library, {
  // The page's decodes are of grey or RGB files without transparency, four
  // bytes a pixel with red first or third (image.red). They are converted as
  // stb_image converts: RGB kept, alpha 255, a grey file's grey kept as one
  // or two channels, rows flipped when asked. An RGB file's pixels as one or
  // two channels (stb_image's own luma) are left to stb_image. One loop for
  // each channel count: the page runs this before its code is optimised.
  kelvaraTakeDecodedPixels: function(bytes, length, width, height, fileChannels, channels, flipped, out) {
    if (channels < 3 && fileChannels !== 1) return 0;
    var take = Module['takeDecodedImage'];
    var image = take && take(HEAPU8.subarray(bytes, bytes + length), width, height);
    if (!image) return 0;
    var pixels = image['pixels'];
    var red = image['red'];
    var blue = 2 - red;
    var heap = HEAPU8;
    for (var y = 0; y < height; y++) {
      var from = 4 * width * (flipped ? height - 1 - y : y);
      var to = out + y * width * channels;
      var end = to + width * channels;
      if (channels === 3) {
        for (; to < end; from += 4, to += 3) {
          heap[to] = pixels[from + red];
          heap[to + 1] = pixels[from + 1];
          heap[to + 2] = pixels[from + blue];
        }
      } else if (channels === 4) {
        for (; to < end; from += 4, to += 4) {
          heap[to] = pixels[from + red];
          heap[to + 1] = pixels[from + 1];
          heap[to + 2] = pixels[from + blue];
          heap[to + 3] = 255;
        }
      } else {
        for (; to < end; from += 4, to += channels) {
          heap[to] = pixels[from + 1];
          if (channels === 2) heap[to + 1] = 255;
        }
      }
    }
    return 1;
  },
});
