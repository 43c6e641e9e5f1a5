// MaterialFileGuardTest.cpp
// Material libraries that crash the MTL reader of Debian's assimp 5.2.5: a
// model whose library the guard refuses imports with the neutral grey of a
// missing material and says why, in a message naming the line and statement.
#include <gtest/gtest.h>

#include <filesystem>

#include "MaterialCases.h"
#include "MaterialFileGuards.h"
#include "ModelFixtures.h"
#include "Paths.h"

namespace {

class GuardedMaterialImport : public ModelFilesTest, public testing::WithParamInterface<MaterialCase> {};

}  // namespace

// The part keeps its geometry and draws in the neutral grey of a mesh without
// a diffuse image; one line names the file refused and why.
TEST_P(GuardedMaterialImport, RefusedLibraryLeavesTheNeutralGreyAndSaysWhy) {
    const MaterialCase& c = GetParam();
    writeSolidPng("t.png", 200, 30, 30);
    const std::string mtl = write("m.mtl", c.mtl);
    const Imported imported = importModel(write("m.obj", objWithMaterials("m.mtl", {"a"})));
    ASSERT_EQ(imported.model.meshes.size(), 1u);
    const Mesh& mesh = imported.model.meshes[0];
    // What assimp is handed: UTF-16 converted first, so that such a library is read.
    std::string why;
    if (acceptedMaterialText(c.mtl, why)) {
        EXPECT_EQ(imported.output.find("ERROR"), std::string::npos) << imported.output;
        return;
    }
    EXPECT_EQ(imported.output, "ERROR::MATERIAL::FILE_REFUSED " + mtl + ": " + why + "\n");
    ASSERT_EQ(mesh.textures.size(), 1u);
    EXPECT_EQ(mesh.textures[0].path, "");
    EXPECT_EQ(textureImage(mesh.textures[0].glName, GL_RGB, 3), (std::vector<unsigned char>{204, 204, 204}));
}
INSTANTIATE_TEST_SUITE_P(Libraries, GuardedMaterialImport, testing::ValuesIn(materialCases), caseName);

// The model file itself is never checked as a material library, unless it
// names itself as one: then the OBJ reader reads it as one too.
TEST_F(ModelFilesTest, TheModelIsCheckedOnlyWhereItIsReadAsItsOwnLibrary) {
    const std::string triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    const std::string plain = write("plain.obj", "# a line no material may start\nbump\n" + triangle);
    const Imported imported = importModel(plain);
    EXPECT_EQ(imported.output, "");
    EXPECT_EQ(imported.model.meshes.size(), 1u);

    const std::string self = write("self.obj", "mtllib self.obj\nbump t.png\n" + triangle);
    const Imported selfImported = importModel(self);
    EXPECT_EQ(selfImported.output, "ERROR::MATERIAL::FILE_REFUSED " + self + ": " +
                                       mtlReaderFault("mtllib self.obj\nbump t.png\n" + triangle) + "\n");
    EXPECT_EQ(selfImported.model.meshes.size(), 1u);
}

TEST(MaterialGuardMessage, NamesTheLineAndTheStatement) {
    const std::string crashes = ", on which assimp's material reader crashes";
    EXPECT_EQ(mtlReaderFault("# hand-edited\nKd 1 1 1\nmap_Kd fur.png\nnewmtl fur\n"),
              "line 3 sets a texture (\"map_Kd\") before any \"newmtl\"" + crashes);
    EXPECT_EQ(mtlReaderFault(" newmtl fur\nbump fur.png\n"),
              "line 2 sets a texture (\"bump\") before any \"newmtl\" (an indented first line is skipped)" + crashes);
    EXPECT_EQ(mtlReaderFault("a 1\n"), "line 1 starts with 'a' (anisotropy) before any \"newmtl\"" + crashes);
}

// What assimp takes for a UTF-32 byte order mark it converts past the end of
// the file: FE FF 00 00 reads one group too many (valgrind sees it on these
// bytes, all valid code points), and from the source 00 00 FE FF swaps the
// last group past the end on a length that is no multiple of 4 (Debian's
// binary lacks that swap, a build of the source may not).
TEST(MaterialGuardMessage, RefusesEveryUtf32ByteOrderMark) {
    const std::string fault = "it starts with a UTF-32 byte order mark, which assimp converts past the end of the file";
    for (const std::string& mtl : {"\xFE\xFF\0\0n\0\0\0e\0\0\0"s, "\0\0\xFE\xFF\0\0\0n\0\0\0e\0"s,
                                   "\0\0\xFE\xFF\0\0\0n\0\0\0e"s}) {
        EXPECT_EQ(mtlReaderFault(mtl), fault);
    }
    EXPECT_EQ(mtlReaderFault("\0\0\xFE\xFF"s), "") << "under 8 bytes assimp refuses the file itself";
}

namespace {

// The text in UTF-16 with its byte order mark, each code point of the UTF-8
// given as one or two units.
std::string asUtf16(const std::u32string& text, bool littleEndian) {
    std::string bytes;
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    };
    unit(0xFEFF);
    for (char32_t c : text) {
        if (c < 0x10000) {
            unit(c);
        } else {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

class Utf16MaterialImport : public ModelFilesTest, public testing::WithParamInterface<bool> {};

}  // namespace

// A library saved as Notepad's "Unicode" is read as its text says: the 'a' of
// its comment starts no statement, and an image named beyond ASCII (a letter
// of two UTF-8 bytes, one of a UTF-16 surrogate pair) is found under its
// UTF-8 name.
TEST_P(Utf16MaterialImport, IsReadAsItsText) {
    // Renamed to its UTF-8 name through the file system, which takes UTF-8 on every platform.
    std::filesystem::rename(writeSolidPng("t.png", 200, 30, 30),
                            std::filesystem::u8path(dir + "/t-\xC3\xBC-\xF0\x9F\x90\xB1.png"));
    write("m.mtl", asUtf16(U"# saved as Unicode\r\nnewmtl a\r\nmap_Kd t-\u00FC-\U0001F431.png\r\n", GetParam()));
    const Imported imported = importModel(write("m.obj", objWithMaterials("m.mtl", {"a"})));
    EXPECT_EQ(imported.output, "");
    ASSERT_EQ(imported.model.meshes.size(), 1u);
    ASSERT_EQ(imported.model.meshes[0].textures.size(), 1u);
    EXPECT_EQ(textureImage(imported.model.meshes[0].textures[0].glName, GL_RGB, 3),
              (std::vector<unsigned char>{200, 30, 30, 200, 30, 30, 200, 30, 30, 200, 30, 30}));
}
INSTANTIATE_TEST_SUITE_P(ByteOrders, Utf16MaterialImport, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("LittleEndian") : std::string("BigEndian");
                         });

TEST(MaterialGuardMessage, RefusesWhatIsNoUtf16AndUtf32) {
    struct Case {
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"\xFF\xFEn\0e\0w\0m\0t\0l\0 \0a\0\n"s, "it starts with a UTF-16 byte order mark but holds an odd number of bytes"},
        {"\xFF\xFEn\0e\0w\0\x00\xD8m\0t\0l\0 \0a\0"s, "it is UTF-16 with a lone surrogate at byte 8, which is no text"},
        {"\xFE\xFF\0n\0e\xDC\x00\0w\0m\0t\0l\0 \0a"s, "it is UTF-16 with a lone surrogate at byte 6, which is no text"},
        {"\xFF\xFE\0\0n\0\0\0e\0\0\0"s, "it is UTF-32, which is not read: save it as UTF-8 or UTF-16"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(acceptedMaterialText(c.bytes, why).has_value());
        EXPECT_EQ(why, c.why);
    }
}
