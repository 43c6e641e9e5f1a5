// LeakCheckTlsTest.cpp
// Checked build only: a process whose dynamic TLS block lies 16 bytes past a
// page boundary (the place AddressSanitizer's TLS interception mistakes for
// an old glibc layout) ends with a clean leak check instead of a crash of
// LeakSanitizer's tracer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Paths.h"

namespace {

constexpr int blockMissedItsPlace = 3;

// In a child: allocates chunks of the block's size until the next one falls
// 16 bytes past a page boundary, makes glibc allocate the block there, and
// exits through the leak check.
[[noreturn]] void placeBlockAndExit(const std::string& library) {
    void* handle = dlopen(library.c_str(), RTLD_NOW);
    if (handle == nullptr) _exit(2);
    const auto touch = reinterpret_cast<char* (*)()>(dlsym(handle, "touchProbeBlock"));
    if (touch == nullptr) _exit(2);
    static void* kept[4096];
    for (void*& chunk : kept) {
        chunk = std::malloc(32);  // the block's size: the same size class, handed out in order
        if ((reinterpret_cast<std::uintptr_t>(chunk) + 48) % 4096 == 16) break;
    }
    const auto block = reinterpret_cast<std::uintptr_t>(touch());
    std::exit(block % 4096 == 16 ? 0 : blockMissedItsPlace);
}

}  // namespace

TEST(LeakCheckTls, ADynamicTlsBlockPastAPageBoundaryLeavesTheLeakCheckWhole) {
    const std::string library = binaryDir() + "/tests/harness/libdynamic_tls_probe.so";
    const pid_t pid = fork();
    if (pid == 0) placeBlockAndExit(library);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), blockMissedItsPlace) << "the block was not placed where the fault shows";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "LeakSanitizer's tracer crashed (it exits with 1 or 2 then)";
}
