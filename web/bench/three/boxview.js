// boxview.js: the crate scene in three.js, from the same two images and
// shader files as our page: ten cubes, each turned 20 degrees more than the
// last about one axis, seen from (0, 0, 3) along -z.
import {
  BufferAttribute, BufferGeometry, DoubleSide, FileLoader, GLSL3, LinearFilter, Mesh, RawShaderMaterial,
  RepeatWrapping, SRGBColorSpace, Scene, TextureLoader, Vector3,
} from 'three';
import { createCamera, createRenderer, examplesStyle, runFrames } from './peer-page.js';

// x, y, z, u, v of the 36 vertices, two triangles a face.
const faces = [
  [[-1, -1, -1, 0, 0], [1, -1, -1, 1, 0], [1, 1, -1, 1, 1], [-1, 1, -1, 0, 1]],
  [[-1, -1, 1, 0, 0], [1, -1, 1, 1, 0], [1, 1, 1, 1, 1], [-1, 1, 1, 0, 1]],
  [[-1, 1, 1, 1, 0], [-1, 1, -1, 1, 1], [-1, -1, -1, 0, 1], [-1, -1, 1, 0, 0]],
  [[1, 1, 1, 1, 0], [1, 1, -1, 1, 1], [1, -1, -1, 0, 1], [1, -1, 1, 0, 0]],
  [[-1, -1, -1, 0, 1], [1, -1, -1, 1, 1], [1, -1, 1, 1, 0], [-1, -1, 1, 0, 0]],
  [[-1, 1, -1, 0, 1], [1, 1, -1, 1, 1], [1, 1, 1, 1, 0], [-1, 1, 1, 0, 0]],
];
const cubePositions = [
  [0, 0, 0], [2, 5, -15], [-1.5, -2.2, -2.5], [-3.8, -2, -12.3], [2.4, -0.4, -3.5],
  [-1.7, 3, -7.5], [1.3, -2, -2.5], [1.5, 2, -2.5], [1.5, 0.2, -1.5], [-1.3, 1, -1.5],
];

function cubeGeometry() {
  const corners = faces.flatMap(([a, b, c, d]) => [a, b, c, c, d, a]);
  const geometry = new BufferGeometry();
  geometry.setAttribute('position', new BufferAttribute(new Float32Array(corners.flatMap((v) => v.slice(0, 3).map((x) => x / 2))), 3));
  geometry.setAttribute('uv', new BufferAttribute(new Float32Array(corners.flatMap((v) => v.slice(3))), 2));
  return geometry;
}

// Our shader files as WebGL2 sources; three.js adds the version line and
// hands over its own matrices and attributes under its own names.
const threeNames = { model: 'modelMatrix', view: 'viewMatrix', projection: 'projectionMatrix', aPos: 'position', aTexCoord: 'uv' };
const asWebGl2 = (source) => Object.entries(threeNames).map(([ours, theirs]) => `#define ${ours} ${theirs}\n`).join('') +
  'precision highp float;\n' + source.replace(/^#version .*\n/, '');

async function loadTexture(loader, url) {
  const texture = await loader.loadAsync(url);
  texture.wrapS = texture.wrapT = RepeatWrapping;
  if (examplesStyle) {
    texture.colorSpace = SRGBColorSpace;
  } else {
    texture.minFilter = LinearFilter;
    texture.generateMipmaps = false;
  }
  return texture;
}

(async () => {
  const renderer = createRenderer();
  const files = new FileLoader();
  const images = new TextureLoader();
  const [vertexShader, fragmentShader, texture1, texture2] = await Promise.all([
    files.loadAsync('assets/include/shader/vertexShaderContainer.vs'),
    files.loadAsync('assets/include/shader/fragmentShaderContainer.fs'),
    loadTexture(images, 'assets/boxview/container.jpg'),
    loadTexture(images, 'assets/boxview/awesomeface.png'),
  ]);
  const material = new RawShaderMaterial({
    glslVersion: GLSL3,
    side: DoubleSide,  // ours draws without face culling
    vertexShader: asWebGl2(vertexShader),
    fragmentShader: asWebGl2(fragmentShader),
    uniforms: { texture1: { value: texture1 }, texture2: { value: texture2 } },
  });
  const geometry = cubeGeometry();
  const scene = new Scene();
  const axis = new Vector3(1.0, 0.3, 0.5).normalize();
  cubePositions.forEach((position, i) => {
    const cube = new Mesh(geometry, material);
    cube.position.set(...position);
    cube.setRotationFromAxisAngle(axis, (20 * i * Math.PI) / 180);
    scene.add(cube);
  });
  const camera = createCamera();
  camera.position.set(0, 0, 3);
  runFrames(renderer, scene, camera);
})();
