// ImageFuzzReplayTest.cpp
// Replays the image fuzzer's seeds and the inputs it found faults with through
// every image load of both programs in the normal build, checks its pre-filter
// against the inputs known to break Debian's stb_image, and checks that a PNG
// chunk declaring a gigabyte is refused without reserving the memory.
#include <glad/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../../fuzz/image_load/ImageLoadPaths.h"
#include "AppRun.h"
#include "GlContext.h"
#include "ImageFile.h"

namespace {

const std::filesystem::path fuzzFolder = std::filesystem::path(sourceDir()) / "fuzz" / "image_load";

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

bool skipped(const std::string& bytes) {
    return reachesKnownStbCrash(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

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
    size_t replayed = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        for (const std::filesystem::path& file : filesIn(fuzzFolder / folder)) {
            SCOPED_TRACE(file.string());
            const std::string bytes = readBytes(file);
            ASSERT_FALSE(skipped(bytes)) << "belongs in known-stb-crashes";
            testing::internal::CaptureStdout();
            const std::string fault =
                loadThroughEveryPath(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), dir);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(fault, "");
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 20u);
}

TEST(ImageFuzzPreFilter, RecognisesEveryKnownStbCrash) {
    const std::vector<std::filesystem::path> files = filesIn(fuzzFolder / "known-stb-crashes");
    EXPECT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) EXPECT_TRUE(skipped(readBytes(file))) << file;
}

TEST(ImageFuzzPreFilter, SkipsOnlySixteenBitPnmAndOverlongHuffmanTables) {
    using namespace std::string_literals;  // keeps the NULs inside the cases
    // A DHT segment of one DC table whose sixteen code counts are {first, 0, ...}.
    const auto jpegWithTable = [](const std::string& lead, unsigned char first) {
        return lead + "\xFF\xD8\xFF\xC4\x01\x13\x00"s + static_cast<char>(first) + std::string(15, '\0');
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool skipped;
    };
    const Case cases[] = {
        // what                                 bytes                                       skipped
        {"8-bit grey PNM", "P5 2 1 255\n\x01\x02"s, false},
        {"16-bit grey PNM", "P5 2 1 65535\n\x01\x02\x03\x04"s, true},
        {"16-bit RGB PNM", "P6 1 1 1000\n\x01\x02\x03\x04\x05\x06"s, true},
        {"text PNM, which stb does not read", "P2 1 1 65535\n7\n"s, false},
        {"table of 255 codes", jpegWithTable("", 255), false},
        {"table of 255 + 2 codes", jpegWithTable("", 255).replace(9, 1, "\x02"), true},
        {"after FF fill bytes", jpegWithTable("\xFF\xFF", 255).replace(11, 1, "\x02"), true},
        {"FF C4 in a file that is no JPEG", "BM\xFF\xC4\x01\x13\x00\xFF\xFF"s + std::string(15, '\0'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(skipped(c.bytes), c.skipped) << c.what;
}

TEST(ImageFuzzFinding, PngChunkDeclaringAGigabyteIsRefusedWithoutReservingIt) {
    // Seven by two RGB pixels, then an image data chunk declaring 922 MB that the file does not hold.
    const std::string file = (fuzzFolder / "regressions" / "png-chunk-declares-a-gigabyte").string();
    const long before = peakVirtualKb();
    ASSERT_GT(before, 0);
    for (int channels : {0, 3, 4}) EXPECT_FALSE(decodeImage(file.c_str(), channels)) << channels;
    EXPECT_LT(peakVirtualKb() - before, 64 * 1024) << "kB reserved while decoding";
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
