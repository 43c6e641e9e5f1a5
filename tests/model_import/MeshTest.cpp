// MeshTest.cpp
// Mesh on a real GL 3.3 core context: what the GPU holds after the upload and
// the state a draw leaves, read back from GL.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>

#include "Mesh.h"
#include "ModelFixtures.h"

namespace {

using MeshTest = ModelFilesTest;

// Position, normal, texture coordinates, tangent and bitangent each get a nonzero value on at
// least one vertex, so a byte comparison of the upload covers real data in every field and not
// just zeros.
std::vector<Vertex> triangleVertices() {
    Vertex a, b, c;
    a.position = {-1, -1, 0};
    b.position = {1, -1, 0};
    c.position = {0, 1, 0};
    a.normal = {0, 0, 1};
    b.texCoords = {1, 0.5f};
    c.tangent = {1, 0, 0};
    c.bitangent = {0, 1, 0};
    return {a, b, c};
}

// Texture records with fresh GL texture names, one per kind.
std::vector<Texture> texturesOfKinds(const std::vector<std::string>& kinds) {
    std::vector<Texture> textures;
    for (const std::string& kind : kinds) {
        // glGenTextures only reserves a name; the texture object comes into being at its first
        // bind. That is enough here, as the tests compare names and never the image. The path is
        // made up from the kind and no such file is written.
        GLuint name = 0;
        glGenTextures(1, &name);
        textures.push_back({name, kind, kind + ".png"});
    }
    return textures;
}

}  // namespace

// Checks first what construction leaves bound, then binds the mesh's vertex array and reads back
// each attribute pointer and the element buffer recorded in it.
TEST_F(MeshTest, VertexArrayReadsThePackedRecordAndRecordsTheElementBuffer) {
    const Mesh mesh(triangleVertices(), {0, 1, 2}, {});
    // Each starts at a value its check rejects (-1 is not 0, and 0 is no generated buffer name),
    // so a query that wrote nothing would fail the test.
    GLint boundArray = -1, arrayBuffer = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    EXPECT_EQ(boundArray, 0);
    EXPECT_EQ(static_cast<GLuint>(arrayBuffer), mesh.vertexBuffer);

    struct Expected {
        GLuint location;
        GLint size;
        uintptr_t offset;
    };
    // Each offset is the sum of the sizes before it, in 4-byte floats: 3 floats end at 12, 3 more
    // at 24, 2 at 32, 3 at 44, and the last 3 at 56, which is the stride. A field added to or
    // moved within Vertex changes these numbers.
    constexpr Expected attributes[] = {
        // location  size  offset
        {0, 3, 0}, {1, 3, 12}, {2, 2, 24}, {3, 3, 32}, {4, 3, 44},
    };
    glBindVertexArray(mesh.vertexArray);
    for (const Expected& expected : attributes) {
        SCOPED_TRACE("location " + std::to_string(expected.location));
        auto attribute = [&](GLenum parameter) {
            GLint value = -1;
            glGetVertexAttribiv(expected.location, parameter, &value);
            return value;
        };
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_TRUE);
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_SIZE), expected.size);
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_TYPE), GL_FLOAT);
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_NORMALIZED), GL_FALSE);
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_STRIDE), 56);
        // GL stores the source buffer per attribute when its pointer is set, so this holds
        // whatever is bound to GL_ARRAY_BUFFER now.
        EXPECT_EQ(static_cast<GLuint>(attribute(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING)), mesh.vertexBuffer);
        void* offset = nullptr;
        glGetVertexAttribPointerv(expected.location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(offset), expected.offset);
    }
    // The element buffer binding is part of the vertex array's state, so it has to be read before
    // the array is unbound below.
    GLint elementBuffer = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    EXPECT_EQ(static_cast<GLuint>(elementBuffer), mesh.elementBuffer);
    glBindVertexArray(0);
}

// The indices run backwards so that a list rebuilt in ascending order would not pass for the one
// given. Three records of 56 bytes make the 168 bytes expected.
TEST_F(MeshTest, BuffersHoldTheListsByteForByte) {
    const std::vector<Vertex> vertices = triangleVertices();
    const Mesh mesh(vertices, {2, 1, 0}, {});
    const std::vector<unsigned char> vertexBytes = bufferContent(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    ASSERT_EQ(vertexBytes.size(), 3u * 56u);
    EXPECT_EQ(std::memcmp(vertexBytes.data(), vertices.data(), vertexBytes.size()), 0);
    // The GL_ELEMENT_ARRAY_BUFFER target belongs to the bound vertex array, so the mesh's own
    // array is bound before that target is used.
    glBindVertexArray(mesh.vertexArray);
    EXPECT_EQ(bufferAs<unsigned int>(GL_ELEMENT_ARRAY_BUFFER, mesh.elementBuffer),
              (std::vector<unsigned int>{2, 1, 0}));
    glBindVertexArray(0);
}

// A sampler name that is absent from `samplers` is expected to keep the value untouchedSampler.
struct SamplerCase {
    const char* name;
    std::vector<std::string> kinds;         // the mesh's textures, in unit order
    std::map<std::string, int> samplers;    // sampler name -> unit it is set to
};

// GoogleTest finds this overload by argument type and prints the case's name in place of a dump of
// the struct's bytes.
void PrintTo(const SamplerCase& c, std::ostream* os) {
    *os << c.name;
}

class MeshSamplerTest : public ModelFilesTest, public testing::WithParamInterface<SamplerCase> {};

// The second draw starts from reset samplers, so it passes only if the mesh sets them at every
// draw and not just at the first.
TEST_P(MeshSamplerTest, EachTextureGetsItsNumberedSamplerAndUnitAtEveryDraw) {
    const SamplerCase& c = GetParam();
    const Shader& shader = samplerShader();
    const Mesh mesh(triangleVertices(), {0, 1, 2}, texturesOfKinds(c.kinds));
    for (int draw = 1; draw <= 2; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        resetSamplers();
        // A unit other than 0 is made active so that the check for GL_TEXTURE0 after the draw
        // cannot pass on a state left from before.
        glActiveTexture(GL_TEXTURE5);
        mesh.draw(shader);
        for (const std::string& name : samplerNames) {
            const auto set = c.samplers.find(name);
            EXPECT_EQ(samplerValue(name), set == c.samplers.end() ? untouchedSampler : set->second) << name;
        }
        // Walks the mesh's own list and not `kinds`, because the mesh may have added a neutral
        // diffuse texture: a mesh given one specular texture has two units to check.
        for (size_t unit = 0; unit < mesh.textures.size(); ++unit) {
            EXPECT_EQ(textureOnUnit(static_cast<int>(unit)), mesh.textures[unit].glName) << "unit " << unit;
        }
        GLint active = 0, boundArray = -1;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundArray);
        EXPECT_EQ(active, GL_TEXTURE0);
        EXPECT_EQ(boundArray, 0);
    }
}

// The unit is the texture's place in the list, while the number in the sampler's name counts
// within its kind: diffuse, custom_kind, diffuse gives texture_diffuse1 on unit 0, custom_kind
// without a number on 1 and texture_diffuse2 on 2. "Texture_Diffuse" takes up unit 0 but matches
// no sampler of the shader, so texture_diffuse1 is on unit 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MeshSamplerTest,
    testing::Values(
        // A mesh given no diffuse texture samples a neutral one of its own after its others.
        SamplerCase{"NoTexturesGetANeutralDiffuse", {}, {{"texture_diffuse1", 0}}},
        SamplerCase{"SpecularOnlyGetsANeutralDiffuse",
                    {"texture_specular"},
                    {{"texture_specular1", 0}, {"texture_diffuse1", 1}}},
        SamplerCase{"TwoDiffuseThenSpecular",
                    {"texture_diffuse", "texture_diffuse", "texture_specular"},
                    {{"texture_diffuse1", 0}, {"texture_diffuse2", 1}, {"texture_specular1", 2}}},
        SamplerCase{"AllFourKinds",
                    {"texture_height", "texture_normal", "texture_specular", "texture_diffuse"},
                    {{"texture_height1", 0}, {"texture_normal1", 1}, {"texture_specular1", 2}, {"texture_diffuse1", 3}}},
        SamplerCase{"OtherKindIsTheNameAndAdvancesNothing",
                    {"texture_diffuse", "custom_kind", "texture_diffuse"},
                    {{"texture_diffuse1", 0}, {"custom_kind", 1}, {"texture_diffuse2", 2}}},
        SamplerCase{"KindsCompareCaseSensitively",
                    {"Texture_Diffuse", "texture_diffuse"},
                    {{"texture_diffuse1", 1}}}),
    [](const testing::TestParamInfo<SamplerCase>& info) { return std::string(info.param.name); });

struct IndexCase {
    const char* name;
    std::vector<unsigned int> given;
    std::vector<unsigned int> uploaded;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << c.name;
}

class MeshIndexTest : public ModelFilesTest, public testing::WithParamInterface<IndexCase> {};

// Three vertices: any index from 3 up lies outside the vertex buffer.
TEST_P(MeshIndexTest, OnlyWholeTrianglesWithinTheVertexListReachTheGpu) {
    // The list kept in the mesh, the element buffer and the number of triangles drawn must all
    // agree with `uploaded`; a draw using the count of the given list would read past the buffer.
    const IndexCase& c = GetParam();
    const Mesh mesh(triangleVertices(), c.given, {});
    EXPECT_EQ(mesh.indices, c.uploaded);
    glBindVertexArray(mesh.vertexArray);
    EXPECT_EQ(bufferAs<unsigned int>(GL_ELEMENT_ARRAY_BUFFER, mesh.elementBuffer), c.uploaded);
    glBindVertexArray(0);
    // The first call builds the program, so it is made here, outside the counted draw.
    samplerShader();
    EXPECT_EQ(primitivesDrawnBy([&] { mesh.draw(samplerShader()); }), c.uploaded.size() / 3);
}

// One bad index drops its whole triangle and the others keep their order: in OnePastTheEnd, 0 3 1
// goes while 0 1 2 and 1 2 0 stay. UINT_MAX would wrap to 0 in a check that adds one to it. Five
// indices hold one whole triangle, so the last two are dropped.
INSTANTIATE_TEST_SUITE_P(
    Indices, MeshIndexTest,
    testing::Values(IndexCase{"AllValid", {0, 1, 2, 2, 1, 0}, {0, 1, 2, 2, 1, 0}},
                    IndexCase{"OnePastTheEnd", {0, 1, 2, 0, 3, 1, 1, 2, 0}, {0, 1, 2, 1, 2, 0}},
                    IndexCase{"Largest", {UINT_MAX, 0, 1, 2, 0, 1}, {2, 0, 1}},
                    IndexCase{"TrailingPartialTriangle", {0, 1, 2, 1, 2}, {0, 1, 2}},
                    IndexCase{"NoneValid", {3, 4, 5}, {}}),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

// Runs once without vertices and once with three vertices but no indices, so the vertex buffer
// holds 0 and then three records while the element buffer is empty both times.
TEST_F(MeshTest, EmptyListsUploadZeroSizeBuffersAndDrawNothing) {
    const Shader& shader = samplerShader();
    for (const std::vector<Vertex>& vertices : {std::vector<Vertex>{}, triangleVertices()}) {
        const Mesh mesh(vertices, {}, {});
        EXPECT_EQ(bufferContent(GL_ARRAY_BUFFER, mesh.vertexBuffer).size(), vertices.size() * sizeof(Vertex));
        glBindVertexArray(mesh.vertexArray);
        EXPECT_TRUE(bufferContent(GL_ELEMENT_ARRAY_BUFFER, mesh.elementBuffer).empty());
        glBindVertexArray(0);
        EXPECT_EQ(primitivesDrawnBy([&] { mesh.draw(shader); }), 0u);
        // GL keeps an error until it is asked for, so this also catches one raised by the
        // construction or the reads above.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(MeshTest, CopyKeepsTheGlNamesAndStaysDrawableAfterTheOriginalIsGone) {
    const Shader& shader = samplerShader();
    // Held in an optional so that reset() can destroy the original in the middle of the test while
    // the copy lives on.
    std::optional<Mesh> original(std::in_place, triangleVertices(), std::vector<unsigned int>{0, 1, 2},
                                 texturesOfKinds({"texture_diffuse"}));
    const Mesh copy = *original;
    EXPECT_EQ(copy.vertexArray, original->vertexArray);
    EXPECT_EQ(copy.vertexBuffer, original->vertexBuffer);
    EXPECT_EQ(copy.elementBuffer, original->elementBuffer);
    EXPECT_EQ(copy.textures[0].glName, original->textures[0].glName);
    original.reset();
    // These return true only for a name whose object still exists, so a Mesh destructor that
    // deleted its GL objects would fail here. Copies share the names, and such a delete would take
    // them from every copy.
    EXPECT_TRUE(glIsVertexArray(copy.vertexArray));
    EXPECT_TRUE(glIsBuffer(copy.vertexBuffer));
    EXPECT_TRUE(glIsBuffer(copy.elementBuffer));
    EXPECT_EQ(primitivesDrawnBy([&] { copy.draw(shader); }), 1u);
    EXPECT_EQ(textureOnUnit(0), copy.textures[0].glName);
}
