// ImageHeapTest.cpp
// Decoding a JPEG whose scan names a table nobody defined, whatever the heap
// held before: each load in a child process with glibc's perturbed
// allocations (Linux only).
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ImageBytes.h"
#include "ImageFile.h"
#include "Paths.h"

// stb decodes a scan naming a huffman table that no DHT defined from the
// heap's leftovers: garbage with some contents (glibc's perturb byte 1, 3,
// 16, 64, 128 or 200), a failure with others. Each load runs in a child
// process whose fresh allocations hold the perturb byte.
TEST(DecodeImage, RefusesAScanNamingAnUndefinedTableWhateverTheHeapHeld) {
    const std::string dir = scratchDir("decode-undefined-table");
    const std::string files[] = {
        std::string(sourceDir()) + "/fuzz/image_load/regressions/jpeg-scan-uses-undefined-huffman-table",
        writeBytes(dir + "/no-ac-table.jpg", progressiveJpeg(dcTable + dcScan + acScan)),
    };
    for (const std::string& file : files) {
        for (int perturb : {0, 1, 3, 16, 64, 128, 200, 255}) {
            const pid_t child = fork();
            if (child == 0) {
                mallopt(M_PERTURB, perturb);
                _exit(decodeImage(file.c_str(), 0) ? 1 : 0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << file << " decoded with perturb byte " << perturb;
        }
    }
}
