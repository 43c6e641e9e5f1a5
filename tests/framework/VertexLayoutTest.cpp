// VertexLayoutTest.cpp
// setUpVertexLayout on a real GL 3.3 core context: what the vertex array
// records for each layout, read back from GL.
#include <glad/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "GlContext.h"
#include "VertexLayout.h"

namespace {

// Applies each vertex layout to a fresh vertex array and compares what GL recorded with the
// layout. The table of cases feeds a parameterised suite, which runs the same body once for each
// case. The body goes through all the attribute locations the context offers: one the layout
// describes must match it, and any other must be disabled.
struct LayoutCase {
    const char* name;
    VertexLayout layout;
};

// GoogleTest finds this through the namespace of LayoutCase, so the two must stay together.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// A layout is its stride in bytes, then location, float count and byte offset for each attribute.
// In the first, three floats fill bytes 0 to 11, so the next two start at 12 and the stride is 20.
const LayoutCase layoutCases[] = {
    {"PositionAndTextureCoordinate", {20, {{0, 3, 0}, {1, 2, 12}}}},
    {"FourteenFloatRecord", {56, {{0, 3, 0}, {1, 3, 12}, {2, 2, 24}, {3, 3, 32}, {4, 3, 44}}}},
    {"LocationsOutOfOrderWithAGap", {24, {{5, 4, 8}, {2, 1, 0}}}},
};

class VertexLayoutTest : public GlContextTest, public testing::WithParamInterface<LayoutCase> {};

}  // namespace

TEST_P(VertexLayoutTest, VertexArrayRecordsEachAttributeOnTheBoundBufferAndNoOther) {
    const VertexLayout& layout = GetParam().layout;
    GLuint vertexArray = 0, buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    // Both binds must come before the layout call, since GL stores the attributes in the bound
    // vertex array together with the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, 4 * static_cast<GLsizeiptr>(layout.stride), nullptr, GL_STATIC_DRAW);

    setUpVertexLayout(layout);

    GLint locations = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &locations);
    for (GLuint location = 0; location < static_cast<GLuint>(locations); ++location) {
        SCOPED_TRACE("location " + std::to_string(location));
        auto attribute = [&](GLenum parameter) {
            GLint value = -1;
            glGetVertexAttribiv(location, parameter, &value);
            return value;
        };
        // The search goes by location, since the order of the list need not follow it.
        const auto described = std::find_if(layout.attributes.begin(), layout.attributes.end(),
                                             [&](const VertexAttribute& a) { return a.location == location; });
        if (described == layout.attributes.end()) {
            EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_FALSE);
            continue;
        }
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_TRUE);
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_SIZE), described->components);
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_TYPE), GL_FLOAT);
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_NORMALIZED), GL_FALSE);
        EXPECT_EQ(attribute(GL_VERTEX_ATTRIB_ARRAY_STRIDE), static_cast<GLint>(layout.stride));
        EXPECT_EQ(static_cast<GLuint>(attribute(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING)), buffer);
        // With a buffer bound, GL's attribute pointer is really a byte offset, hence the cast to
        // an integer.
        void* offset = nullptr;
        glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(offset), described->offset);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &buffer);
}

// The case name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Layouts, VertexLayoutTest, testing::ValuesIn(layoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });
