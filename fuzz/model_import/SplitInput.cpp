// SplitInput.cpp
#include "SplitInput.h"

#include <glad/gl.h>

#include <fstream>

#include "Model.h"
#include "TextureImage.h"

namespace {

// Cuts one input's bytes into the three files of a model, writes them into a folder, then imports
// and draws the model and deletes the GL objects, so that many inputs can follow one another in
// one context. The shader for the draws is built separately, from a vertex and a fragment file
// written into the same folder.
const std::string separator = "\n%%\n";

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace

SplitInput splitInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    SplitInput input;
    const size_t first = bytes.find(separator);
    // The newlines belong to the separator: "a\n%%\nb" gives obj "a" and mtl "b", while a "%%" at
    // the very start of the input cuts nothing. With no separator, first is npos and substr takes
    // all the bytes.
    input.obj = bytes.substr(0, first);
    if (first == std::string::npos) return input;
    const size_t second = bytes.find(separator, first + separator.size());
    // Without a second separator the count stays huge, and substr stops at the end of the bytes.
    input.mtl = bytes.substr(first + separator.size(), second - (first + separator.size()));
    if (second != std::string::npos) input.image = bytes.substr(second + separator.size());
    return input;
}

void importAndDraw(const SplitInput& input, const std::string& folder, const Shader& shader) {
    writeFile(folder + "/m.obj", input.obj);
    writeFile(folder + "/m.mtl", input.mtl);
    // Empty parts are written too, so that no file of the previous input is left for this one to
    // read.
    writeFile(folder + "/t.png", input.image);
    // The textures are deleted below: what they spent of the budget is given back.
    const long long spentBefore = programTextureBudget().spent;
    const Model model(folder + "/m.obj");
    shader.use();
    model.draw(shader);
    for (const Mesh& mesh : model.meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.elementBuffer);
    }
    for (const Texture& texture : model.loadedTextures) glDeleteTextures(1, &texture.glName);
    programTextureBudget().spent = spentBefore;
}

Shader makeFuzzShader(const std::string& folder) {
    writeFile(folder + "/fuzz.vs", R"(#version 330 core
layout (location = 0) in vec3 aPos;
layout (location = 2) in vec2 aTexCoords;
out vec2 TexCoords;
void main() { TexCoords = aTexCoords; gl_Position = vec4(aPos, 1.0); }
)");
    // The first sampler of every kind a material can set, all read.
    std::string samplers;
    // Starting from zero lets each sampler append its term with a leading plus.
    std::string sum = "vec4(0.0)";
    for (const MaterialTextureKind& entry : materialTextureKinds) {
        const std::string sampler = std::string(entry.kind) + "1";
        samplers += "uniform sampler2D " + sampler + ";\n";
        sum += " + texture(" + sampler + ", TexCoords)";
    }
    writeFile(folder + "/fuzz.fs", "#version 330 core\nin vec2 TexCoords;\nout vec4 FragColor;\n" + samplers +
                                       "void main() { FragColor = " + sum + "; }\n");
    return Shader((folder + "/fuzz.vs").c_str(), (folder + "/fuzz.fs").c_str());
}
