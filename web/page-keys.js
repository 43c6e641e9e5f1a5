// page-keys.js: the keys each program reads, and how they reach it.
// Keys act by position (KeyboardEvent.code), as GLFW's keys do on the desktop:
// the browser's GLFW maps the legacy keyCode, which follows the layout's label
// (Z, not W, on an AZERTY keyboard), so each key event is given the keyCode of
// its position before GLFW sees it. Keys held when the page loses the focus or
// is hidden are released. The on-screen controls press keys through here.
'use strict';

{
  // The keys the page shows beside the picture and as on-screen keys, in
  // groups, from the program's manifest (page-programs.js): each key's code,
  // its label and what it moves, in full, as a control says it before its key.
  // The page tests check that they are the keys the program's C++ reads.
  const groups = [];
  for (const [group, code, label, action] of kelvaraPrograms[document.body.dataset.program]?.keys || []) {
    if (groups.length === 0 || groups[groups.length - 1].name !== group) groups.push({ name: group, keys: [] });
    groups[groups.length - 1].keys.push({ code, label, action });
  }
  const programCodes = new Set(groups.flatMap((group) => group.keys.map((key) => key.code)));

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
