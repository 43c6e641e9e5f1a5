// catwalk.js: the cat scene in three.js, from the same OBJ, MTL and image
// files as our page: thirteen parts at their rest-pose joints above the grass
// (lowered by 2.5, stretched threefold along x), lit by one white point light
// at (10, 10, 10) and an ambient 0.3, no shadows; the camera as ours starts.
import { AmbientLight, Color, MathUtils, NoColorSpace, PointLight, Scene, Vector3 } from 'three';
import { MTLLoader } from 'three/addons/loaders/MTLLoader.js';
import { OBJLoader } from 'three/addons/loaders/OBJLoader.js';
import { createCamera, createRenderer, examplesStyle, runFrames } from './peer-page.js';

// Each part's file and its joint in the rest pose; the thigh and calf files
// serve two legs each.
const parts = [
  ['catBody1', [0, 0, 0]], ['catHead', [0.7, 0.4, 0]],
  ['catThigh', [0.6, -0.46, 0.28]], ['catCalf', [0.58, -0.88, 0.28]],
  ['catThigh', [0.6, -0.46, -0.28]], ['catCalf', [0.58, -0.88, -0.28]],
  ['catBody2', [0, 0, 0]], ['catTail1', [-1.235, 0.28, 0]], ['catTail2', [-1.98, 0.09, 0]],
  ['catThigh2', [-1.105, -0.45, 0.28]], ['catCalf2', [-1.155, -0.85, 0.28]],
  ['catThigh2', [-1.105, -0.45, -0.28]], ['catCalf2', [-1.155, -0.85, -0.28]],
];

async function loadModel(folder, name) {
  const materials = await new MTLLoader().setPath(folder).loadAsync(`${name}.mtl`);
  materials.preload();
  const model = await new OBJLoader().setMaterials(materials).setPath(folder).loadAsync(`${name}.obj`);
  // Lit as our shader lights it: the image's colours as they are, a weak
  // highlight of exponent 32.
  model.traverse((object) => {
    if (!object.material) return;
    if (object.material.map && !examplesStyle) object.material.map.colorSpace = NoColorSpace;
    object.material.specular.setScalar(0.2);
    object.material.shininess = 32;
  });
  return model;
}

(async () => {
  const renderer = createRenderer();
  const names = [...new Set(parts.map(([name]) => name))];
  const [grass, ...models] = await Promise.all([
    loadModel('assets/model/grass/', 'grass'),
    ...names.map((name) => loadModel('assets/model/cat/', name)),
  ]);
  const scene = new Scene();
  const used = new Set();
  for (const [name, joint] of parts) {
    const model = models[names.indexOf(name)];
    const part = used.has(name) ? model.clone() : model;
    used.add(name);
    part.position.set(...joint);
    scene.add(part);
  }
  // The grass shows plain green, as our grass program's object colour.
  grass.traverse((object) => {
    if (object.material) {
      object.material.color = new Color(0, 1, 0);
      object.material.map = null;
    }
  });
  grass.position.set(0, -2.5, 0);
  grass.scale.set(3, 1, 1);
  scene.add(grass);
  scene.add(new AmbientLight(0xffffff, 0.3 * Math.PI));
  const light = new PointLight(0xffffff, Math.PI, 0, 0);
  light.position.set(10, 10, 10);
  scene.add(light);

  const camera = createCamera();
  camera.position.set(2.5, 1.25, 5);
  const yaw = MathUtils.degToRad(-115);
  const pitch = MathUtils.degToRad(-20);
  const front = new Vector3(Math.cos(yaw) * Math.cos(pitch), Math.sin(pitch), Math.sin(yaw) * Math.cos(pitch));
  camera.lookAt(camera.position.clone().add(front));
  runFrames(renderer, scene, camera);
})();
