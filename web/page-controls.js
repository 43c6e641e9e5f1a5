// page-controls.js: what the page shows of the program's keys: the table of
// keys, and on-screen controls for touch screens. Each control is a button
// for one key (data-key is its KeyboardEvent.code) and acts as holding that
// key: pressed while a finger or the mouse button is down on it, released when
// it lifts, is cancelled or leaves the button. The controls show by default
// where the main pointer is coarse (a finger); a switch shows or hides them.
'use strict';

{
  const { groups, press, release } = window.kelvaraKeys;

  const table = document.getElementById('keys');
  const addRow = (what, action) => {
    const row = table.insertRow();
    row.insertCell().textContent = what;
    row.insertCell().textContent = action;
  };
  for (const group of groups) {
    addRow(group.name, group.keys.map((key) => `${key.label} ${key.action}`).join(', '));
  }
  addRow('Turn', 'the mouse after a click on the picture, or one finger dragged on it');
  addRow('Zoom', 'the wheel, or two fingers pinched on the picture');

  const panel = document.getElementById('controls');
  const buttons = new Map();
  for (const group of groups) {
    const box = document.createElement('fieldset');
    box.appendChild(document.createElement('legend')).textContent = group.name;
    for (const key of group.keys) {
      const button = box.appendChild(document.createElement('button'));
      button.type = 'button';
      button.dataset.key = key.code;
      button.appendChild(document.createElement('b')).textContent = key.label;
      button.appendChild(document.createElement('span')).textContent = key.action;
      buttons.set(key.code, button);
    }
    panel.appendChild(box);
  }

  const keyOf = (event) => event.target.closest('button[data-key]');
  panel.addEventListener('pointerdown', (event) => {
    const button = keyOf(event);
    if (!button) return;
    event.preventDefault();
    // Held by this pointer; a finger sliding off releases the key.
    button.releasePointerCapture?.(event.pointerId);
    press(button.dataset.key);
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
    panel.addEventListener(type, (event) => {
      const button = keyOf(event);
      if (button && button.classList.contains('held')) release(button.dataset.key);
    }, true);
  }
  // The key's state, whoever pressed or released it (the keyboard, a control,
  // the release of all keys when the page loses the focus).
  for (const [type, isHeld] of [['keydown', true], ['keyup', false]]) {
    window.addEventListener(type, (event) => buttons.get(event.code)?.classList.toggle('held', isHeld));
  }
  // A long press would otherwise open a menu or select text.
  panel.addEventListener('contextmenu', (event) => event.preventDefault());

  const showSwitch = document.getElementById('show-controls');
  const show = (shown) => {
    panel.hidden = !shown;
    showSwitch.checked = shown;
  };
  show(window.matchMedia('(pointer: coarse)').matches);
  showSwitch.addEventListener('change', () => show(showSwitch.checked));
}
