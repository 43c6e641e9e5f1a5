// peer-page.js: what both three.js pages share. A renderer on the page's
// 800x600 canvas, a frame loop on the browser's animation frames, and the
// figures the benchmark reads, taken as our page takes them. Each page comes
// in two styles (the page's data-style): "ours" draws as our pages do (no
// colour management, no antialiasing, no mipmaps, the drawing buffer the
// canvas's 800x600); "examples" is written the way three.js's own examples
// are: its defaults (colour management, mipmapped textures) and a drawing
// buffer at the device's pixel ratio.
import { ColorManagement, Color, LinearSRGBColorSpace, PerspectiveCamera, WebGLRenderer } from 'three';

export const examplesStyle = document.body.dataset.style === 'examples';

if (!examplesStyle) ColorManagement.enabled = false;

export function createRenderer() {
  const renderer = new WebGLRenderer({ canvas: document.getElementById('canvas'), antialias: false });
  if (examplesStyle) {
    renderer.setPixelRatio(window.devicePixelRatio);
    renderer.setSize(800, 600);
  } else {
    renderer.outputColorSpace = LinearSRGBColorSpace;
  }
  renderer.setClearColor(new Color(0.2, 0.3, 0.3));
  return renderer;
}

// Draws the scene every animation frame once it is ready, recording the
// moment each frame was handed over and the time spent drawing it.
export function runFrames(renderer, scene, camera) {
  const page = { framesShown: 0, firstFrameAt: null, frameTimes: [], frameWork: [] };
  window.kelvara = page;
  const frame = () => {
    const start = performance.now();
    renderer.render(scene, camera);
    const now = performance.now();
    if (page.framesShown === 0) page.firstFrameAt = now;
    else page.frameWork.push(now - start);
    page.framesShown += 1;
    page.frameTimes.push(now);
    for (const list of [page.frameTimes, page.frameWork]) {
      if (list.length > 1000) list.shift();
    }
    requestAnimationFrame(frame);
  };
  frame();
}

// The same perspective as ours: 45 degrees, 800 / 600, from 0.1 to 100.
export function createCamera() {
  return new PerspectiveCamera(45, 800 / 600, 0.1, 100);
}
