// page-screen.js: the canvas's drawing buffer has as many pixels as the screen
// shows of the canvas (its CSS size times the device pixel ratio), so the
// picture is sharp on any screen. The program's framebuffer is that buffer:
// its size changes between frames, and the program hears of it in the poll
// before its next frame, as from a window resized on the desktop.
'use strict';

{
  window.kelvaraScreen = {
    // Called when the program has made its window (which sized the canvas to
    // 800x600), and as each frame starts, so that a new size or pixel ratio (a
    // turned phone, the browser's zoom) is followed at once.
    fitDrawingBuffer() {
      const { canvas } = Module;
      const { width, height } = canvas.getBoundingClientRect();
      const wanted = [width, height].map((size) => Math.round(size * window.devicePixelRatio));
      if (wanted[0] === 0 || (canvas.width === wanted[0] && canvas.height === wanted[1])) return;
      [canvas.width, canvas.height] = wanted;
      Module.framebufferResized();
    },
  };
}
