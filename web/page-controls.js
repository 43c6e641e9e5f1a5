// page-controls.js: what the page shows of the program's keys: the table of
// keys, and on-screen controls for touch screens. Each control is a button
// for one key (data-key is its KeyboardEvent.code), saying what it moves
// before the key, and acts as holding that key: pressed while a finger or the
// mouse button is down on it, or while Space or Enter is held on it from the
// keyboard, released when it lifts, is cancelled or leaves the button. The
// Esc control stands apart and, tapped with a finger, asks before it ends the
// program. The controls show by default where the main pointer is coarse (a
// finger); a switch shows or hides them. They work only while the program runs.
'use strict';

{
  const { groups, press, release } = window.kelvaraKeys;

  const table = document.getElementById('keys');
  const addRow = (what, action) => {
    const row = table.insertRow();
    row.insertCell().textContent = what;
    row.insertCell().textContent = action;
    return row;
  };
  for (const group of groups) {
    addRow(group.name, group.keys.map((key) => `${key.label} ${key.action}`).join(', ')).className = 'key-group';
  }
  addRow('Turn', 'the mouse after a click on the picture, or one finger dragged on it');
  addRow('Zoom', 'the wheel, or two fingers pinched on the picture');

  const panel = document.getElementById('controls');
  const buttons = new Map();
  const boxes = [];
  for (const group of groups) {
    const box = document.createElement('fieldset');
    box.disabled = true;
    box.appendChild(document.createElement('legend')).textContent = group.name;
    for (const key of group.keys) {
      const button = box.appendChild(document.createElement('button'));
      button.type = 'button';
      button.dataset.key = key.code;
      button.appendChild(document.createElement('span')).textContent = key.action;
      button.appendChild(document.createElement('b')).textContent = key.label;
      buttons.set(key.code, button);
    }
    boxes.push(box);
    panel.appendChild(box);
  }

  // The Esc control: apart from the others, and on touch a first tap asks
  // (the control says so) and only a second tap soon after ends the program.
  const quit = buttons.get('Escape');
  const quitAction = quit?.firstChild.textContent;
  const askFor = 4000;  // milliseconds a first tap's question stays
  let asked = null;
  const stopAsking = () => {
    clearTimeout(asked);
    asked = null;
    quit.classList.remove('asking');
    quit.firstChild.textContent = quitAction;
  };
  const askFirst = (event) => {
    if (event.pointerType !== 'touch' || asked !== null) return false;
    quit.classList.add('asking');
    quit.firstChild.textContent = 'tap again to quit';
    asked = setTimeout(stopAsking, askFor);
    return true;
  };
  if (quit) quit.classList.add('apart');

  const keyOf = (event) => {
    const button = event.target.closest('button[data-key]');
    return button && !button.matches(':disabled') ? button : null;
  };
  panel.addEventListener('pointerdown', (event) => {
    const button = keyOf(event);
    if (!button) return;
    event.preventDefault();
    if (button === quit && askFirst(event)) return;
    if (button === quit) stopAsking();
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
  // From the keyboard: a control with the focus is held while Space or Enter is.
  const activating = (event) => (event.code === 'Space' || event.code === 'Enter' || event.code === 'NumpadEnter')
    && keyOf(event) !== null;
  panel.addEventListener('keydown', (event) => {
    if (!activating(event)) return;
    event.preventDefault();
    if (!event.repeat) press(keyOf(event).dataset.key);
  });
  panel.addEventListener('keyup', (event) => {
    if (!activating(event)) return;
    event.preventDefault();
    release(keyOf(event).dataset.key);
  });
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
    // The table does not repeat what the controls show.
    table.classList.toggle('beside-controls', shown);
  };
  show(window.matchMedia('(pointer: coarse)').matches);
  showSwitch.addEventListener('change', () => show(showSwitch.checked));

  window.kelvaraControls = {
    // The controls act only while the program runs.
    enable(enabled) {
      for (const box of boxes) box.disabled = !enabled;
      if (!enabled && quit) stopAsking();
    },
  };
}
