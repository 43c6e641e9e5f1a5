// ModelTest.cpp
// Model files of our own imported for real through assimp: failed imports,
// where images are looked for, the node walk, and the meshes read back from GL.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Paths.h"
#include "Model.h"
#include "ModelFixtures.h"

namespace {

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1. A test
// that wants whole lines must also check how the text ends.
size_t lineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The current directory for one test, restored afterwards.
class WorkingDirectory {
public:
    // The old directory is saved in the initialiser, before the body changes it. If the change
    // throws, no object exists, its destructor does not run, and the directory is still the old
    // one.
    explicit WorkingDirectory(const std::string& path) : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    // The current directory belongs to the whole process. Restoring it here covers a test that
    // leaves early through a failed ASSERT as well as one that runs to its end.
    ~WorkingDirectory() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

using ModelTest = ModelFilesTest;

}  // namespace

struct FailedImportCase {
    const char* name;
    // Joined to the test's folder with a slash, so "." stands for that folder itself.
    const char* fileName;
    const char* content;  // null: no file at all
};
void PrintTo(const FailedImportCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedImportTest : public ModelFilesTest, public testing::WithParamInterface<FailedImportCase> {};

TEST_P(FailedImportTest, OneAssimpLineAndAnEmptyModelWhoseDrawTouchesNothing) {
    const FailedImportCase& c = GetParam();
    // Built by hand rather than taken from write(), because the cases with null content write
    // nothing and still need a path to open.
    const std::string path = dir + "/" + c.fileName;
    if (c.content != nullptr) write(c.fileName, c.content);
    const Imported imported = importModel(path);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test: the result is 0 or npos.
    EXPECT_EQ(imported.output.rfind("ERROR::ASSIMP:: ", 0), 0u) << imported.output;
    EXPECT_GT(imported.output.size(), std::string("ERROR::ASSIMP:: \n").size()) << "the importer's text follows";
    // One newline in all, which is also the last character, means the message is exactly one line
    // with nothing before or after it.
    EXPECT_EQ(lineCount(imported.output), 1u) << imported.output;
    EXPECT_EQ(imported.output.back(), '\n');
    EXPECT_TRUE(imported.model.meshes.empty());
    EXPECT_TRUE(imported.model.loadedTextures.empty());
    EXPECT_EQ(imported.model.directory, "");

    // A draw of no meshes makes no GL call: the active unit and the bound
    // vertex array, which any mesh draw would reset, stay as they were.
    const Shader& shader = samplerShader();
    GLuint vertexArray = 0;
    // A fresh vertex array and unit 3 both differ from the values a mesh draw would leave, so a
    // reset cannot pass unnoticed. The shader is fetched first, so that building it on first use
    // does not come between setting this state and checking it.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glActiveTexture(GL_TEXTURE3);
    EXPECT_EQ(primitivesDrawnBy([&] { imported.model.draw(shader); }), 0u);
    GLint active = 0, boundArray = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundArray);
    EXPECT_EQ(active, GL_TEXTURE3);
    EXPECT_EQ(static_cast<GLuint>(boundArray), vertexArray);
    for (const std::string& name : samplerNames) EXPECT_EQ(samplerValue(name), untouchedSampler) << name;
    // Unit 0 and no vertex array are put back before the array is deleted, so the state chosen for
    // this check does not outlast it.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vertexArray);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailedImportTest,
    testing::Values(FailedImportCase{"Missing", "missing.obj", nullptr},
                    FailedImportCase{"Empty", "empty.obj", ""},
                    FailedImportCase{"TruncatedGltf", "cut.gltf", R"({"asset":{"version":"2.0"},"scenes":[{"nod)"},
                    FailedImportCase{"UnknownFormat", "noise.xyz", "\x01\x02\x03\x04 no reader knows this\xff\xfe"},
                    FailedImportCase{"Folder", ".", nullptr}),
    [](const testing::TestParamInfo<FailedImportCase>& info) { return std::string(info.param.name); });

TEST_F(ModelTest, DirectoryIsThePathUpToItsLastSlashAndImagesAreReadFromIt) {
    std::filesystem::create_directories(dir + "/model/cat");
    std::filesystem::create_directories(dir + "/catwalk");
    write("model/cat/part.obj", objWithMaterials("part.mtl", {"fur"}));
    write("model/cat/part.mtl", "newmtl fur\nmap_Kd fur.png\n");
    writeSolidPng("model/cat/fur.png", 9, 8, 7);

    struct Case {
        const char* workingDirectory;  // under the test's folder
        const char* path;
        const char* directory;
    };
    // Each path is cut at its last slash: "../model/cat/part.obj" gives "../model/cat", where
    // fur.png lies. The three starting folders differ, so an image looked for in the wrong place
    // would not be found.
    std::vector<Case> cases = {
        // working dir   path opened                  directory
        {"catwalk", "../model/cat/part.obj", "../model/cat"},
        {"model", "./cat/part.obj", "./cat"},
        {"model/cat", "part.obj", "."},  // no '/': the images lie beside the file
    };
    // Where the platform's paths take a backslash too (Windows), so does the split.
    if (std::filesystem::path::preferred_separator == '\\') {
        cases.push_back({"catwalk", "..\\model\\cat\\part.obj", "..\\model\\cat"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Must come before the import, since the relative path and the image path made from it are
        // both resolved against the current directory. It is undone at the end of each round.
        const WorkingDirectory here(dir + "/" + c.workingDirectory);
        const Imported imported = importModel(c.path);
        EXPECT_EQ(imported.output, "");
        EXPECT_EQ(imported.model.directory, c.directory);
        ASSERT_EQ(imported.model.loadedTextures.size(), 1u);
        // The solid image is 2x2 RGB, so its 12 bytes are the one colour four times over.
        EXPECT_EQ(textureImage(imported.model.loadedTextures[0].glName, GL_RGB, 3),
                  (std::vector<unsigned char>{9, 8, 7, 9, 8, 7, 9, 8, 7, 9, 8, 7}));
    }
}

// The file's root node holds mesh A, its two children B and C, while the
// scene's mesh list holds them as B, C, A; OBJ cannot express this (its
// objects and groups all become children of an empty root, in file order).
TEST_F(ModelTest, MeshesFollowTheNodeTreeDepthFirstNotTheSceneList) {
    const Imported imported = importModel(sourceDir() + "/tests/model_import/fixtures/walk-order.gltf");
    EXPECT_EQ(imported.output, "");
    ASSERT_EQ(imported.model.meshes.size(), 3u);
    // Mesh A lies at x = 1, B at x = 2, C at x = 3.
    for (size_t i = 0; i < 3; ++i) {
        // Following the scene's list instead would give x = 2, 3, 1. Small whole numbers are exact
        // in a float, so plain equality holds.
        EXPECT_EQ(imported.model.meshes[i].vertices[0].position.x, static_cast<float>(i + 1)) << "mesh " << i;
    }
}

TEST_F(ModelTest, ObjectsAndGroupsOfALargeFileBecomeMeshesInFileOrder) {
    std::string obj = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    constexpr int objects = 20, groupsPerObject = 3;
    for (int o = 0; o < objects; ++o) {
        obj += "o object" + std::to_string(o) + "\n";
        for (int g = 0; g < groupsPerObject; ++g) {
            // Numbers the groups across objects, from 0 to 59: object 2, group 1 is 2 * 3 + 1 = 7.
            const int n = o * groupsPerObject + g;
            obj += "g group" + std::to_string(n) + "\n";
            // OBJ indices start at 1 and run through the whole file. After the three shared
            // vertices, group n adds vertex 4 + n: group 0 uses 4 and group 59 uses 63.
            obj += "v " + std::to_string(n) + " 5 0\nf 1 2 " + std::to_string(4 + n) + "\n";
        }
        obj += "g empty" + std::to_string(o) + "\n";  // a group without faces makes no mesh
    }
    const Imported imported = importModel(write("many.obj", obj));
    EXPECT_EQ(imported.output, "");
    ASSERT_EQ(imported.model.meshes.size(), static_cast<size_t>(objects * groupsPerObject));
    for (size_t n = 0; n < imported.model.meshes.size(); ++n) {
        // The third corner is the one vertex a group does not share, and its x is the group's
        // number, so it tells which group became this mesh.
        EXPECT_EQ(imported.model.meshes[n].vertices.at(2).position, glm::vec3(n, 5, 0)) << "mesh " << n;
    }
}

TEST_F(ModelTest, TheSameFileInTwoModelsIsImportedTwiceWithSeparateGlObjects) {
    write("twice.mtl", "newmtl a\nmap_Kd twice.png\n");
    writeSolidPng("twice.png", 4, 5, 6);
    const std::string path = write("twice.obj", objWithMaterials("twice.mtl", {"a"}));
    const Imported first = importModel(path);
    const Imported second = importModel(path);
    ASSERT_EQ(first.model.meshes.size(), 1u);
    ASSERT_EQ(second.model.meshes.size(), 1u);
    const Mesh& a = first.model.meshes[0];
    const Mesh& b = second.model.meshes[0];
    // Both models are alive here, so GL cannot have given a freed name out again: equal names
    // would mean a shared object.
    EXPECT_NE(a.vertexArray, b.vertexArray);
    EXPECT_NE(a.vertexBuffer, b.vertexBuffer);
    EXPECT_NE(a.elementBuffer, b.elementBuffer);
    EXPECT_NE(a.textures.at(0).glName, b.textures.at(0).glName);
    EXPECT_EQ(textureImage(b.textures[0].glName, GL_RGB, 3), textureImage(a.textures[0].glName, GL_RGB, 3));
}

TEST_F(ModelTest, VertexDataTheFileLacksIsZeroAndWhatItHasIsUploaded) {
    const std::string obj =
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0.25 0.75\nvt 1 0\nvt 0 1\nvn 0 0 1\n"
        "o bare\nf 1 2 3\n"
        "o full\nf 1/1/1 2/2/1 3/3/1\n";
    const Imported imported = importModel(write("attributes.obj", obj));
    ASSERT_EQ(imported.model.meshes.size(), 2u);
    // Reads the vertices from the GL buffer rather than from mesh.vertices, so the upload is
    // tested along with the import.
    const auto uploaded = [](const Mesh& mesh) { return bufferAs<Vertex>(GL_ARRAY_BUFFER, mesh.vertexBuffer); };

    const std::vector<Vertex> bare = uploaded(imported.model.meshes[0]);
    ASSERT_EQ(bare.size(), 3u);
    for (const Vertex& vertex : bare) {
        EXPECT_EQ(vertex.normal, glm::vec3(0));
        EXPECT_EQ(vertex.texCoords, glm::vec2(0));
        EXPECT_EQ(vertex.tangent, glm::vec3(0));
        EXPECT_EQ(vertex.bitangent, glm::vec3(0));
    }
    // A position that is not zero shows that the zeros above are missing attributes and not an
    // empty buffer.
    EXPECT_EQ(bare[1].position, glm::vec3(1, 0, 0));

    const std::vector<Vertex> full = uploaded(imported.model.meshes[1]);
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(full[0].normal, glm::vec3(0, 0, 1));
    // The file's v of 0.75 becomes 1 - 0.75 = 0.25, while u stays 0.25.
    EXPECT_EQ(full[0].texCoords, glm::vec2(0.25f, 0.25f)) << "v is flipped by the importer";
    EXPECT_NE(full[0].tangent, glm::vec3(0)) << "tangents computed from the coordinates";
    EXPECT_NE(full[0].bitangent, glm::vec3(0));
}

TEST_F(ModelTest, PointsAndLinesLeaveTheTriangleListIntact) {
    const std::string obj =
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
        "f 1 2 3\np 1\nl 1 2\nf 1 2 3 4\nf 2 3 4\n";
    const Imported imported = importModel(write("mixed.obj", obj));
    ASSERT_EQ(imported.model.meshes.size(), 1u);
    const Mesh& mesh = imported.model.meshes[0];
    std::vector<glm::vec3> corners;
    // The element buffer binding is part of the vertex array's state. With the mesh's own array
    // bound, binding its element buffer for the read leaves that array as it was.
    glBindVertexArray(mesh.vertexArray);
    for (unsigned int index : bufferAs<unsigned int>(GL_ELEMENT_ARRAY_BUFFER, mesh.elementBuffer)) {
        // Positions are compared instead of indices, so the importer may number or repeat vertices
        // as it likes. An index past the end makes at() throw.
        corners.push_back(mesh.vertices.at(index).position);
    }
    glBindVertexArray(0);
    const glm::vec3 v1{0, 0, 0}, v2{1, 0, 0}, v3{1, 1, 0}, v4{0, 1, 0};
    // The faces give 3 + 6 + 3 corners: the quad is split into 1 2 3 and 1 3 4, and the point and
    // the line add none.
    EXPECT_EQ(corners, (std::vector<glm::vec3>{v1, v2, v3, v1, v2, v3, v1, v3, v4, v2, v3, v4}));
}

struct TolerableFileCase {
    const char* name;
    const char* obj;
    // A mesh of only points and lines still counts here, though it adds no triangles.
    size_t meshes;
    size_t triangles;  // over all meshes
};
void PrintTo(const TolerableFileCase& c, std::ostream* os) {
    *os << c.name;
}

class TolerableFileTest : public ModelFilesTest, public testing::WithParamInterface<TolerableFileCase> {};

TEST_P(TolerableFileTest, KeepsWhatTheFileHoldsSilentlyAndDraws) {
    const TolerableFileCase& c = GetParam();
    const Imported imported = importModel(write("tolerable.obj", c.obj));
    EXPECT_EQ(imported.output, "");
    EXPECT_EQ(imported.model.meshes.size(), c.meshes);
    size_t triangles = 0;
    for (const Mesh& mesh : imported.model.meshes) triangles += mesh.indices.size() / 3;
    EXPECT_EQ(triangles, c.triangles);
    // Counts what GL really generated, so the index count on the CPU and the draw call must agree.
    // Building the shader inside the callable draws nothing and leaves the count alone.
    EXPECT_EQ(primitivesDrawnBy([&] { imported.model.draw(samplerShader()); }), c.triangles);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The cut-off lines cost only themselves: "v 1 1" is a vertex no face uses, and "f 1 2" has too
// few corners for a triangle, so the one whole face remains in both files.
INSTANTIATE_TEST_SUITE_P(
    Files, TolerableFileTest,
    testing::Values(
        TolerableFileCase{"TruncatedMidLine", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nv 1 1", 1, 1},
        TolerableFileCase{"TruncatedFace", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 1 2", 1, 1},
        TolerableFileCase{"OnlyPointsAndLines", "v 0 0 0\nv 1 0 0\np 1\np 2\nl 1 2\n", 1, 0},
        TolerableFileCase{"VerticesWithoutFaces", "o lonely\nv 5 5 5\nv 6 6 6\nv 7 7 7\n", 0, 0},
        TolerableFileCase{"TextThatIsNoObj", "this is not\na model file at all\n\x01\x02\x03\n", 0, 0},
        TolerableFileCase{"MaterialLibraryMissing",
                          "mtllib nowhere.mtl\nusemtl gone\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", 1, 1}),
    [](const testing::TestParamInfo<TolerableFileCase>& info) { return std::string(info.param.name); });
