// canvas-window.js: a JS library linked into the web build. The program's
// GLFW window as the page drives it. Its framebuffer is the canvas's drawing
// buffer, which the page sizes to the screen's pixels (the browser's GLFW would
// report the window's size in screen coordinates instead), and its cursor
// moves as the page moves it: a locked mouse's or a finger's movement added to
// an unbounded position, as a captured cursor's on the desktop.
mergeInto(LibraryManager.library, {
  $canvasWindow__deps: ['$GLFW'],
  $canvasWindow__postset: "Module['moveCursorBy'] = canvasWindow.moveCursorBy;\n" +
    "Module['framebufferResized'] = canvasWindow.framebufferResized;",
  $canvasWindow: {
    cursorX: 0,
    cursorY: 0,
    moveCursorBy: function(dx, dy) {
      var win = GLFW.active;
      if (!win || !win.cursorPosFunc) return;
      canvasWindow.cursorX += dx;
      canvasWindow.cursorY += dy;
      {{{ makeDynCall('vidd', 'win.cursorPosFunc') }}}(win.id, canvasWindow.cursorX, canvasWindow.cursorY);
    },
    // After the page has resized the drawing buffer: the program's callback
    // sets the viewport, or, before it has one, the viewport is the whole
    // framebuffer, as a context's first viewport is.
    framebufferResized: function() {
      var win = GLFW.active;
      var canvas = Module['canvas'];
      if (win && win.framebufferSizeFunc) {
        {{{ makeDynCall('viii', 'win.framebufferSizeFunc') }}}(win.id, canvas.width, canvas.height);
      } else if (Module.ctx) {
        Module.ctx.viewport(0, 0, canvas.width, canvas.height);
      }
    },
  },

  // GLFW sizes the canvas to the window's 800x600: the page sizes it again
  // (Module.onWindowCreated) before the first frame is drawn.
  glfwCreateWindow__deps: ['$canvasWindow'],
  glfwCreateWindow: function(width, height, title, monitor, share) {
    var id = GLFW.createWindow(width, height, title, monitor, share);
    if (id && Module['onWindowCreated']) Module['onWindowCreated']();
    return id;
  },

  glfwGetFramebufferSize: function(winid, width, height) {
    var canvas = Module['canvas'];
    if (width) setValue(width, canvas.width, 'i32');
    if (height) setValue(height, canvas.height, 'i32');
  },
});
