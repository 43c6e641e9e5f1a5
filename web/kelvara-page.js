// kelvara-page.js: the page around either program.
// Shows what the program writes to standard output in the output panel and
// its state in the status line, keeps the browser's own meaning of the keys
// and the wheel away from the program, locks the pointer on a click, and
// starts the program only where the browser offers WebGL2.
'use strict';

const program = document.body.dataset.program;
const canvas = document.getElementById('canvas');
const statusLine = document.getElementById('status');
const output = document.getElementById('output');

const keyTables = {
  boxview: [
    ['W / S', 'fly forward / back'], ['A / D', 'fly left / right'], ['R / F', 'fly up / down'],
    ['mouse', 'turn (after a click on the picture)'], ['wheel', 'zoom'], ['Esc', 'quit'],
  ],
  catwalk: [
    ['W / S', 'fly forward / back'], ['A / D', 'fly left / right'], ['R / F', 'fly up / down'],
    ['T', 'roll the camera'], ['mouse', 'turn (after a click on the picture)'], ['wheel', 'zoom'],
    ['F1 / F7', 'swing the front / rear body half'], ['F2', 'swing the head'],
    ['F3 / F4, F5 / F6', 'swing a front thigh / calf (right, left)'], ['F8 / O', 'swing the tail base / tip'],
    ['F9 / F10, F11 / P', 'swing a rear thigh / calf (right, left)'], ['G / H', 'start / stop walking'],
    ['Esc', 'quit'],
  ],
};
for (const [key, action] of keyTables[program] || []) {
  const row = document.getElementById('keys').insertRow();
  row.insertCell().textContent = key;
  row.insertCell().textContent = action;
}

// What the tests and the benchmark read: frames shown, when the first was
// (milliseconds since navigation), the time of each recent frame and the part
// of it spent in the program's own frame, and the exit code.
const page = {
  framesShown: 0,
  firstFrameAt: null,
  frameTimes: [],
  frameWork: [],
  exitCode: null,
  glError: () => (Module.ctx ? Module.ctx.getError() : null),
};
window.kelvara = page;

const setStatus = (text) => { statusLine.textContent = text; };

// F1-F11 would open help, reload or go full screen; the program uses them.
// (F12, which the program does not use, still opens the developer tools.)
window.addEventListener('keydown', (event) => {
  if (/^F([1-9]|1[01])$/.test(event.key)) event.preventDefault();
}, true);

// The cursor turns the camera only while the pointer is locked to the canvas.
window.addEventListener('mousemove', (event) => {
  if (document.pointerLockElement !== canvas) event.stopImmediatePropagation();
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

// A page may lock the pointer only in answer to a user's action, so a click on
// the canvas locks it, and GLFW's own request at start-up is ignored (a
// browser would refuse it with an error).
const requestPointerLock = canvas.requestPointerLock.bind(canvas);
canvas.requestPointerLock = () => {};
canvas.addEventListener('click', () => {
  if (document.pointerLockElement === canvas) return;
  const request = requestPointerLock();
  if (request && request.catch) request.catch(() => setStatus('running (the browser refused to lock the pointer)'));
});

var Module = {
  canvas,
  // The programs ignore arguments; the capture tool's page takes them from its address.
  arguments: new URLSearchParams(window.location.search).getAll('arg'),
  print: (line) => {
    output.textContent += line + '\n';
  },
  printErr: (line) => console.warn(line),
  onFrameStart: () => {
    page.frameStartedAt = performance.now();
  },
  onFrameShown: () => {
    const now = performance.now();
    if (page.framesShown === 0) {
      page.firstFrameAt = now;
      setStatus('running');
    } else {
      page.frameWork.push(now - page.frameStartedAt);
    }
    page.framesShown += 1;
    page.frameTimes.push(now);
    for (const list of [page.frameTimes, page.frameWork]) {
      if (list.length > 1000) list.shift();
    }
  },
  onProgramExit: (code) => {
    page.exitCode = code;
    setStatus(`exited with code ${code}`);
  },
  onAbort: (what) => setStatus(`stopped: ${what}`),
};

if (document.createElement('canvas').getContext('webgl2') === null) {
  setStatus('This page needs WebGL2, which this browser does not offer (or has turned off), so the program cannot run here.');
} else {
  const script = document.createElement('script');
  script.src = document.body.dataset.script;
  script.onerror = () => setStatus(`could not load ${script.src}`);
  document.body.appendChild(script);
}
