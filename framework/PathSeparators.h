// PathSeparators.h
// The characters that end a folder's name in a path of the platform.
#pragma once

// "/" on the desktop; "/\\" on Windows, which takes either.
const char* pathSeparators();
