// ImageFuzzReplayTest.cpp
// Replays the image fuzzer's seeds and the inputs it found faults with through
// every image load of both programs in the normal build, and checks that
// neither a PNG chunk declaring a gigabyte nor a file larger than any image
// makes the decoder reserve the memory.
#include <glad/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzInputs.h"
#include "ImageLoadPaths.h"
#include "Paths.h"
#include "GlContext.h"
#include "ImageFile.h"

namespace {

const std::filesystem::path fuzzFolder = std::filesystem::path(sourceDir()) / "fuzz" / "image_load";

// The largest the process's address space has been, in kB: it grows with any
// reservation, even one whose pages are never touched.
long peakVirtualKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmPeak:", 0) == 0) return std::stol(line.substr(7));
    }
    return -1;
}

using ImageFuzzReplay = GlContextTest;

}  // namespace

TEST_F(ImageFuzzReplay, SeedsAndFoundInputsLoadEveryWay) {
    const std::string dir = scratchDir("image-fuzz-replay");
    const std::vector<std::filesystem::path> inputs = fuzzInputs("image_load");
    for (const std::filesystem::path& file : inputs) {
        SCOPED_TRACE(file.string());
        const std::string bytes = readBytes(file);
        testing::internal::CaptureStdout();
        const std::string fault = loadThroughEveryPath(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), dir);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(fault, "");
    }
    EXPECT_GT(inputs.size(), 20u);
}

TEST(ImageFuzzFinding, PngChunkDeclaringAGigabyteIsRefusedWithoutReservingIt) {
    // Seven by two RGB pixels, then an image data chunk declaring 922 MB that the file does not hold.
    const std::string file = (fuzzFolder / "regressions" / "png-chunk-declares-a-gigabyte").string();
    const long before = peakVirtualKb();
    ASSERT_GT(before, 0);
    for (int channels : {0, 3, 4}) EXPECT_FALSE(decodeImage(file.c_str(), channels)) << channels;
    EXPECT_LT(peakVirtualKb() - before, 64 * 1024) << "kB reserved while decoding";
}

TEST(ImageFileSize, FileLargerThanAnyImageIsRefusedUnread) {
    // A valid PNG followed by zeros (a sparse file) up to one byte past the
    // limit, and up to 4 GiB past its own size, which a 32-bit size would
    // take for the PNG alone.
    const std::string file = scratchDir("image-file-size") + "/large.png";
    const std::filesystem::path png = fuzzFolder / "corpus" / "png-3ch-7x2.png";
    std::filesystem::copy_file(png, file);
    for (const std::uintmax_t size : {std::uintmax_t(maxImageFileBytes + 1),
                                      (std::uintmax_t(1) << 32) + std::filesystem::file_size(png)}) {
        std::filesystem::resize_file(file, size);
        const long before = peakVirtualKb();
        EXPECT_FALSE(decodeImage(file.c_str(), 0)) << size;
        EXPECT_LT(peakVirtualKb() - before, 64 * 1024) << "kB reserved while decoding";
    }
    std::filesystem::remove(file);
}

TEST(ImageFuzzFinding, PngsWhoseChunksFitStillDecode) {
    // A valid PNG, and the same with lengths it lacks declared where stb reads none.
    const std::string dir = scratchDir("png-chunks");
    const std::string good = readBytes(fuzzFolder / "corpus" / "png-3ch-7x2.png");
    const std::string iend = good.substr(good.size() - 12);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        // what                                          bytes
        {"as written", good},
        {"bytes after IEND", good + "\x7F\xFF\xFF\xFFIDAT"},
        {"IEND declaring a length it lacks", good.substr(0, good.size() - 12) + "\x7F\xFF\xFF\xFF" + iend.substr(4)},
    };
    for (const Case& c : cases) {
        const std::string path = dir + "/image.png";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        const DecodedImage image = decodeImage(path.c_str(), 0);
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(image.width, 7) << c.what;
    }
}
