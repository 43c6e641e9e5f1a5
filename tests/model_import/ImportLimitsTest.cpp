// ImportLimitsTest.cpp
// Files that would keep an import busy for many seconds, refused at once
// with a line naming the file and why: a polygon of too many vertices, too
// much triangulation in all, and model files and material libraries larger
// than any of ours (sparse, so that they take no room on the disk).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "MaterialFileGuards.h"
#include "ModelFileGuards.h"
#include "ModelFixtures.h"

namespace {

// `faces` faces of `vertices` vertices each, over one circle of vertices: the
// convex polygon that assimp triangulates slowest.
std::string objOfPolygons(unsigned long long vertices, int faces) {
    std::string obj;
    for (unsigned long long i = 0; i < vertices; ++i) {
        const double angle = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(vertices);
        obj += "v " + std::to_string(std::cos(angle)) + " " + std::to_string(std::sin(angle)) + " 0\n";
    }
    for (int f = 0; f < faces; ++f) {
        obj += "f";
        for (unsigned long long i = 1; i <= vertices; ++i) obj += " " + std::to_string(i);
        obj += "\n";
    }
    return obj;
}

struct PolygonCase {
    const char* name;
    unsigned long long vertices;
    int faces;
    std::string why;  // empty: imported
};
void PrintTo(const PolygonCase& c, std::ostream* os) {
    *os << c.name;
}

class PolygonLimit : public ModelFilesTest, public testing::WithParamInterface<PolygonCase> {};

}  // namespace

TEST_P(PolygonLimit, AFaceTooLargeToTriangulateSoonIsRefused) {
    const PolygonCase& c = GetParam();
    const std::string path = write("polygon.obj", objOfPolygons(c.vertices, c.faces));
    const Imported imported = importModel(path);
    if (c.why.empty()) {
        EXPECT_EQ(imported.output, "");
        ASSERT_EQ(imported.model.meshes.size(), 1u);
        EXPECT_EQ(imported.model.meshes[0].indices.size(), 3 * (c.vertices - 2) * c.faces);
        return;
    }
    EXPECT_EQ(imported.output, "ERROR::MODEL::FILE_REFUSED " + path + ": " + c.why + "\n");
    EXPECT_TRUE(imported.model.meshes.empty());
    EXPECT_TRUE(imported.model.loadedTextures.empty());
    EXPECT_EQ(imported.model.directory, "");
}

const std::string tooLargeAFace = " vertices, more than the " + std::to_string(maxFaceVertices) +
                                  " that assimp triangulates in reasonable time";

INSTANTIATE_TEST_SUITE_P(
    Faces, PolygonLimit,
    testing::Values(
        // name                  vertices             faces  refused because
        PolygonCase{"LargestFace", maxFaceVertices, 1, ""},
        PolygonCase{"FaceOfOneVertexMore", maxFaceVertices + 1, 1,
                    "it holds a face of " + std::to_string(maxFaceVertices + 1) + tooLargeAFace},
        PolygonCase{"FaceOf128000Vertices", 128000, 1, "it holds a face of 128000" + tooLargeAFace},
        PolygonCase{"AsManyLargestFacesAsTheWorkAllows", maxFaceVertices, 16, ""},
        PolygonCase{"OneLargestFaceTooMany", maxFaceVertices, 17,
                    "its faces of more than four vertices would take assimp too long to triangulate: their vertex "
                    "counts squared add up to " + std::to_string(17 * maxFaceVertices * maxFaceVertices) +
                        ", more than " + std::to_string(maxTriangulationWork)}),
    [](const testing::TestParamInfo<PolygonCase>& info) { return std::string(info.param.name); });

struct SparseCase {
    const char* name;
    const char* file;         // the file made sparse
    unsigned long long size;  // its size
    const char* refusal;      // the line's start
    unsigned long long limit;
    const char* what;
};
void PrintTo(const SparseCase& c, std::ostream* os) {
    *os << c.name;
}

class SparseFile : public ModelFilesTest, public testing::WithParamInterface<SparseCase> {};

// Refused from its size alone, before any byte is read; a refused library
// leaves its model imported with the neutral grey of a missing material.
TEST_P(SparseFile, LargerThanTheLimitIsRefusedUnread) {
    const SparseCase& c = GetParam();
    // Windows (and Wine) gives a file grown this way the room on the disk.
    if (std::filesystem::path::preferred_separator == '\\' && c.size > (1ULL << 30)) {
        GTEST_SKIP() << "Under Windows a file grown to " << c.size << " bytes takes them on the disk";
    }
    const std::string obj = write("m.obj", objWithMaterials("m.mtl", {"a"}));
    write("m.mtl", "newmtl a\nmap_Kd t.png\n");
    writeSolidPng("t.png", 1, 2, 3);
    const std::string path = dir + "/" + c.file;
    std::filesystem::resize_file(path, c.size);
    const Imported imported = importModel(obj);
    const std::string refusal = std::string(c.refusal) + path + ": it holds " + std::to_string(c.size) +
                                " bytes, more than the " + std::to_string(c.limit) + " that " + c.what + " may hold\n";
    EXPECT_EQ(imported.output.substr(0, refusal.size()), refusal);
    if (c.limit == maxModelFileBytes) {
        EXPECT_EQ(imported.output.find("ERROR::ASSIMP:: ", refusal.size()), refusal.size()) << imported.output;
        EXPECT_TRUE(imported.model.meshes.empty());
    } else {
        EXPECT_EQ(imported.output, refusal);
        ASSERT_EQ(imported.model.meshes.size(), 1u);
        EXPECT_EQ(textureImage(imported.model.meshes[0].textures.at(0).glName, GL_RGB, 3),
                  (std::vector<unsigned char>{204, 204, 204}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SparseFile,
    testing::Values(
        // name                      file     size                refusal line's start            limit       of
        SparseCase{"ModelOf4GiBOfZeros", "m.obj", 4ULL << 30, "ERROR::MODEL::FILE_REFUSED ", maxModelFileBytes, "a model file"},
        SparseCase{"ModelOneByteTooLarge", "m.obj", maxModelFileBytes + 1, "ERROR::MODEL::FILE_REFUSED ", maxModelFileBytes,
                   "a model file"},
        SparseCase{"LibraryOf64GiB", "m.mtl", 64ULL << 30, "ERROR::MATERIAL::FILE_REFUSED ", maxMaterialFileBytes,
                   "a material library"},
        SparseCase{"LibraryOneByteTooLarge", "m.mtl", maxMaterialFileBytes + 1, "ERROR::MATERIAL::FILE_REFUSED ",
                   maxMaterialFileBytes, "a material library"}),
    [](const testing::TestParamInfo<SparseCase>& info) { return std::string(info.param.name); });
