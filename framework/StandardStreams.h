// StandardStreams.h
// Keeping the three standard streams open, so that no file the program opens
// later (the X connection, say) takes the number of a closed one.
#pragma once

// Points each of standard input, output and error that was started closed at
// the null device: a message then goes nowhere, and a read sees end of file.
// Where the C library would translate line ends on output (Windows), it is
// told not to: the programs write the same bytes on every platform.
void keepStandardStreamsOpen();
