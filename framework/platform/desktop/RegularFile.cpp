// RegularFile.cpp
#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Answers questions about regular files and reads them whole; anything else at the path gives
// false or an empty optional. The queries go through one stat helper, which follows symbolic
// links. The reader opens first and checks the descriptor, so the file checked is the one read
// even if the path is replaced meanwhile.
std::optional<struct stat> regularFileStatus(const char* path) {
    struct stat info {};
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info;
}

}  // namespace

bool isRegularFile(const char* path) {
    return regularFileStatus(path).has_value();
}

std::optional<unsigned long long> regularFileSize(const char* path) {
    const std::optional<struct stat> info = regularFileStatus(path);
    if (!info) return std::nullopt;
    return static_cast<unsigned long long>(info->st_size);
}

std::optional<FileIdentity> regularFileIdentity(const char* path) {
    const std::optional<struct stat> info = regularFileStatus(path);
    if (!info) return std::nullopt;
    // An inode number is unique only within its device, so both are needed.
    return FileIdentity{static_cast<unsigned long long>(info->st_dev), static_cast<unsigned long long>(info->st_ino)};
}

std::optional<std::string> readRegularFile(const char* path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int file = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file == -1) return std::nullopt;
    struct stat info {};
    std::optional<std::string> content;
    // A file of exactly maxBytes is accepted; an empty one skips the loop and gives an empty
    // string, not nullopt.
    if (fstat(file, &info) == 0 && S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) <= maxBytes) {
        // The size found here bounds the read, even if the file grows meanwhile.
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t got = 0;
        bool failed = false;
        while (got < bytes.size() && !failed) {
            const ssize_t n = read(file, &bytes[got], bytes.size() - got);
            if (n > 0) got += static_cast<std::size_t>(n);
            // A read may return less than asked: 10 bytes can come as 6, then 4. Zero before the
            // end means the file shrank, which fails; an interrupted read is tried again.
            failed = n == 0 || (n < 0 && errno != EINTR);
        }
        if (!failed) content = std::move(bytes);
    }
    close(file);
    return content;
}
