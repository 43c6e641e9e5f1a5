// page-keys.js: the keys each program reads, and how they reach it.
// Keys act by position (KeyboardEvent.code), as GLFW's keys do on the desktop:
// the browser's GLFW maps the legacy keyCode, which follows the layout's label
// (Z, not W, on an AZERTY keyboard), so each key event is given the keyCode of
// its position before GLFW sees it. Keys held when the page loses the focus or
// is hidden are released. The on-screen controls press keys through here.
'use strict';

{
  // What each key does, shown beside the picture and as on-screen keys:
  // [group, [[code, label, action], ...]]; the action names what the key
  // moves in full, as a control says it before its key. Which keys a program reads is its
  // C++'s to say (page-facts.js): its page shows those, and the page tests
  // check that every one of them is here.
  const keyTable = [
    ['Flying', [
      ['KeyW', 'W', 'forward'], ['KeyS', 'S', 'back'], ['KeyA', 'A', 'left'], ['KeyD', 'D', 'right'],
      ['KeyR', 'R', 'up'], ['KeyF', 'F', 'down'], ['KeyT', 'T', 'roll'],
    ]],
    ['Body and head', [['F1', 'F1', 'front half'], ['F7', 'F7', 'rear half'], ['F2', 'F2', 'head']]],
    ['Front legs', [['F3', 'F3', 'front right thigh'], ['F4', 'F4', 'front right calf'],
      ['F5', 'F5', 'front left thigh'], ['F6', 'F6', 'front left calf']]],
    ['Rear legs', [['F9', 'F9', 'rear right thigh'], ['F10', 'F10', 'rear right calf'],
      ['F11', 'F11', 'rear left thigh'], ['KeyP', 'P', 'rear left calf']]],
    ['Tail', [['F8', 'F8', 'tail base'], ['KeyO', 'O', 'tail tip']]],
    ['Walking', [['KeyG', 'G', 'walk'], ['KeyH', 'H', 'stop']]],
    ['Program', [['Escape', 'Esc', 'quit']]],
  ];
  const programCodes = new Set(kelvaraFacts.keys[document.body.dataset.program] || []);
  const groups = keyTable
    .map(([name, keys]) => ({
      name,
      keys: keys.filter(([code]) => programCodes.has(code)).map(([code, label, action]) => ({ code, label, action })),
    }))
    .filter((group) => group.keys.length > 0);

  // The keyCode GLFW maps to the key at this position, or null.
  const keyCodeOf = (code) => {
    const letterOrDigit = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(code);
    if (letterOrDigit) return (letterOrDigit[1] || letterOrDigit[2]).charCodeAt(0);
    const functionKey = /^F([1-9]|1[0-2])$/.exec(code);
    if (functionKey) return 111 + Number(functionKey[1]);
    return code === 'Escape' ? 27 : null;
  };

  const held = new Set();

  const onKeyEvent = (event) => {
    const keyCode = keyCodeOf(event.code);
    if (keyCode !== null) Object.defineProperty(event, 'keyCode', { value: keyCode });
    if (event.type === 'keyup') {
      held.delete(event.code);
      return;
    }
    held.add(event.code);
    // The program's keys are its own: F1-F11 would otherwise open help, reload
    // or go full screen. With Ctrl, Alt or Meta they stay the browser's.
    if (programCodes.has(event.code) && !event.ctrlKey && !event.altKey && !event.metaKey) event.preventDefault();
  };
  // Registered before the program's GLFW registers its own, so these run first.
  window.addEventListener('keydown', onKeyEvent, true);
  window.addEventListener('keyup', onKeyEvent, true);

  const send = (type, code) => window.dispatchEvent(new KeyboardEvent(type, { code, bubbles: true, cancelable: true }));
  const releaseAll = () => {
    for (const code of [...held]) send('keyup', code);
  };
  window.addEventListener('blur', releaseAll);
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) releaseAll();
  });

  window.kelvaraKeys = {
    groups,
    press: (code) => send('keydown', code),
    release: (code) => send('keyup', code),
  };
}
