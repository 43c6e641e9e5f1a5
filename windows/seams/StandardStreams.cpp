// StandardStreams.cpp (Windows)
#include "StandardStreams.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

#include <initializer_list>

void keepStandardStreamsOpen() {
    for (int stream : {0, 1, 2}) {
        if (_get_osfhandle(stream) >= 0) continue;  // negative: started closed
        const int nul = _open("NUL", _O_RDWR | _O_BINARY);
        if (nul >= 0 && nul != stream) {
            _dup2(nul, stream);
            _close(nul);
        }
    }
    // The C library would write every "\n" as "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
