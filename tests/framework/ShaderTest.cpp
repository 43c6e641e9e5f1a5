// ShaderTest.cpp
// Shader on a real GL 3.3 core context, with standard output captured.
#include <glad/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>
#include <glm/glm.hpp>

#include "Paths.h"
#include "GlContext.h"
#include "Shader.h"
#include "NonRegularFiles.h"
#include "Occurrences.h"

namespace {

// Builds shader programs from files written to a scratch directory, then checks the text sent to
// standard output and the state GL holds afterwards. The fixture writes the sources and captures
// the output of one construction, and a helper turns that output into heading positions, so that
// order is tested by comparing offsets. Tests that need the Shader after it is built capture
// output themselves. GoogleTest allows one capture of standard output at a time, so each is ended
// before the next begins.
const std::string separator = "\n -- --------------------------------------------------- -- \n";

const char* validVertex = R"(#version 330 core
layout (location = 0) in vec3 aPos;
uniform mat4 model;
void main() { gl_Position = model * vec4(aPos, 1.0); }
)";
// tint is used in main because GL may drop an unused uniform and give it location -1, and later
// tests look it up by name.
const char* validFragment = R"(#version 330 core
out vec4 FragColor;
uniform vec3 tint;
void main() { FragColor = vec4(tint, 1.0); }
)";
// The version line is valid and the body is a syntax error in either stage, so the same text
// serves as a broken vertex or fragment shader.
const char* brokenSource = "#version 330 core\nvoid main() { this is not glsl }\n";

class ShaderTest : public GlContextTest {
protected:
    std::string dir = scratchDir("shader");

    // The stream is a temporary that is destroyed at the end of its statement, so the file is
    // closed before a Shader reads it. Binary mode keeps CR and CR LF as given. Writing a name
    // again replaces the old content, which the table-driven tests and the rebuild test rely on.
    std::string write(const std::string& name, const std::string& content) {
        const std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Builds a Shader and returns what it wrote to standard output.
    std::string build(const std::string& vertexPath, const std::string& fragmentPath, unsigned int* id = nullptr) {
        testing::internal::CaptureStdout();
        const Shader shader(vertexPath.c_str(), fragmentPath.c_str());
        // The Shader is gone once build returns, yet the caller goes on asking GL about this id,
        // so the program has to outlive the object.
        if (id != nullptr) *id = shader.id;
        return testing::internal::GetCapturedStdout();
    }
};

// Positions of the three report headings in the text, npos where absent.
struct ReportOrder {
    size_t vertex, fragment, program;
};
// An absent heading gives npos, the largest size_t, which would pass as "later" in a less-than
// check. Tests therefore rule out npos before they compare positions.
ReportOrder reportOrder(const std::string& text) {
    return {text.find("ERROR::SHADER_COMPILATION_ERROR of type: VERTEX\n"),
            text.find("ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\n"),
            text.find("ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM\n")};
}

}  // namespace

TEST_F(ShaderTest, ValidPairLinksSilentlyAndMarksItsStagesForDeletion) {
    unsigned int id = 0;
    EXPECT_EQ(build(write("a.vs", validVertex), write("a.fs", validFragment), &id), "");
    int linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    GLuint stages[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(id, 2, &count, stages);
    ASSERT_EQ(count, 2);
    // A stage marked for deletion stays alive while it is attached to a program, which is why it
    // can still be queried here.
    for (GLuint stage : stages) {
        int deleted = 0;
        glGetShaderiv(stage, GL_DELETE_STATUS, &deleted);
        EXPECT_EQ(deleted, GL_TRUE);
    }
}

// Missing, and in place of a file what is no regular file or too large a
// one: each is the same failed read, which never blocks or grows memory.
TEST_F(ShaderTest, UnreadableFilesGiveOneLineAndEmptySources) {
    const std::string vertex = write("v.vs", validVertex);
    const std::string fragment = write("f.fs", validFragment);
    std::vector<std::string> unreadableFiles = nonRegularFiles(dir);
    unreadableFiles.push_back(dir + "/missing.glsl");
    // The file is over the limit by the length of validFragment plus two. It starts with a working
    // shader and the rest is a line comment, so a read that merely stopped at the limit would
    // compile, and the missing fragment report would fail the test.
    unreadableFiles.push_back(write("oversized.fs", std::string(validFragment) + "//" +
                                                        std::string(maxShaderFileBytes, 'x')));
    for (const std::string& unreadable : unreadableFiles) {
        // The other file of a pair is valid, so the unreadable one alone causes the failure. The
        // third pair has two unreadable files and still expects a single message.
        for (const auto& [v, f] : {std::pair{unreadable, fragment}, std::pair{vertex, unreadable},
                                   std::pair{unreadable, unreadable}}) {
            const std::string out = build(v, f);
            // rfind with position 0 can match only at the start, so this checks what the output
            // begins with.
            EXPECT_EQ(out.rfind("ERROR::SHADER::FILE_NOT_SUCCESFULLY_READ\n", 0), 0u) << unreadable << "\n" << out;
            EXPECT_EQ(occurrences(out, "FILE_NOT_SUCCESFULLY_READ"), 1) << out;
            // Neither source is used, so both empty stages fail and the link fails after them.
            const ReportOrder order = reportOrder(out);
            ASSERT_NE(order.vertex, std::string::npos) << out;
            ASSERT_NE(order.fragment, std::string::npos) << out;
            ASSERT_NE(order.program, std::string::npos) << out;
            EXPECT_LT(order.vertex, order.fragment);
            EXPECT_LT(order.fragment, order.program);
        }
    }
}

TEST_F(ShaderTest, SourceOfTheLargestSizeIsRead) {
    const std::string padded = std::string(validFragment) + "//";
    // The sizes add up to exactly maxShaderFileBytes, the last size accepted. The padding lies
    // inside the line comment, so it does not affect compilation.
    const std::string fragment = write("f.fs", padded + std::string(maxShaderFileBytes - padded.size(), 'x'));
    EXPECT_EQ(build(write("v.vs", validVertex), fragment), "");
}

TEST_F(ShaderTest, ReportsComeInStageOrderEachWithTheSeparator) {
    struct Case {
        const char* vertex;
        const char* fragment;
        bool vertexReport, fragmentReport;
    } cases[] = {
        {brokenSource, brokenSource, true, true},
        {brokenSource, validFragment, true, false},
        {validVertex, brokenSource, false, true},
        {"", validFragment, true, false},  // an empty file opens normally: no file message
        {"\x01\x02\xff\xfe garbage \x7f", validFragment, true, false},
    };
    for (const Case& c : cases) {
        const std::string out = build(write("c.vs", c.vertex), write("c.fs", c.fragment));
        SCOPED_TRACE(out);
        EXPECT_EQ(out.find("FILE_NOT_SUCCESFULLY_READ"), std::string::npos);
        const ReportOrder order = reportOrder(out);
        EXPECT_EQ(order.vertex != std::string::npos, c.vertexReport);
        EXPECT_EQ(order.fragment != std::string::npos, c.fragmentReport);
        // Each case has at least one stage that fails to compile, so the link report is expected
        // every time.
        ASSERT_NE(order.program, std::string::npos);
        if (c.vertexReport) {
            // Position 0 also places the vertex report ahead of the fragment report when both
            // stages fail.
            EXPECT_EQ(order.vertex, 0u);
        }
        if (c.fragmentReport) {
            EXPECT_LT(order.fragment, order.program);
        }
        // The 1 is the link report. Two broken stages give 1 + 1 + 1 = 3 separators, one broken
        // stage gives 2.
        const int reports = 1 + (c.vertexReport ? 1 : 0) + (c.fragmentReport ? 1 : 0);
        EXPECT_EQ(occurrences(out, separator), reports);
        EXPECT_EQ(out.substr(out.size() - separator.size()), separator);
    }
}

// The version line as GLSL also allows it: after comments and blank lines,
// without "core", with blanks after the '#' or a comment after it, with CR LF
// or CR line ends. The web build rewrites each; here each compiles as it is,
// and a compile error names the line of the file.
TEST_F(ShaderTest, VersionLineWrittenAnyWayGlslAllowsCompilesAndKeepsLineNumbers) {
    struct Case {
        std::vector<std::string> header;  // the lines up to and including the version line
        const char* lineEnd;
    } cases[] = {
        {{"// first", "", "#version 330 core"}, "\n"},
        {{"/* a comment", "   over two lines */ #version 330 core"}, "\n"},
        {{"#version 330"}, "\n"},
        {{" #  version\t330 core // desktop GL 3.3"}, "\n"},
        {{"// first", "#version 330"}, "\r\n"},
        {{"// first", "#version 330 core"}, "\r"},
    };
    // Puts one declaration line and then main after the header, all with the case's line end, so
    // the statement is always on line header.size() + 2.
    const auto source = [](const Case& c, const char* statement) {
        std::string text;
        for (const std::string& line : c.header) text += line + c.lineEnd;
        return text + "out vec4 FragColor;" + c.lineEnd + "void main() { FragColor = " + statement + "; }" + c.lineEnd;
    };
    const std::string vertex = write("plain.vs", validVertex);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header.back());
        // The header is first shown to compile with a valid statement, so the error below can come
        // only from the undeclared name.
        EXPECT_EQ(build(vertex, write("variant.fs", source(c, "vec4(1.0)"))), "");
        const std::string out = build(vertex, write("broken.fs", source(c, "undeclaredName")));
        const std::string brokenLine = "0:" + std::to_string(c.header.size() + 2) + "(";
        EXPECT_NE(out.find(brokenLine), std::string::npos) << out;
    }
}

TEST_F(ShaderTest, LongInfoLogIsCutAt1023Characters) {
    std::string source = "#version 330 core\nvoid main() {\n";
    // Each undeclared name is an error of its own, which makes the log far longer than the limit.
    for (int i = 0; i < 200; ++i) source += "  undeclaredName" + std::to_string(i) + " = 1.0;\n";
    source += "}\n";
    const std::string out = build(write("long.vs", source), write("long.fs", validFragment));
    const std::string heading = "ERROR::SHADER_COMPILATION_ERROR of type: VERTEX\n";
    ASSERT_EQ(out.rfind(heading, 0), 0u);
    const size_t logEnd = out.find(separator);
    ASSERT_NE(logEnd, std::string::npos);
    // The separator begins with its own newline, so the distance from the end of the heading
    // covers the log text alone.
    EXPECT_EQ(logEnd - heading.size(), 1023u);
}

TEST_F(ShaderTest, MissingMatrixIsReportedOnlyWhenThePauseIsOn) {
    // The lambda is called at once, so the capture can enclose the constructor while shader itself
    // stays const.
    const Shader shader = [&] {
        testing::internal::CaptureStdout();
        Shader s(write("m2.vs", validVertex).c_str(), write("m2.fs", validFragment).c_str());
        testing::internal::GetCapturedStdout();
        return s;
    }();
    // The setters act on the current program; with none in use, GL would raise an error and the
    // check below would fail.
    shader.use();
    ASSERT_NE(std::freopen(nullDevice().c_str(), "r", stdin), nullptr);  // the pause returns at end of input

    for (bool pause : {true, false}) {
        // The flag is static and so shared by every Shader. It is set back to false at the end, so
        // that later tests in the process do not pause.
        Shader::pauseOnMissingMatrix = pause;
        testing::internal::CaptureStdout();
        shader.setMat4("model", glm::mat4(1.0f));       // declared: silent in both programs
        shader.setMat4("projection", glm::mat4(1.0f));  // not declared
        // The second call shows that a missing matrix is reported on each call, not once for each
        // name.
        shader.setMat4("projection", glm::mat4(1.0f));
        shader.setVec3("nothing", 1.0f, 2.0f, 3.0f);   // other setters never report
        shader.setInt("nothing", 1);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, pause ? "not find setMatrix4fv\nnot find setMatrix4fv\n" : "");
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));  // location -1 is ignored by GL
    }
    Shader::pauseOnMissingMatrix = false;
}

TEST_F(ShaderTest, SettersUploadIntoTheCurrentProgram) {
    testing::internal::CaptureStdout();
    const Shader first(write("p1.vs", validVertex).c_str(), write("p1.fs", validFragment).c_str());
    const Shader second(write("p2.vs", validVertex).c_str(), write("p2.fs", validFragment).c_str());
    testing::internal::GetCapturedStdout();

    first.use();
    first.setVec3("tint", 0.25f, 0.5f, 0.75f);
    second.use();
    second.setVec3("tint", glm::vec3(1.0f, 0.0f, 0.5f));

    float tint[3] = {};
    // The query names its program, so first can be read while second is current. Uniform values
    // belong to a program, so the second upload must leave these alone. All the values are exact
    // in binary, which allows EXPECT_EQ on floats.
    glGetUniformfv(first.id, glGetUniformLocation(first.id, "tint"), tint);
    EXPECT_EQ(tint[0], 0.25f);
    EXPECT_EQ(tint[2], 0.75f);
    glGetUniformfv(second.id, glGetUniformLocation(second.id, "tint"), tint);
    EXPECT_EQ(tint[0], 1.0f);
    EXPECT_EQ(tint[1], 0.0f);
}

TEST_F(ShaderTest, RebuildTakesTheNewProgramOnlyWhenItLinks) {
    const std::string vertex = write("r.vs", validVertex);
    const std::string fragment = write("r.fs", validFragment);
    Shader shader(vertex.c_str(), fragment.c_str());
    const unsigned int first = shader.id;

    // Broken: the start-up reports, and the program that linked stays in use.
    write("r.fs", brokenSource);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(shader.rebuild(vertex.c_str(), fragment.c_str()));
    const std::string reports = testing::internal::GetCapturedStdout();
    const ReportOrder order = reportOrder(reports);
    EXPECT_EQ(order.vertex, std::string::npos);
    EXPECT_EQ(order.fragment, 0u) << reports;
    EXPECT_NE(order.program, std::string::npos) << reports;
    EXPECT_EQ(shader.id, first);
    EXPECT_EQ(glIsProgram(first), GL_TRUE);

    // Fixed: a new linked program in the same object, the old one deleted, no message.
    write("r.fs", "#version 330 core\nout vec4 FragColor;\nuniform vec3 shade;\n"
                  "void main() { FragColor = vec4(shade, 1.0); }\n");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(shader.rebuild(vertex.c_str(), fragment.c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // GL may hand out a deleted name again, so the ids are sure to differ only if the new program
    // is created before the old one is deleted.
    EXPECT_NE(shader.id, first);
    // This test never calls use(), because GL keeps a deleted program for as long as it is
    // current.
    EXPECT_EQ(glIsProgram(first), GL_FALSE);
    // The new source renames the uniform, so the lookups prove that the program was built from the
    // edited file.
    EXPECT_EQ(glGetUniformLocation(shader.id, "tint"), -1);
    EXPECT_NE(glGetUniformLocation(shader.id, "shade"), -1);
}
