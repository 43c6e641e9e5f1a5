// Console.cpp (Windows)
// Any character device passes isatty here, the null device among them; only
// a real console has a console mode.
#include "Console.h"

#include <windows.h>
#include <GLFW/glfw3.h>
#include <io.h>

#include <cstdio>

#include "WideText.h"

namespace {

HANDLE handleOf(FILE* stream) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

// A console shows it; a file or a pipe is read by whoever redirected it. The
// null device, or no handle at all (a double-click), reaches nobody.
bool someoneReads(FILE* stream) {
    const HANDLE handle = handleOf(stream);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return false;
    if (GetConsoleMode(handle, &mode)) return true;
    const DWORD type = GetFileType(handle);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

// The version string of the context the driver gives when no version is
// asked for, or "" when there is none.
std::string offeredOpenGlVersion() {
    using GetString = const unsigned char*(APIENTRY*)(unsigned int);
    constexpr unsigned int glVersion = 0x1F02;  // GL_VERSION
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* probe = glfwCreateWindow(1, 1, "Kelvara", nullptr, nullptr);
    if (probe == nullptr) return "";
    glfwMakeContextCurrent(probe);
    const auto getString = reinterpret_cast<GetString>(glfwGetProcAddress("glGetString"));
    const unsigned char* version = getString != nullptr ? getString(glVersion) : nullptr;
    std::string text = version != nullptr ? reinterpret_cast<const char*>(version) : "";
    glfwDestroyWindow(probe);
    return text;
}

}  // namespace

bool standardInputIsConsole() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

void showFailure(const std::string& message) {
    std::fflush(stdout);
    if (someoneReads(stdout)) return;
    MessageBoxW(nullptr, wideText(message).c_str(), L"Kelvara", MB_OK | MB_ICONERROR);
}

void showWindowFailure() {
    const std::string version = offeredOpenGlVersion();
    showFailure("This program needs OpenGL 3.3 (core profile), which the graphics driver does not give.\n\n" +
                (version.empty() ? std::string("The driver gives no OpenGL at all.")
                                 : "The driver gives OpenGL " + version + ".") +
                "\n\nInstalling the graphics card maker's current driver usually brings OpenGL 3.3.");
}
