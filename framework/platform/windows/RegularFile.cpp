// RegularFile.cpp (Windows)
// Paths arrive as UTF-8 and are opened through the wide-character calls, in
// binary mode (text mode would end an image at its first byte 26 and turn its
// "\r\n" pairs into "\n"), with 64-bit sizes.
#include "RegularFile.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>

#include "WideText.h"

namespace {

bool isRegular(const struct _stat64& info) {
    return (info.st_mode & _S_IFMT) == _S_IFREG;
}

std::optional<struct _stat64> regularFileStatus(const std::wstring& wide) {
    struct _stat64 info {};
    if (wide.empty() || _wstat64(wide.c_str(), &info) != 0 || !isRegular(info)) return std::nullopt;
    return info;
}

}  // namespace

bool isRegularFile(const char* path) {
    return regularFileStatus(wideText(path)).has_value();
}

std::optional<unsigned long long> regularFileSize(const char* path) {
    const std::optional<struct _stat64> info = regularFileStatus(wideText(path));
    if (!info) return std::nullopt;
    return static_cast<unsigned long long>(info->st_size);
}

// Windows has no inode in its stat: the volume's serial number and the file's
// index on it tell files apart, read from a handle opened for attributes only.
std::optional<FileIdentity> regularFileIdentity(const char* path) {
    const std::wstring wide = wideText(path);
    if (!regularFileStatus(wide)) return std::nullopt;
    const HANDLE file = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!known) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        static_cast<unsigned long long>(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
}

std::optional<std::string> readRegularFile(const char* path, std::size_t maxBytes) {
    // Nothing here opens without waiting on a named pipe: it is turned away unopened.
    if (!isRegularFile(path)) return std::nullopt;
    const int file = _wopen(wideText(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (file == -1) return std::nullopt;
    struct _stat64 info {};
    std::optional<std::string> content;
    if (_fstat64(file, &info) == 0 && isRegular(info) && static_cast<unsigned long long>(info.st_size) <= maxBytes) {
        // The size found here bounds the read, even if the file grows meanwhile.
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t got = 0;
        bool failed = false;
        while (got < bytes.size() && !failed) {
            const auto chunk = static_cast<unsigned int>(std::min<std::size_t>(bytes.size() - got, 1u << 30));
            const int n = _read(file, &bytes[got], chunk);
            if (n > 0) got += static_cast<std::size_t>(n);
            failed = n <= 0;
        }
        if (!failed) content = std::move(bytes);
    }
    _close(file);
    return content;
}
