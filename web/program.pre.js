// program.pre.js: runs inside each page's program before main.
// The preloaded files lie under /kelvara as they do in the repository, and
// the program starts in its own folder (Module.workingDirectory, set by the
// build, which also names any empty folders it needs), so its relative paths ("../include/shader/...", "container.jpg")
// work unchanged. Standard input is empty: a wait for a key press returns at
// once, as it does without a console on the desktop. When main returns, its
// exit code goes to Module.onProgramExit.
Module['stdin'] = function() { return null; };
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  [Module['workingDirectory']].concat(Module['folders']).forEach(function(folder) {
    if (folder) FS.mkdirTree(folder);
  });
  FS.chdir(Module['workingDirectory']);
});
Module['postRun'] = [].concat(Module['postRun'] || [], function() {
  var reportExit = function(code) {
    if (Module['onProgramExit']) Module['onProgramExit'](code);
  };
  // Main is waiting for a frame (ASYNCIFY) until its loop ends, or has
  // already returned when it failed to start.
  if (Asyncify.currData) {
    Asyncify.whenDone().then(reportExit);
  } else {
    reportExit(EXITSTATUS);
  }
});
// The program's files as the page reads and writes them (its Shaders panel,
// the tests), under names that the minifying of the program's script keeps.
Module['files'] = {
  'readText': function(path) { return FS.readFile(path, { encoding: 'utf8' }); },
  'readBytes': function(path) { return FS.readFile(path); },
  'writeText': function(path, text) { FS.writeFile(path, text); },
  'remove': function(path) { FS.unlink(path); },
};
