// page-shaders.js: the Shaders panel. It holds every shader file the program
// reads (the program names them once its scene is set up), each in a text box
// to edit. Apply writes the page's copies of the files, which the program
// notices and builds again before a next frame, as it does on the desktop when
// a file is saved; the messages of that build show under the editor, and a
// change that fails to build leaves the picture as it was. Reset brings back
// the files as the page shipped them. Keys typed into the panel are the
// panel's, never the program's.
'use strict';

{
  const panel = document.getElementById('shaders');
  const files = document.getElementById('shader-files');
  const log = panel.querySelector('[data-shader-log]');
  const toggle = document.getElementById('show-shaders');
  toggle.addEventListener('change', () => { panel.hidden = !toggle.checked; });

  // Registered before the key handling of page-keys.js and of the program's
  // GLFW, so that a key typed into a text box reaches neither (they would fly
  // the camera and swallow keys such as W or Backspace). Releases still go
  // through: a key held in the picture may be let go in the panel.
  window.addEventListener('keydown', (event) => {
    if (event.target instanceof Node && panel.contains(event.target)) event.stopImmediatePropagation();
  }, true);

  const editors = [];  // { path, box, shipped }
  let building = null;  // the lines the program prints while it builds changed files

  // A file's text in the page's file system, or null where it is missing (a
  // missing file shows as an empty box; Apply creates it).
  const readFile = (path) => {
    try {
      return Module.files.readText(path);
    } catch (error) {
      return null;
    }
  };
  const baseName = (path) => path.slice(path.lastIndexOf('/') + 1);

  // Called once a start of the program has set up its scene: a start after
  // the program ended shows that instance's files afresh.
  const show = (paths) => {
    files.replaceChildren();
    editors.length = 0;
    for (const path of paths) {
      const name = baseName(path);
      const label = files.appendChild(document.createElement('label'));
      label.textContent = name;
      const box = label.appendChild(document.createElement('textarea'));
      box.dataset.shaderFile = name;
      box.spellcheck = false;
      const shipped = readFile(path);
      box.value = shipped === null ? '' : shipped;
      editors.push({ path, box, shipped });
    }
  };

  // Gives each file the text wanted of it (null: no file) where it differs;
  // the program builds again at its next look at them (a few times a second).
  const write = (wanted) => {
    const changed = editors.filter((editor) => readFile(editor.path) !== wanted(editor));
    if (changed.length === 0) {
      log.textContent = 'Nothing to apply: the files already hold this text.';
      return;
    }
    log.textContent = 'Building…';
    for (const editor of changed) {
      const text = wanted(editor);
      if (text === null) Module.files.remove(editor.path);
      else Module.files.writeText(editor.path, text);
    }
  };
  // An empty box of a missing file leaves it missing.
  const apply = () => write(({ box, shipped }) => (box.value === '' && shipped === null ? null : box.value));

  panel.querySelector('[data-action="apply-shaders"]').addEventListener('click', apply);
  panel.querySelector('[data-action="reset-shaders"]').addEventListener('click', () => {
    for (const { box, shipped } of editors) box.value = shipped === null ? '' : shipped;
    write(({ shipped }) => shipped);
  });

  window.kelvaraShaders = {
    show,
    printed: (line) => {
      if (building) building.push(line);
    },
    rebuildStarts: () => { building = []; },
    rebuildEnds: () => {
      log.textContent = building.length > 0 ? building.join('\n') : 'Built without messages.';
      building = null;
    },
  };
}
