// ObjWriter.h
// Writes meshes as OBJ files with one material each, the material as an MTL
// file naming one texture, and images as PNG. Numbers are written with a
// fixed "%.5f" format, so that the same meshes give the same bytes.
#pragma once

#include <filesystem>
#include <string>

#include "Surface.h"
#include "Textures.h"

// <dir>/<name>.obj, naming <name>.mtl and using `material` for every face.
bool writeObj(const std::filesystem::path& dir, const std::string& name, const std::string& material,
              const Mesh& mesh);

// <dir>/<name>.mtl: `material` with `texture` as its diffuse map.
bool writeMtl(const std::filesystem::path& dir, const std::string& name, const std::string& material,
              const std::string& texture, double specular);

bool writePng(const std::filesystem::path& path, const Image& img);
