// frame-loop.js: a JS library linked into the web build.
// The shell's frame loop runs as it does on the desktop, but in a browser each
// frame must hand control back so that the page can show it and deliver input.
// glfwPollEvents (a no-op in emscripten's GLFW) therefore waits here, through
// ASYNCIFY, for the browser's next animation frame; the key, mouse and wheel
// events arrive meanwhile, as they would inside a desktop poll.
mergeInto(LibraryManager.library, {
  glfwPollEvents: function() {
    // ASYNCIFY calls this a second time when it resumes the program after the
    // wait: only the first call ends a frame.
    if (Asyncify.state === Asyncify.State.Normal && Module['onFrameShown']) Module['onFrameShown']();
    Asyncify.handleSleep(function(wakeUp) {
      requestAnimationFrame(function() {
        // A page that has stopped the program (its WebGL context lost) leaves
        // it waiting here for good.
        if (Module['frameLoopStopped'] && Module['frameLoopStopped']()) return;
        if (Module['onFrameStart']) Module['onFrameStart']();
        wakeUp();
      });
    });
  },
});
