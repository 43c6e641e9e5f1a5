// page-pointer.js: the mouse, the wheel and fingers on the canvas, as the
// program's cursor and scroll wheel. The cursor turns the camera only while the
// pointer is locked to the canvas (a click locks it); one finger dragged turns
// it without a lock, a canvas width of drag as far as a window width of mouse
// movement. Two fingers pinching zoom in steps, as the wheel does. The page
// never scrolls or zooms itself under a finger on the canvas.
'use strict';

{
  let canvas = null;  // the program's canvas (attach), new for each start
  const windowWidth = 800;  // the program's window, in its screen coordinates

  // The program's cursor moves only as the page moves it (Module.moveCursorBy).
  window.addEventListener('mousemove', (event) => {
    event.stopImmediatePropagation();
    if (document.pointerLockElement === canvas) Module.moveCursorBy?.(event.movementX, event.movementY);
  }, true);

  // One zoom step per wheel event, up zooming in as on the desktop: the
  // browser's GLFW would hand on the raw pixel delta, positive downwards.
  window.addEventListener('wheel', (event) => {
    if (event.target !== canvas) return;
    event.preventDefault();
    const step = event.deltaY < 0 ? 1 : event.deltaY > 0 ? -1 : 0;
    Object.defineProperty(event, 'deltaY', { value: step });
    Object.defineProperty(event, 'deltaX', { value: 0 });
  }, { capture: true, passive: false });
  const wheelStep = (deltaY) => canvas.dispatchEvent(new WheelEvent('wheel', { deltaY, bubbles: true, cancelable: true }));

  // Fingers on the canvas: the browser's GLFW sees none of their events.
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    window.addEventListener(type, (event) => {
      if (event.target === canvas) event.stopImmediatePropagation();
    }, { capture: true, passive: true });
  }
  const pinchStep = 40;  // CSS pixels of change in the fingers' distance per zoom step
  const fingers = new Map();
  let pinch = null;
  const fingerDistance = () => {
    const [a, b] = [...fingers.values()];
    return Math.hypot(a.x - b.x, a.y - b.y);
  };
  // A page may lock the pointer only in answer to a user's action, so a click on
  // the canvas locks it, and GLFW's own request at start-up is ignored (a
  // browser would refuse it with an error). A tap of a finger locks nothing.
  const lockOnClick = () => {
    const requestPointerLock = canvas.requestPointerLock.bind(canvas);
    canvas.requestPointerLock = () => {};
    canvas.addEventListener('click', (event) => {
      if (document.pointerLockElement === canvas || event.pointerType === 'touch') return;
      const request = requestPointerLock();
      if (request && request.catch) request.catch(() => window.kelvara.setStatus('running (the browser refused to lock the pointer)'));
    });
  };

  const followFingers = () => {
    canvas.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch') return;
      fingers.set(event.pointerId, { x: event.clientX, y: event.clientY });
      pinch = fingers.size === 2 ? fingerDistance() : null;
    });
    canvas.addEventListener('pointermove', (event) => {
      const finger = fingers.get(event.pointerId);
      if (!finger) return;
      const scale = windowWidth / canvas.getBoundingClientRect().width;
      if (fingers.size === 1) Module.moveCursorBy?.((event.clientX - finger.x) * scale, (event.clientY - finger.y) * scale);
      Object.assign(finger, { x: event.clientX, y: event.clientY });
      if (fingers.size !== 2 || pinch === null) return;
      // Fingers apart zoom in, as the wheel turned up does.
      for (let change = fingerDistance() - pinch; Math.abs(change) >= pinchStep; change = fingerDistance() - pinch) {
        wheelStep(change > 0 ? -1 : 1);
        pinch += Math.sign(change) * pinchStep;
      }
    });
    for (const type of ['pointerup', 'pointercancel']) {
      canvas.addEventListener(type, (event) => {
        fingers.delete(event.pointerId);
        pinch = fingers.size === 2 ? fingerDistance() : null;
      });
    }
  };

  window.kelvaraPointer = {
    // Handles the mouse and fingers on a new canvas of the program.
    attach(newCanvas) {
      canvas = newCanvas;
      fingers.clear();
      pinch = null;
      lockOnClick();
      followFingers();
    },
  };
}
