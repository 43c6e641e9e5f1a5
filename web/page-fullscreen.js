// page-fullscreen.js: the fullscreen button shows the picture and the
// controls, the whole stage, on the whole screen, and leaves it again. Where
// the browser offers no fullscreen (a phone's browser may not) it is hidden.
'use strict';

{
  const button = document.querySelector('button[data-action="fullscreen"]');
  const stage = document.getElementById('stage');
  button.hidden = !document.fullscreenEnabled;
  button.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else stage.requestFullscreen().catch(() => {});
  });
  document.addEventListener('fullscreenchange', () => {
    button.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
  });
}
