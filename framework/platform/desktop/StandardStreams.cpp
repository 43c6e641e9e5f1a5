// StandardStreams.cpp
#include "StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

void keepStandardStreamsOpen() {
    // Taken in order, open gives each closed stream its own number back: it
    // returns the lowest free one, and the streams below are open by then.
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
    }
}
