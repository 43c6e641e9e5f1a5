// BadInputMatrixTest.cpp
// Every file the programs read, in turn missing, empty, truncated, replaced by
// garbage, and replaced by what is no regular file (a named pipe with no
// writer, a directory, an endless device); a model file or material library
// also grown sparse to gigabytes, and a model file replaced by one polygon of
// 128,000 vertices: the real binaries report exactly what they should and nothing
// else, do not crash, keep drawing, and still end with Esc and exit code 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <sys/stat.h>

#include "AppRun.h"
#include "CatScene.h"
#include "CrateScene.h"
#include "Paths.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Missing, Empty, Truncated, Garbage, Pipe, Directory, Endless, TextureFirst, IndentedFirst, Sparse, HugeFace };
const char* damageName(Damage d) {
    switch (d) {
    case Damage::Missing: return "Missing";
    case Damage::Empty: return "Empty";
    case Damage::Truncated: return "Truncated";
    case Damage::Garbage: return "Garbage";
    case Damage::Pipe: return "Pipe";
    case Damage::Directory: return "Directory";
    case Damage::Endless: return "Endless";
    case Damage::TextureFirst: return "TextureFirst";
    case Damage::IndentedFirst: return "IndentedFirst";
    case Damage::Sparse: return "Sparse";
    case Damage::HugeFace: return "HugeFace";
    }
    return "";
}
constexpr Damage allDamage[] = {Damage::Missing, Damage::Empty,     Damage::Truncated, Damage::Garbage,
                                Damage::Pipe,    Damage::Directory, Damage::Endless};
// Damage that leaves nothing readable in the file's place: each is reported
// exactly as a missing file is.
constexpr Damage unreadable[] = {Damage::Missing, Damage::Pipe, Damage::Directory, Damage::Endless};

// Material library edits on which Debian's assimp 5.2.5 crashes: the file's
// texture statement moved before its "newmtl", and its first "newmtl" made
// the indented first line.
const std::string textureStatement = "map_Kd ";
std::string textureFirst(const std::string& mtl) {
    const size_t at = mtl.find("\n" + textureStatement) + 1;
    const std::string line = mtl.substr(at, mtl.find('\n', at) - at);
    return line + "\n" + mtl.substr(0, at) + mtl.substr(at + line.size());
}
std::string indentedFirst(const std::string& mtl) {
    return " " + mtl.substr(mtl.find("newmtl "));
}

// Sizes of the sparse files: a model file of 4 GiB, a material library of 64 GiB.
constexpr unsigned long long sparseModelBytes = 4ULL << 30, sparseLibraryBytes = 64ULL << 30;
bool isMaterialLibrary(const fs::path& file) { return file.extension() == ".mtl"; }

// An OBJ of one face over a circle of 128,000 vertices, which assimp would
// triangulate for nearly a minute.
constexpr int hugeFaceVertices = 128000;
std::string hugeFace() {
    std::string obj;
    for (int i = 0; i < hugeFaceVertices; ++i) {
        const double angle = 6.283185307179586 * i / hugeFaceVertices;
        obj += "v " + std::to_string(std::cos(angle)) + " " + std::to_string(std::sin(angle)) + " 0\n";
    }
    obj += "f";
    for (int i = 1; i <= hugeFaceVertices; ++i) obj += " " + std::to_string(i);
    return obj + "\n";
}

void damage(const fs::path& file, Damage how) {
    switch (how) {
    case Damage::Missing: fs::remove(file); break;
    case Damage::Empty: fs::resize_file(file, 0); break;
    case Damage::Truncated: fs::resize_file(file, fs::file_size(file) / 2); break;
    case Damage::Garbage: {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 3000; ++i) out.put(static_cast<char>((i * 7919 + 13) % 256));
        break;
    }
    case Damage::Pipe:
        fs::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << file;
        break;
    case Damage::Directory:
        fs::remove(file);
        fs::create_directory(file);
        break;
    case Damage::Endless:
        fs::remove(file);
        fs::create_symlink("/dev/zero", file);
        break;
    case Damage::Sparse:
        fs::resize_file(file, isMaterialLibrary(file) ? sparseLibraryBytes : sparseModelBytes);
        break;
    case Damage::HugeFace: writeBytes(file.string(), hugeFace()); break;
    case Damage::TextureFirst:
    case Damage::IndentedFirst: {
        const std::string mtl = readBytes(file);
        writeBytes(file.string(), how == Damage::TextureFirst ? textureFirst(mtl) : indentedFirst(mtl));
        break;
    }
    }
}

// The output with each shader report folded into "[VERTEX report]" and the like,
// each import failure into "[import error]", and a run of per-frame missing
// matrix reports into one "[matrix reports]": what is left must match exactly.
std::string folded(const std::string& out) {
    static const std::string compileHeading = "ERROR::SHADER_COMPILATION_ERROR of type: ";
    static const std::string linkHeading = "ERROR::PROGRAM_LINKING_ERROR of type: ";
    static const std::string separator = "\n -- --------------------------------------------------- -- \n";
    static const std::string importHeading = "ERROR::ASSIMP:: ";
    static const std::string matrixReport = "not find setMatrix4fv\n";
    const auto startsAt = [&](size_t at, const std::string& text) { return out.compare(at, text.size(), text) == 0; };

    std::string result;
    size_t at = 0;
    while (at < out.size()) {
        if (startsAt(at, compileHeading) || startsAt(at, linkHeading)) {
            const size_t tagStart = at + (startsAt(at, compileHeading) ? compileHeading.size() : linkHeading.size());
            const size_t tagEnd = out.find('\n', tagStart);
            const size_t reportEnd = out.find(separator, tagEnd);
            if (tagEnd == std::string::npos || reportEnd == std::string::npos) return result + out.substr(at);
            result += "[" + out.substr(tagStart, tagEnd - tagStart) + " report]\n";
            at = reportEnd + separator.size();
        } else if (startsAt(at, importHeading)) {
            const size_t lineEnd = out.find('\n', at);
            result += "[import error]\n";
            at = lineEnd == std::string::npos ? out.size() : lineEnd + 1;
        } else if (startsAt(at, matrixReport)) {
            while (startsAt(at, matrixReport)) at += matrixReport.size();
            result += "[matrix reports]\n";
        } else {
            result += out[at++];
        }
    }
    return result;
}

struct BadInputCase {
    const char* program;
    std::string file;  // relative to the tree's root
    Damage damage;
    std::vector<std::string> expected;  // the folded output, or one of these where the importer may go either way
};

bool isShader(const BadInputCase& c) { return c.file.rfind("include/shader/", 0) == 0; }

// Standard error without the checked build's GL error lines. A program that
// failed to link makes every glUseProgram and uniform call on it an invalid
// operation, which the programs never query; those lines are expected then.
std::string withoutGlErrors(const std::string& errors) {
    std::string kept;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("GLAD: ERROR 1282 in ", 0) != 0) kept += line + "\n";
    }
    return kept;
}

void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.program << " " << c.file << " " << damageName(c.damage); }

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

const std::string fileMessage = "ERROR::SHADER::FILE_NOT_SUCCESFULLY_READ\n";
const std::string allReports = "[VERTEX report]\n[FRAGMENT report]\n[PROGRAM report]\n";
const std::string textureMessage = "Failed to load texture\n";

// A path a scene reads relative to its program's folder, as a path under the tree's root.
std::string inTree(const std::string& fromProgram) { return fromProgram.substr(std::string("../").size()); }

// catwalk's model files under the tree's root, with how often the scene
// imports each (the leg files twice), in the order of their first import.
std::vector<std::pair<std::string, int>> importsPerFile() {
    std::vector<std::pair<std::string, int>> counted;
    for (const std::string& path : catSceneModelPaths()) {
        const std::string file = inTree(path);
        const auto seen = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == file; });
        if (seen == counted.end()) counted.push_back({file, 1});
        else ++seen->second;
    }
    return counted;
}

std::vector<BadInputCase> cases() {
    std::vector<BadInputCase> all;
    const auto add = [&](const char* program, const std::string& file, Damage d, std::string expected,
                         std::string alternative = "") {
        all.push_back({program, file, d, {expected}});
        if (!alternative.empty()) all.back().expected.push_back(alternative);
    };

    // boxview's shaders: an unreadable or broken stage leaves an unlinked
    // program, so every matrix upload of every frame is reported.
    for (const std::string& shader : {inTree(crateVertexShaderPath), inTree(crateFragmentShaderPath)}) {
        const std::string stage = std::string(shader).find(".vs") != std::string::npos ? "[VERTEX report]\n" : "[FRAGMENT report]\n";
        for (Damage d : unreadable) add("boxview", shader, d, fileMessage + allReports + "[matrix reports]\n");
        for (Damage d : {Damage::Empty, Damage::Truncated, Damage::Garbage}) {
            add("boxview", shader, d, stage + "[PROGRAM report]\n[matrix reports]\n");
        }
    }
    // boxview's images: the same line for any image that does not decode.
    for (const char* image : {crateImageFile, faceImageFile}) {
        for (Damage d : allDamage) add("boxview", std::string("boxview/") + image, d, textureMessage);
    }

    // catwalk's shaders: both programs are built from the same pair.
    for (const std::string& shader : {inTree(catVertexShaderPath), inTree(catFragmentShaderPath)}) {
        const std::string stage = shader.find(".vs") != std::string::npos ? "[VERTEX report]\n" : "[FRAGMENT report]\n";
        for (Damage d : unreadable) add("catwalk", shader, d, repeated(fileMessage + allReports, 2));
        for (Damage d : {Damage::Empty, Damage::Truncated, Damage::Garbage}) {
            add("catwalk", shader, d, repeated(stage + "[PROGRAM report]\n", 2));
        }
    }
    // catwalk's model files: one import error per import (the leg files are
    // imported twice). A file cut short fails to import when the cut falls in
    // a number, and imports what it holds otherwise; bytes that are no OBJ
    // statements import as nothing, silently. The same goes for a material
    // library, whose failure fails its model's import.
    for (const auto& [model, imports] : importsPerFile()) {
        for (Damage d : unreadable) add("catwalk", model, d, repeated("[import error]\n", imports));
        add("catwalk", model, Damage::Empty, repeated("[import error]\n", imports));
        add("catwalk", model, Damage::Truncated, "", repeated("[import error]\n", imports));
        add("catwalk", model, Damage::Garbage, "");
    }
    // Without its material library (beside the model, under the same name) a
    // model keeps a default material and no texture.
    for (const auto& [model, imports] : importsPerFile()) {
        const std::string material = model.substr(0, model.size() - 3) + "mtl";
        for (Damage d : unreadable) add("catwalk", material, d, "");
        add("catwalk", material, Damage::Empty, "");
        add("catwalk", material, Damage::Truncated, "", repeated("[import error]\n", imports));
        add("catwalk", material, Damage::Garbage, "");
    }
    // A material library that would crash assimp is refused, once per import,
    // saying which line; the part is drawn without its texture.
    for (const auto& [model, imports] : importsPerFile()) {
        const std::string material = model.substr(0, model.size() - 3) + "mtl";
        const std::string refused = "ERROR::MATERIAL::FILE_REFUSED ../" + material + ": line ";
        const std::string why = " sets a texture (\"map_Kd\") before any \"newmtl\"";
        const std::string crashes = ", on which assimp's material reader crashes\n";
        const std::string indented = indentedFirst(readBytes(fs::path(sourceDir()) / material));
        const std::string indentedLine = std::to_string(1 + std::count(indented.begin(), indented.begin() + indented.find(textureStatement), '\n'));
        add("catwalk", material, Damage::TextureFirst, repeated(refused + "1" + why + crashes, imports));
        add("catwalk", material, Damage::IndentedFirst,
            repeated(refused + indentedLine + why + " (an indented first line is skipped)" + crashes, imports));
    }
    // Files that would keep the window unanswering for many seconds are
    // refused at once, once per import, saying why; a model file refused
    // leaves the part empty (one too large fails assimp's import too), a
    // refused library leaves the part without its texture.
    for (const auto& [model, imports] : importsPerFile()) {
        const std::string refused = "ERROR::MODEL::FILE_REFUSED ../" + model + ": ";
        const std::string tooLarge = "it holds " + std::to_string(sparseModelBytes) +
                                     " bytes, more than the 67108864 that a model file may hold\n";
        const std::string slow = "it holds a face of " + std::to_string(hugeFaceVertices) +
                                 " vertices, more than the 4096 that assimp triangulates in reasonable time\n";
        add("catwalk", model, Damage::Sparse, repeated(refused + tooLarge + "[import error]\n", imports));
        add("catwalk", model, Damage::HugeFace, repeated(refused + slow, imports));
        const std::string material = model.substr(0, model.size() - 3) + "mtl";
        add("catwalk", material, Damage::Sparse,
            repeated("ERROR::MATERIAL::FILE_REFUSED ../" + material + ": it holds " + std::to_string(sparseLibraryBytes) +
                         " bytes, more than the 16777216 that a material library may hold\n",
                     imports));
    }
    // Images: each part model's fur image (named after the model) is loaded
    // and reported once per import.
    for (const auto& [model, imports] : importsPerFile()) {
        const std::string image = model.substr(0, model.size() - 3) + "png";
        const std::string message = "Texture failed to load at path: " + image.substr(image.rfind('/') + 1) + "\n";
        for (Damage d : allDamage) add("catwalk", image, d, repeated(message, imports));
    }
    return all;
}

class BadInput : public ::testing::TestWithParam<BadInputCase> {};

}  // namespace

TEST_P(BadInput, IsReportedExactlyAndTheProgramCarriesOn) {
    const BadInputCase& c = GetParam();
    const fs::path root = scratchProgramTree("bad-input");
    ASSERT_NO_FATAL_FAILURE(damage(root / c.file, c.damage));

    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, programBinary(c.program), (root / c.program).string());
    ASSERT_TRUE(app.waitForWindow());
    const Image picture = app.waitForStillPicture(60.0);
    ASSERT_FALSE(picture.empty());
    // Still drawing: the clear colour is in the corner, whatever else is missing.
    EXPECT_LE(colourDistance(picture.at(0, 0), clearColourBytes()), 3);
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);
    const std::string out = folded(app.output());
    EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), out), c.expected.end())
        << "folded output:\n" << out.substr(0, 1000);
    const std::string errors = isShader(c) ? withoutGlErrors(app.errorOutput()) : app.errorOutput();
    EXPECT_EQ(errors.substr(0, 1000), "");
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BadInput, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name = std::string(info.param.program) + "_" + info.param.file + "_" + damageName(info.param.damage);
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});
