// SplitInput.h
// One fuzz input as the files of a model: an OBJ, an MTL and an image, cut
// from the bytes at the separator line "%%". Imported with Model and drawn on
// the current GL context, whose objects are then deleted again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Shader.h"

struct SplitInput {
    std::string obj;    // written as "m.obj", the file imported
    std::string mtl;    // written as "m.mtl"
    std::string image;  // written as "t.png"
};

// Cuts at the first two lines that hold only "%%"; missing parts are empty.
SplitInput splitInput(const uint8_t* data, size_t size);

// Writes the parts into folder, imports "folder/m.obj", draws the model with
// the shader and deletes the GL objects the import created.
void importAndDraw(const SplitInput& input, const std::string& folder, const Shader& shader);

// A program declaring the samplers a material can set, built from files written into folder.
Shader makeFuzzShader(const std::string& folder);
