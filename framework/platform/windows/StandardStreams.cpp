// StandardStreams.cpp (Windows)
// The programs are GUI programs (no console window on a double-click), so a
// stream that Windows started without a handle is either the terminal the
// program was started from, reattached here, or the null device.
#include "StandardStreams.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>

#include <initializer_list>

namespace {

// Gives the stream the file's handle, when the file opens.
void pointAt(int stream, const char* file) {
    const int opened = _open(file, _O_RDWR | _O_BINARY);
    if (opened < 0) return;
    if (opened != stream) {
        _dup2(opened, stream);
        _close(opened);
    }
}

bool startedWithoutHandle(int stream) {
    return _get_osfhandle(stream) < 0;  // negative: no handle, or started closed
}

}  // namespace

void keepStandardStreamsOpen() {
    // Messages go to the console of a terminal that started the program; its
    // input stays the terminal's own, which goes on reading it.
    const bool outputMissing = startedWithoutHandle(1) || startedWithoutHandle(2);
    const bool terminal = outputMissing && AttachConsole(ATTACH_PARENT_PROCESS);
    if (startedWithoutHandle(0)) pointAt(0, "NUL");
    for (int stream : {1, 2}) {
        if (startedWithoutHandle(stream)) pointAt(stream, terminal ? "CONOUT$" : "NUL");
    }
    // The C library would write every "\n" as "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
