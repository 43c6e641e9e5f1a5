// ShaderWatchTest.cpp
// The watch over a scripted stamp source, and the rebuild it drives on a real
// GL context with real files.
#include <glad/gl.h>
#include <gtest/gtest.h>

#include <map>

#include "GlContext.h"
#include "Paths.h"
#include "ShaderReload.h"
#include "ShaderWatch.h"

namespace {

// Stamps as a test sets them, counting every look.
struct ScriptedStamps {
    std::map<std::string, std::string> stamps;
    int looks = 0;
    StampOf source() {
        return [this](const std::string& path) {
            ++looks;
            return stamps[path];
        };
    }
};

using Files = std::vector<std::string>;

}  // namespace

TEST(ShaderWatch, LooksAFewTimesASecondAndNamesEachChangedFileOnce) {
    ScriptedStamps files{{{"a.vs", "1"}, {"a.fs", "1"}}};
    ShaderWatch watch({"a.vs", "a.fs", "a.vs", "a.fs"}, files.source());
    EXPECT_EQ(watch.files(), (Files{"a.vs", "a.fs"}));
    EXPECT_EQ(files.looks, 2);

    EXPECT_EQ(watch.changedFiles(10.0), Files{});  // the first frame looks
    EXPECT_EQ(files.looks, 4);
    files.stamps["a.fs"] = "2";
    // Frames within the interval do not look at the files at all.
    for (double now : {10.05, 10.1, 10.2, 10.249}) EXPECT_EQ(watch.changedFiles(now), Files{}) << now;
    EXPECT_EQ(files.looks, 4);
    EXPECT_EQ(watch.changedFiles(10.25), Files{"a.fs"});
    EXPECT_EQ(watch.changedFiles(10.6), Files{});  // seen once

    // A file removed, then back: each is a change.
    files.stamps["a.vs"] = "";
    EXPECT_EQ(watch.changedFiles(11.0), Files{"a.vs"});
    files.stamps["a.vs"] = "3";
    files.stamps["a.fs"] = "3";
    EXPECT_EQ(watch.changedFiles(12.0), (Files{"a.vs", "a.fs"}));

    // A clock that went back (a scripted run starting again) looks at once.
    files.stamps["a.fs"] = "4";
    EXPECT_EQ(watch.changedFiles(1.0), Files{"a.fs"});
}

TEST(ShaderWatch, FileStampChangesWhenAFileIsSavedAndIsEmptyWithoutOne) {
    const std::string file = scratchDir("shader-stamp") + "/a.fs";
    EXPECT_EQ(fileStamp(file), "");
    saveBytes(file, "one");
    const std::string first = fileStamp(file);
    EXPECT_NE(first, "");
    EXPECT_EQ(fileStamp(file), first);
    saveBytes(file, "two, longer");
    EXPECT_NE(fileStamp(file), first);
}

class ShaderReloadTest : public GlContextTest {};

TEST_F(ShaderReloadTest, RebuildsOnlyTheProgramsOfAChangedFile) {
    const std::string dir = scratchDir("shader-reload");
    const std::string vertex = writeBytes(dir + "/a.vs", "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n");
    const std::string fragment = "#version 330 core\nout vec4 colour;\nvoid main() { colour = vec4(1.0); }\n";
    const std::string first = writeBytes(dir + "/first.fs", fragment);
    const std::string second = writeBytes(dir + "/second.fs", fragment);
    Shader firstShader(vertex.c_str(), first.c_str());
    Shader secondShader(vertex.c_str(), second.c_str());
    const unsigned int firstId = firstShader.id;
    const unsigned int secondId = secondShader.id;
    ScriptedStamps files;
    ShaderReload reload({{&firstShader, vertex, first}, {&secondShader, vertex, second}}, files.source());
    EXPECT_EQ(reload.files(), (Files{vertex, first, second}));

    EXPECT_FALSE(reload.rebuildChanged(0.0));
    files.stamps[second] = "saved";
    EXPECT_TRUE(reload.rebuildChanged(1.0));
    EXPECT_EQ(firstShader.id, firstId);
    EXPECT_NE(secondShader.id, secondId);

    // A change that does not link rebuilds nothing that runs.
    const unsigned int secondRebuilt = secondShader.id;
    writeBytes(first, "#version 330 core\nvoid main() { not glsl }\n");
    files.stamps[first] = "broken";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(reload.rebuildChanged(2.0));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT"),
              std::string::npos);
    EXPECT_EQ(firstShader.id, firstId);
    EXPECT_EQ(secondShader.id, secondRebuilt);
}
