// ModelMaterialTest.cpp
// Model files of our own imported for real through assimp: the textures their
// materials name, the per-model image cache, and the image drawn through it all.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "Model.h"
#include "ModelFixtures.h"
#include "TextureImage.h"

namespace {

using ModelTest = ModelFilesTest;

}  // namespace

TEST_F(ModelTest, AnImageNamedByTwoMeshesIsLoadedOnceAndBoundToBoth) {
    write("shared.mtl", "newmtl a\nmap_Kd shared.png\nnewmtl b\nmap_Kd shared.png\n");
    writeSolidPng("shared.png", 10, 20, 30);
    const Imported imported = importModel(write("shared.obj", objWithMaterials("shared.mtl", {"a", "b"})));
    EXPECT_EQ(imported.output, "");
    ASSERT_EQ(imported.model.loadedTextures.size(), 1u);
    ASSERT_EQ(imported.model.meshes.size(), 2u);
    const Shader& shader = samplerShader();
    for (const Mesh& mesh : imported.model.meshes) {
        ASSERT_EQ(mesh.textures.size(), 1u);
        glBindTexture(GL_TEXTURE_2D, 0);
        mesh.draw(shader);
        EXPECT_EQ(textureOnUnit(0), imported.model.loadedTextures[0].glName);
        EXPECT_EQ(samplerValue("texture_diffuse1"), 0);
    }
}

// One file is one image whatever a material calls it: through "./", "..",
// its absolute path, a hard link or a symbolic link. Another file of the same
// bytes is another image.
TEST_F(ModelTest, OneImageUnderManySpellingsIsLoadedOnce) {
    const std::string image = writeSolidPng("x.png", 10, 20, 30);
    writeSolidPng("copy.png", 10, 20, 30);
    std::filesystem::create_directory(dir + "/sub");
    std::filesystem::create_hard_link(image, dir + "/hard.png");
    std::vector<std::string> spellings = {"x.png", "./x.png", "././x.png", "sub/../x.png", image, "hard.png"};
    std::error_code noLink;
    std::filesystem::create_symlink("x.png", dir + "/soft.png", noLink);
    if (noLink) {
        std::cout << "Without a symbolic link here: " << noLink.message() << "\n";
    } else {
        spellings.push_back("soft.png");
    }
    spellings.push_back("copy.png");
    std::string mtl;
    std::vector<std::string> materials;
    for (size_t i = 0; i < spellings.size(); ++i) {
        materials.push_back("m" + std::to_string(i));
        mtl += "newmtl " + materials.back() + "\nmap_Kd " + spellings[i] + "\n";
    }
    write("spelt.mtl", mtl);
    const Imported imported = importModel(write("spelt.obj", objWithMaterials("spelt.mtl", materials)));
    EXPECT_EQ(imported.output, "");
    ASSERT_EQ(imported.model.loadedTextures.size(), 2u);
    EXPECT_EQ(imported.model.loadedTextures[0].path, "x.png");
    EXPECT_EQ(imported.model.loadedTextures[1].path, "copy.png");
    ASSERT_EQ(imported.model.meshes.size(), spellings.size());
    for (size_t i = 0; i < spellings.size(); ++i) {
        SCOPED_TRACE(spellings[i]);
        ASSERT_EQ(imported.model.meshes[i].textures.size(), 1u);
        EXPECT_EQ(imported.model.meshes[i].textures[0].glName,
                  imported.model.loadedTextures[i + 1 == spellings.size() ? 1 : 0].glName);
    }
}

// A model's images spend the budget that all the program's textures share.
TEST_F(ModelTest, AModelsImagesSpendTheProgramsTextureBudget) {
    write("spend.mtl", "newmtl a\nmap_Kd spend.png\n");
    writeSolidPng("spend.png", 1, 2, 3);  // 2x2 RGB: 12 bytes
    const std::string obj = write("spend.obj", objWithMaterials("spend.mtl", {"a"}));
    TextureBudget& budget = programTextureBudget();
    const long long spentBefore = budget.spent;
    EXPECT_EQ(importModel(obj).output, "");
    EXPECT_EQ(budget.spent, spentBefore + 12);
    budget.spent = budget.bound - 11;
    const std::string output = importModel(obj).output;
    budget.spent = spentBefore + 12;
    EXPECT_EQ(output, "ERROR::TEXTURE::BUDGET_SPENT spend.png: its pixels take 12 bytes, more than the 11 left of the " +
                          std::to_string(maxTextureBytesInAll) +
                          " that all textures may take\nTexture failed to load at path: spend.png\n");
}

TEST_F(ModelTest, ACachedImageIsReusedWholeKindIncluded) {
    write("kinds.mtl", "newmtl a\nmap_Kd both.png\nnewmtl b\nmap_Ks both.png\n");
    writeSolidPng("both.png", 1, 1, 1);
    const Imported imported = importModel(write("kinds.obj", objWithMaterials("kinds.mtl", {"a", "b"})));
    ASSERT_EQ(imported.model.meshes.size(), 2u);
    const Mesh& second = imported.model.meshes[1];
    ASSERT_EQ(second.textures.size(), 1u);
    EXPECT_EQ(second.textures[0].kind, "texture_diffuse");
    EXPECT_EQ(second.textures[0].glName, imported.model.meshes[0].textures[0].glName);
    second.draw(samplerShader());
    EXPECT_EQ(samplerValue("texture_diffuse1"), 0);
    EXPECT_EQ(samplerValue("texture_specular1"), untouchedSampler);
}

TEST_F(ModelTest, MaterialTexturesComeInKindOrderWithTheirSamplers) {
    // Lines in the reverse of the kind order; a "norm" map is not one the loader takes.
    write("all.mtl", "newmtl a\nmap_Ka ambient.png\nmap_bump bump.png\nnorm normal.png\nmap_Ks specular.png\nmap_Kd diffuse.png\n");
    for (const char* image : {"ambient.png", "bump.png", "normal.png", "specular.png", "diffuse.png"}) {
        writeSolidPng(image, 1, 2, 3);
    }
    const Imported imported = importModel(write("all.obj", objWithMaterials("all.mtl", {"a"})));
    EXPECT_EQ(imported.output, "");
    ASSERT_EQ(imported.model.meshes.size(), 1u);
    const Mesh& mesh = imported.model.meshes[0];
    struct Expected {
        const char* kind;
        const char* path;
        const char* sampler;
    };
    constexpr Expected expected[] = {
        // kind              path            sampler set to the unit
        {"texture_diffuse", "diffuse.png", "texture_diffuse1"},
        {"texture_specular", "specular.png", "texture_specular1"},
        {"texture_normal", "bump.png", "texture_normal1"},
        {"texture_height", "ambient.png", "texture_height1"},
    };
    ASSERT_EQ(mesh.textures.size(), std::size(expected));
    mesh.draw(samplerShader());
    for (size_t unit = 0; unit < std::size(expected); ++unit) {
        SCOPED_TRACE(expected[unit].kind);
        EXPECT_EQ(mesh.textures[unit].kind, expected[unit].kind);
        EXPECT_EQ(mesh.textures[unit].path, expected[unit].path);
        EXPECT_EQ(samplerValue(expected[unit].sampler), static_cast<int>(unit));
        EXPECT_EQ(textureOnUnit(static_cast<int>(unit)), mesh.textures[unit].glName);
    }
    EXPECT_EQ(imported.model.loadedTextures.size(), 4u);
}

struct MaterialImageCase {
    const char* name;
    const char* mapPath;      // as the material names it
    const char* imageFile;    // file written beside the model, or null
    const char* content;      // "png" for a real image, else the bytes written
    bool loads;
};
void PrintTo(const MaterialImageCase& c, std::ostream* os) {
    *os << c.name;
}

class MaterialImageTest : public ModelFilesTest, public testing::WithParamInterface<MaterialImageCase> {};

// Two materials name the same image: one attempt, one message at most, and the
// name bound at every draw of both meshes whether or not the image loaded.
TEST_P(MaterialImageTest, OneAttemptPerPathAndTheNameBoundAtEveryDraw) {
    const MaterialImageCase& c = GetParam();
    if (c.imageFile != nullptr) {
        if (std::string(c.content) == "png") {
            writeSolidPng(c.imageFile, 50, 60, 70);
        } else {
            write(c.imageFile, c.content);
        }
    }
    write("images.mtl", std::string("newmtl a\nmap_Kd ") + c.mapPath + "\nnewmtl b\nmap_Ks " + c.mapPath + "\n");
    const Imported imported = importModel(write("images.obj", objWithMaterials("images.mtl", {"a", "b"})));
    EXPECT_EQ(imported.output, c.loads ? "" : std::string("Texture failed to load at path: ") + c.mapPath + "\n");
    ASSERT_EQ(imported.model.loadedTextures.size(), 1u);
    const Texture& texture = imported.model.loadedTextures[0];
    EXPECT_EQ(texture.path, c.mapPath);
    EXPECT_EQ(textureLevelParameter(texture.glName, 0, GL_TEXTURE_WIDTH), c.loads ? 2 : 0);
    const Shader& shader = samplerShader();
    for (int draw = 0; draw < 2; ++draw) {
        for (const Mesh& mesh : imported.model.meshes) {
            glBindTexture(GL_TEXTURE_2D, 0);
            mesh.draw(shader);
            EXPECT_EQ(textureOnUnit(0), texture.glName);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, MaterialImageTest,
    testing::Values(MaterialImageCase{"Plain", "plain.png", "plain.png", "png", true},
                    MaterialImageCase{"WithSpaces", "with two spaces.png", "with two spaces.png", "png", true},
                    MaterialImageCase{"InSubfolder", "sub/deep.png", "sub/deep.png", "png", true},
                    // A backslash names the file as it stands, else separates folders (as on Windows).
                    MaterialImageCase{"BackslashAsNamed", "sub\\back.png", "sub\\back.png", "png", true},
                    MaterialImageCase{"BackslashAsSeparator", "sub\\deep.png", "sub/deep.png", "png", true},
                    MaterialImageCase{"BackslashesNamingNoFile", "sub\\gone.png", "sub/deep.png", "png", false},
                    MaterialImageCase{"Missing", "missing.png", nullptr, nullptr, false},
                    MaterialImageCase{"Empty", "empty.png", "empty.png", "", false},
                    MaterialImageCase{"Corrupt", "corrupt.png", "corrupt.png", "\x89PNG\r\n\x1a\n\x00\x00 broken", false},
                    MaterialImageCase{"NotAnImage", "notes.png", "notes.png", "just some text\n", false}),
    [](const testing::TestParamInfo<MaterialImageCase>& info) { return std::string(info.param.name); });

// The whole chain drawn: a quad whose texture has two red rows above two blue
// ones shows red at the top, as the image looks.
TEST_F(ModelTest, ATexturedQuadDrawsTheImageUprightThroughTheMaterial) {
    writePng("rows.png", 1, 4, 3, {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255});
    write("quad.mtl", "newmtl rows\nmap_Kd rows.png\n");
    const std::string obj =
        "mtllib quad.mtl\nv -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
        "usemtl rows\nf 1/1 2/2 3/3 4/4\n";
    const Imported imported = importModel(write("quad.obj", obj));
    ASSERT_EQ(imported.model.meshes.size(), 1u);

    const std::string vs = write("quad.vs", R"(#version 330 core
layout (location = 0) in vec3 aPos;
layout (location = 2) in vec2 aTexCoords;
out vec2 TexCoords;
void main() { TexCoords = aTexCoords; gl_Position = vec4(aPos, 1.0); }
)");
    const std::string fs = write("quad.fs", R"(#version 330 core
in vec2 TexCoords;
out vec4 FragColor;
uniform sampler2D texture_diffuse1;
void main() { FragColor = texture(texture_diffuse1, TexCoords); }
)");
    const Shader shader(vs.c_str(), fs.c_str());
    const OffscreenTarget target(8);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    shader.use();
    imported.model.draw(shader);
    // GL rows count from the bottom; these two sample between texels of one colour only.
    const std::vector<int> top = target.pixel(4, 6), bottom = target.pixel(4, 1);
    EXPECT_EQ(std::vector<int>(top.begin(), top.begin() + 3), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(std::vector<int>(bottom.begin(), bottom.begin() + 3), (std::vector<int>{0, 0, 255}));
}
