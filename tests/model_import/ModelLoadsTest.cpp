// ModelLoadsTest.cpp
// Models imported and decoded on worker threads, then made on the GL thread:
// the same models and the same messages, in the same order, as importing each
// in turn on the GL thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixtures.h"
#include "ModelLoads.h"

namespace {

class ModelLoadsTest : public ModelFilesTest {
protected:
    // Models that speak at each step: images that load and one that does not,
    // a file that is not there, a material library refused, the same file twice.
    std::vector<std::string> writeSpeakingModels() {
        writeSolidPng("red.png", 200, 10, 10);
        writeSolidPng("blue.png", 10, 10, 200);
        write("first.mtl", "newmtl a\nmap_Kd red.png\nmap_Ks gone.png\nnewmtl b\nmap_Kd blue.png\n");
        write("second.mtl", "newmtl c\nmap_Kd blue.png\n");
        return {write("first.obj", objWithMaterials("first.mtl", {"a", "b", "a"})),
                dir + "/absent.obj",
                write("self.obj", "mtllib self.obj\nbump t.png\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"),
                write("second.obj", objWithMaterials("second.mtl", {"c"})),
                dir + "/first.obj"};
    }

    // Twelve-byte images, one per model: 2x2 RGB.
    std::vector<std::string> writeBudgetModels(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            const std::string name = "m" + std::to_string(i);
            writeSolidPng(name + ".png", static_cast<unsigned char>(10 * i), 0, 0);
            write(name + ".mtl", "newmtl a\nmap_Kd " + name + ".png\n");
            paths.push_back(write(name + ".obj", objWithMaterials(name + ".mtl", {"a"})));
        }
        return paths;
    }
};

// What a model holds, GL objects read back: names differ between two imports, content does not.
struct ModelContent {
    std::string directory;
    std::vector<std::vector<unsigned int>> indices;
    std::vector<std::vector<std::string>> textures;  // kind, path and the image's bytes, per mesh
    std::size_t loadedTextures;

    bool operator==(const ModelContent& other) const {
        return directory == other.directory && indices == other.indices && textures == other.textures &&
               loadedTextures == other.loadedTextures;
    }
};
void PrintTo(const ModelContent& content, std::ostream* os) {
    *os << content.directory << ", " << content.indices.size() << " meshes, " << content.loadedTextures << " textures";
}

ModelContent contentOf(const Model& model) {
    ModelContent content{model.directory, {}, {}, model.loadedTextures.size()};
    for (const Mesh& mesh : model.meshes) {
        content.indices.push_back(bufferAs<unsigned int>(GL_ELEMENT_ARRAY_BUFFER, mesh.elementBuffer));
        std::vector<std::string> textures;
        for (const Texture& texture : mesh.textures) {
            const std::vector<unsigned char> image = textureImage(texture.glName, GL_RGB, 3);
            textures.push_back(texture.kind + " " + texture.path + " " + std::string(image.begin(), image.end()));
        }
        content.textures.push_back(textures);
    }
    return content;
}

struct Loaded {
    std::vector<ModelContent> models;
    std::string output;
};

Loaded oneAfterAnother(const std::vector<std::string>& paths, TextureBudget& budget) {
    Loaded loaded;
    testing::internal::CaptureStdout();
    for (const std::string& path : paths) loaded.models.push_back(contentOf(Model(ModelImport(path), budget)));
    loaded.output = testing::internal::GetCapturedStdout();
    return loaded;
}

Loaded sideBySide(const std::vector<std::string>& paths, TextureBudget& budget, long long pixelBytesAhead) {
    Loaded loaded;
    testing::internal::CaptureStdout();
    ModelLoads loads(paths, pixelBytesAhead);
    for (std::size_t i = 0; i < paths.size(); ++i) loaded.models.push_back(contentOf(loads.model(i, budget)));
    loaded.output = testing::internal::GetCapturedStdout();
    return loaded;
}

}  // namespace

TEST_F(ModelLoadsTest, GiveTheModelsAndMessagesOfImportsOneAfterAnother) {
    const std::vector<std::string> paths = writeSpeakingModels();
    TextureBudget alone{maxTextureBytesInAll};
    TextureBudget together{maxTextureBytesInAll};
    const Loaded expected = oneAfterAnother(paths, alone);
    const Loaded loaded = sideBySide(paths, together, maxTextureBytesInAll);
    EXPECT_EQ(loaded.output, expected.output);
    EXPECT_EQ(loaded.models, expected.models);
    EXPECT_EQ(together.spent, alone.spent);
    // The messages of each import come at its turn.
    const std::size_t gone = expected.output.find("Texture failed to load at path: gone.png");
    const std::size_t absent = expected.output.find("ERROR::ASSIMP:: ");
    const std::size_t refused = expected.output.find("ERROR::MATERIAL::FILE_REFUSED " + paths[2]);
    EXPECT_LT(gone, absent) << expected.output;
    EXPECT_LT(absent, refused) << expected.output;
    EXPECT_NE(refused, std::string::npos) << expected.output;
    EXPECT_NE(expected.output.find("gone.png", refused), std::string::npos) << "the same file, imported again";
}

// Images decoded ahead hold no more than they are allowed; the rest wait for
// their turn. Either way the budget refuses the same image, saying the same.
TEST_F(ModelLoadsTest, ImagesPastTheBytesAllowedAheadAndPastTheBudgetFareAsOneAfterAnother) {
    const std::vector<std::string> paths = writeBudgetModels(4);
    for (const long long ahead : {0LL, 12LL, 24LL, maxTextureBytesInAll}) {
        SCOPED_TRACE(ahead);
        TextureBudget alone{30};
        TextureBudget together{30};
        const Loaded expected = oneAfterAnother(paths, alone);
        const Loaded loaded = sideBySide(paths, together, ahead);
        EXPECT_EQ(expected.output,
                  "ERROR::TEXTURE::BUDGET_SPENT m2.png: its pixels take 12 bytes, more than the 6 left of the 30 that "
                  "all textures may take\nTexture failed to load at path: m2.png\n"
                  "ERROR::TEXTURE::BUDGET_SPENT m3.png: its pixels take 12 bytes, more than the 6 left of the 30 that "
                  "all textures may take\nTexture failed to load at path: m3.png\n");
        EXPECT_EQ(loaded.output, expected.output);
        EXPECT_EQ(loaded.models, expected.models);
        EXPECT_EQ(together.spent, 24);
    }
}
