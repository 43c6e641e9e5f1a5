// ImageUploadTest.cpp
// Decoding images of every channel count and odd widths, refusing absurd
// declared sizes and the files stb_image mishandles, and uploading rows of any
// length undistorted.
#include <glad/gl.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "ImageBytes.h"
#include "Paths.h"
#include "GlContext.h"
#include "ImageFile.h"
#include "ImageFileGuards.h"
#include "TextureUpload.h"

namespace {

// A width x height image of the given channel count with a distinct value in every byte.
std::vector<unsigned char> pattern(int width, int height, int channels) {
    // The cast comes first so that the whole product is formed in size_t, not in int.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * channels);
    // 37 is odd, so the values (11, 48, 85, ...) repeat only after 256 bytes. The largest image
    // made here, 9 x 7 with 3 channels, has 189, so a shifted or swapped byte shows.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 37 + 11);
    return pixels;
}

// Writes the pattern with rows packed tightly, width * channels bytes apart. The size and channel
// count are in the name, so different shapes in one folder do not overwrite each other. A caller
// gets the expected pixels by calling pattern again with the same arguments.
std::string writePng(const std::string& dir, int width, int height, int channels) {
    const std::string path = dir + "/image-" + std::to_string(width) + "x" + std::to_string(height) + "-" +
                             std::to_string(channels) + ".png";
    const std::vector<unsigned char> pixels = pattern(width, height, channels);
    stbi_write_png(path.c_str(), width, height, channels, pixels.data(), width * channels);
    return path;
}

}  // namespace

// PNG loses nothing, so the decoded bytes must equal the pattern exactly. With three rows, a wrong
// row length would already show in the second one.
TEST(DecodeImage, EveryChannelCountAndOddWidths) {
    const std::string dir = scratchDir("decode");
    for (int channels = 1; channels <= 4; ++channels) {
        for (int width : {1, 3, 5, 7}) {
            SCOPED_TRACE(std::to_string(channels) + " channels, width " + std::to_string(width));
            const std::string path = writePng(dir, width, 3, channels);
            // A wanted count of 0 keeps the channels the file holds.
            const DecodedImage own = decodeImage(path.c_str(), 0);
            ASSERT_TRUE(own);
            EXPECT_EQ(own.channels, channels);
            EXPECT_EQ(own.width, width);
            const std::vector<unsigned char> expected = pattern(width, 3, channels);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), own.pixels.get()));
            // Asking for a count converts to it, whatever the file holds.
            for (int wanted : {3, 4}) {
                // Only the success and the reported count are checked here; the converted pixel
                // values are not compared.
                const DecodedImage converted = decodeImage(path.c_str(), wanted);
                ASSERT_TRUE(converted);
                EXPECT_EQ(converted.channels, wanted);
            }
        }
    }
}

// Covers a file refused for its declared size, one with no bytes, one of plain text, one cut in
// half and one that this test never writes, so that opening it fails too.
TEST(DecodeImage, RefusesWhatDoesNotDecodeOrDeclaresAnAbsurdSize) {
    const std::string dir = scratchDir("decode-bad");
    // A valid PNG signature and header chunk declaring 12000 x 12000 RGBA pixels, then nothing.
    const unsigned char hugeHeader[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0, 0, 0x2e, 0xe0, 0, 0, 0x2e, 0xe0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the
    // bytes are on disk before anything reads them. The same holds for the files below.
    std::ofstream(dir + "/huge.png", std::ios::binary).write(reinterpret_cast<const char*>(hugeHeader), sizeof hugeHeader);
    std::ofstream(dir + "/empty.png", std::ios::binary);
    std::ofstream(dir + "/garbage.png", std::ios::binary) << "this is not an image at all";
    const std::string good = writePng(dir, 4, 4, 3);
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(dir + "/truncated.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);

    // The header alone reads as a valid image: only the size check refuses it,
    // before the decoder could allocate 576 MB for its pixels.
    int width = 0, height = 0, channels = 0;
    // Without this check, a slip in the handmade header would make the refusal below pass for the
    // wrong reason.
    ASSERT_TRUE(stbi_info((dir + "/huge.png").c_str(), &width, &height, &channels));
    EXPECT_EQ(width, 12000);

    // Each file is tried both at its own channel count and converted to 3, since a request for
    // conversion must not turn a refusal into an image.
    for (const char* name : {"huge.png", "empty.png", "garbage.png", "truncated.png", "missing.png"}) {
        EXPECT_FALSE(decodeImage((dir + "/" + name).c_str(), 0)) << name;
        EXPECT_FALSE(decodeImage((dir + "/" + name).c_str(), 3)) << name;
    }
}

// Goes through the whole of decodeImage, from a file on disk to the result. Most refused inputs
// are paired with a near twin that must decode, so a guard that refuses too much fails here as
// well as one that refuses too little.
TEST(DecodeImage, RefusesWhatStbMishandlesAndDecodesTheRest) {
    const std::string dir = scratchDir("decode-guarded");
    const std::string found = std::string(sourceDir()) + "/fuzz/image_load/regressions/";
    const std::string pnm16Grey = readBytes(found + "pnm-16bit-grey-as-rgb");
    // A maximum above 255 makes each sample two bytes, so these six bytes are one RGB pixel. In
    // the 8-bit file below, the same six bytes are two pixels.
    const std::string pnm16Rgb = "P6 1 1 1000\n\x01\x02\x03\x04\x05\x06"s;
    const std::string pnm8Rgb = "P6 2 1 255\n\x01\x02\x03\x04\x05\x06"s;
    const std::string jpegOverlong = readBytes(found + "jpeg-huffman-table-over-256-codes");
    const std::string picUndecodable = readBytes(found + "pic-bad-packet-converted-from-null");
    const std::string hdrCutShort = readBytes(found + "hdr-rle-scanline-cut-short");
    const std::string undefinedAcTable = readBytes(found + "jpeg-scan-uses-undefined-huffman-table");
    const std::string undefinedDcTable = readBytes(found + "jpeg-huffman-decode-past-values");
    // Each table stands before the scan that uses it, and the refinement scan needs none, so this
    // order must decode. Moving acTable behind acScan would make it a file to refuse.
    const std::string progressive = progressiveJpeg(dcTable + dcScan + acTable + acScan + dcRefinement);
    const std::vector<unsigned char> noise = pattern(9, 7, 3);
    stbi_write_jpg((dir + "/good.jpg").c_str(), 9, 7, 3, noise.data(), 90);
    const std::string jpeg = readBytes(dir + "/good.jpg");
    // A DHT segment of one DC table whose code counts add up to 255 + 2.
    const std::string overlongDht = "\xFF\xC4\x00\x13\x00\xFF\x02"s + std::string(14, '\0');
    // The last two bytes are the end marker: they are taken off and put back after the added
    // segment, which keeps the segment inside the image.
    const std::string jpegDhtAfterScan = jpeg.substr(0, jpeg.size() - 2) + overlongDht + "\xFF\xD9";
    // The APP1 length 0x17 is 23: its own 2 bytes and the 21 of the segment. A guard that searched
    // for the marker bytes instead of stepping over segments would refuse this good file.
    // substr(2) drops the start marker already written in front.
    const std::string jpegDhtInApp1 = "\xFF\xD8\xFF\xE1\x00\x17"s + overlongDht + jpeg.substr(2);
    // The same bytes again, now in a format where they mean nothing and behind its last chunk.
    const std::string pngJunkAfterEnd = readBytes(writePng(dir, 5, 2, 4)) + overlongDht;
    // bytes is a reference, so the table copies no file contents; the strings above must live as
    // long as the table.
    struct Case {
        const char* what;
        const std::string& bytes;
        int channels;
        bool decodes;
    };
    // The channel count decides some cases: the 16-bit PNMs are refused only when a conversion is
    // asked for, and decode at 0 or at their own count.
    const Case cases[] = {
        // what                                      bytes             channels decodes
        {"16-bit grey PNM found by the fuzzer",      pnm16Grey,        3,       false},
        {"the same at its own channel count",        pnm16Grey,        0,       true},
        {"16-bit RGB PNM as RGBA",                   pnm16Rgb,         4,       false},
        {"16-bit RGB PNM as RGB",                    pnm16Rgb,         3,       true},
        {"8-bit RGB PNM as RGBA",                    pnm8Rgb,          4,       true},
        {"overlong DHT found by the fuzzer",         jpegOverlong,     0,       false},
        {"JPEG",                                     jpeg,             0,       true},
        {"JPEG with an overlong DHT after its scan", jpegDhtAfterScan, 3,      false},
        {"JPEG with those bytes inside APP1",        jpegDhtInApp1,    3,       true},
        {"scan naming no AC table, by the fuzzer",   undefinedAcTable, 0,       false},
        {"scan naming no DC table, by the fuzzer",   undefinedDcTable, 0,       false},
        {"progressive JPEG",                         progressive,      0,       true},
        {"PNG with junk after IEND",                 pngJunkAfterEnd,  0,       true},
        {"undecodable RGB PIC found by the fuzzer",  picUndecodable,   0,       false},
        {"the same asked for RGB",                   picUndecodable,   3,       false},
    };
    for (const Case& c : cases) {
        // One file is rewritten for each case, so the name never differs and only the contents and
        // the channel count can change the outcome.
        const DecodedImage image = decodeImage(writeBytes(dir + "/image", c.bytes).c_str(), c.channels);
        EXPECT_EQ(static_cast<bool>(image), c.decodes) << c.what;
    }
}

// Runs each PIC through stb directly and through decodeImage, for every wanted count from 0 to 4,
// and asks for the same pixels from both.
TEST(DecodeImage, SoftimagePicDecodesAsStbConvertsIt) {
    // stb's own conversion is safe on a PIC that decodes: the reference for ours.
    const std::string dir = scratchDir("decode-pic");
    const std::string rgba = readBytes(std::string(sourceDir()) + "/fuzz/image_load/corpus/pic-rgba-3x2.pic");
    const size_t header = 108;  // through the one packet: chained, size, type, channels
    // Byte 107, the last of the header, is the packet's channel mask; 0xE0 leaves red, green and
    // blue. The 3 x 2 pixels then need 18 bytes in place of 24. The colours shift against the RGBA
    // file, which does no harm because stb reads the same bytes for the reference.
    const std::string rgb = rgba.substr(0, header - 1) + "\xE0" + rgba.substr(header, 3 * 2 * 3);
    for (const std::string& bytes : {rgba, rgb}) {
        const std::string path = writeBytes(dir + "/image.pic", bytes);
        for (int wanted = 0; wanted <= 4; ++wanted) {
            SCOPED_TRACE(std::to_string(bytes.size()) + " bytes, " + std::to_string(wanted) + " channels");
            int width = 0, height = 0, own = 0;
            const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
            unsigned char* expected = stbi_load_from_memory(data, static_cast<int>(bytes.size()), &width, &height,
                                                            &own, wanted);
            ASSERT_NE(expected, nullptr);
            const DecodedImage image = decodeImage(path.c_str(), wanted);
            ASSERT_TRUE(image);
            // stb puts the file's own count in own whatever was wanted, so own is the expected
            // count only when 0 was asked for.
            EXPECT_EQ(image.channels, wanted != 0 ? wanted : own);
            // The comparison below reads width * height * channels bytes from both buffers, so the
            // sizes must agree before it runs.
            ASSERT_EQ(image.width * image.height, width * height);
            EXPECT_TRUE(std::equal(expected, expected + width * height * image.channels, image.pixels.get()));
            // The reference buffer belongs to stb's allocator and is released only after the last
            // comparison.
            stbi_image_free(expected);
        }
    }
}

// Asks the guard alone, on bytes in memory and without decoding, so a flag can be told apart from
// a failure of the decoder.
TEST(StbGuards, FlagOnlyWhatTheDecoderMishandles) {
    // A DHT segment of one DC table whose sixteen code counts are {first, second, 0, ...}.
    const auto jpegWithTable = [](const std::string& lead, unsigned char first, unsigned char second) {
        // The length 0x0113 is 275: 2 for itself, 1 for the table's class and number, 16 counts
        // and 256 values. Only the counts follow, and their sum decides: 255 + 1 = 256 passes, 255
        // + 2 = 257 is flagged.
        return lead + "\xFF\xD8\xFF\xC4\x01\x13\x00"s + static_cast<char>(first) + static_cast<char>(second) +
               std::string(14, '\0');
    };
    const std::string table257 = jpegWithTable("", 255, 2);
    const std::string corpus = std::string(sourceDir()) + "/fuzz/image_load/corpus/";
    const std::string hdrRle = readBytes(corpus + "hdr-rle-9x2.hdr");  // 9 x 2, ends with its last scanline
    const std::string hdrFlat = readBytes(corpus + "hdr-flat-3x2.hdr");
    // A baseline frame (SOF0) in place of the progressive one: its scan uses the AC table too.
    std::string baselineNoAc = progressiveJpeg(dcTable + dcScan);
    // The quantisation table in front holds no FF C2, so the first match is the frame marker, and
    // changing its second byte turns the frame into a baseline one.
    baselineNoAc[baselineNoAc.find("\xFF\xC2")+ 1] = '\xC0';
    struct Case {
        const char* what;
        // Held by value, unlike in the decoding test, since most cases build their bytes on the
        // spot.
        std::string bytes;
        int channels;
        bool flagged;
    };
    // Neighbouring cases differ in one thing: the channel count for the 16-bit PNM, the order of
    // table and scan for the progressive JPEG, one inserted table for the baseline one. The
    // run-length HDR is flagged when cut, the flat one is not.
    const Case cases[] = {
        // what                               bytes                                         channels flagged
        {"8-bit grey PNM as RGB",             "P5 2 1 255\n\x01\x02"s,                      3,       false},
        {"16-bit grey PNM as RGB",            "P5 2 1 65535\n\x01\x02\x03\x04"s,            3,       true},
        {"16-bit grey PNM as grey",           "P5 2 1 65535\n\x01\x02\x03\x04"s,            1,       false},
        {"16-bit grey PNM as it is",          "P5 2 1 65535\n\x01\x02\x03\x04"s,            0,       false},
        {"text PNM, which stb does not read", "P2 1 1 65535\n7\n"s,                         3,       false},
        {"table of 256 codes",                jpegWithTable("", 255, 1),                    0,       false},
        {"table of 257 codes",                table257,                                     0,       true},
        {"after FF fill bytes",               jpegWithTable("\xFF\xFF", 255, 2),            0,       true},
        {"after the end of image",            "\xFF\xD8\xFF\xD9"s + table257.substr(2),     0,       false},
        {"FF C4 in a file that is no JPEG",   "BM"s + table257.substr(2),                   0,       false},
        {"progressive, each scan's tables defined", progressiveJpeg(dcTable + dcScan + acTable + acScan), 0, false},
        {"AC scan before its table",          progressiveJpeg(dcTable + dcScan + acScan + acTable), 0, true},
        {"first DC scan without a DC table",  progressiveJpeg(acTable + dcScan),            0,       true},
        {"DC refinement naming no table",     progressiveJpeg(dcTable + dcScan + dcRefinement), 0,   false},
        {"baseline scan naming no AC table",  baselineNoAc,                                 0,       true},
        {"baseline scan with both tables",    baselineNoAc.substr(0, 2) + acTable + baselineNoAc.substr(2), 0, false},
        {"run-length HDR",                    hdrRle,                                       3,       false},
        {"run-length HDR cut in a scanline",  hdrRle.substr(0, hdrRle.size() - 30),         3,       true},
        {"flat HDR cut short",                hdrFlat.substr(0, hdrFlat.size() - 5),        3,       false},
        {"PNG chunk declaring 2 GB",          "\x89PNG\r\n\x1A\n\x7F\xFF\xFF\xFFIDAT\x00"s, 0,      true},
    };
    for (const Case& c : cases) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        EXPECT_EQ(stbMishandles(bytes, c.bytes.size(), c.channels), c.flagged) << c.what;
    }
}

// Adds nothing to its base but a suite name; the GL calls below need a current context, and the
// test makes none itself.
class TextureUploadTest : public GlContextTest {};

TEST_F(TextureUploadTest, RowsOfAnyLengthArriveUndistorted) {
    // Rows of 3, 9, 15, 21 and 39 bytes: none is a multiple of 4. Under GL's default unpack
    // alignment of 4, a row of 3 bytes would be taken as 4 and the second row would start one byte
    // late.
    for (int width : {1, 3, 5, 7, 13}) {
        SCOPED_TRACE(width);
        const int height = 3;
        const std::vector<unsigned char> pixels = pattern(width, height, 3);  // rows of 3 * width bytes
        GLuint texture = 0;
        glGenTextures(1, &texture);
        // glGetTexImage reads whatever is bound to the target, and the upload is not given the
        // name either, so the texture must stay bound until the read.
        glBindTexture(GL_TEXTURE_2D, texture);
        uploadTexture2D(GL_RGB, GL_RGB, width, height, pixels.data());

        std::vector<unsigned char> readBack(pixels.size());
        // readBack has no room for padding. With the default pack alignment of 4, width 1 would
        // write 4 + 4 + 3 = 11 bytes into its 9.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, readBack.data());
        EXPECT_EQ(readBack, pixels);
        GLint alignment = 0;
        // The alignment belongs to the context, not to the texture, so a value left behind by the
        // upload would also apply to later uploads that expect the default.
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        EXPECT_EQ(alignment, 4);  // left as it was
        glDeleteTextures(1, &texture);
    }
}
