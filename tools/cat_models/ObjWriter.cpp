// ObjWriter.cpp
#include "ObjWriter.h"

#include <PngWriter.h>

#include <cstdio>

namespace {

// Rounded to five decimals ("%.5f"), written without the trailing zeros (0.5,
// 1, not 0.50000, 1.00000: the same numbers, a smaller download) and with no
// negative zero, so that the output is the same on every run.
std::string number(double value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.5f", value);
    std::string s(buf);
    // The stripping stops at the decimal point at the latest, so zeros of the whole part survive:
    // 100 goes from "100.00000" to "100." and then "100".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.000001 is printed as "-0.00000" and arrives here as "-0".
    if (s == "-0") s = "0";
    return s;
}

// Returns false so that a caller can report and fail in one expression.
bool reportUnwritten(const std::filesystem::path& path) {
    std::fprintf(stderr, "make_cat_models: cannot write %s\n", path.string().c_str());
    return false;
}

bool writeText(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps each "\n" a single byte on Windows too.
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) return reportUnwritten(path);
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that the file is closed after a short write as well. It also flushes
    // buffered bytes, so a full disk may show only in its result.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool writeObj(const std::filesystem::path& dir, const std::string& name, const std::string& material,
              const Mesh& mesh) {
    std::string obj = "# Kelvara " + name + ", written by make_cat_models\n";
    obj += "mtllib " + name + ".mtl\no " + name + "\n";
    // Positions, texture coordinates and normals are written in the same vertex order, one of each
    // per vertex, so that a single index finds all three.
    for (const auto& v : mesh.vertices) {
        obj += "v " + number(v.position.x) + " " + number(v.position.y) + " " + number(v.position.z) + "\n";
    }
    for (const auto& v : mesh.vertices) obj += "vt " + number(v.uv.x) + " " + number(v.uv.y) + "\n";
    for (const auto& v : mesh.vertices) {
        obj += "vn " + number(v.normal.x) + " " + number(v.normal.y) + " " + number(v.normal.z) + "\n";
    }
    obj += "usemtl " + material + "\n";
    for (const auto& t : mesh.triangles) {
        obj += "f";
        for (auto i : t) {
            // OBJ counts from 1 and the mesh from 0: triangle {0, 1, 2} becomes "f 1/1/1 2/2/2
            // 3/3/3".
            const std::string k = std::to_string(i + 1);
            obj += " " + k + "/" + k + "/" + k;
        }
        obj += "\n";
    }
    return writeText(dir / (name + ".obj"), obj);
}

bool writeMtl(const std::filesystem::path& dir, const std::string& name, const std::string& material,
              const std::string& texture, double specular) {
    const std::string ks = number(specular);
    const std::string mtl = "# Kelvara " + name + " material, written by make_cat_models\n"
                            "newmtl " + material + "\n"
                            "Ka 1 1 1\n"
                            "Kd 1 1 1\n"
                            "Ks " + ks + " " + ks + " " + ks + "\n"
                            "Ns 24\n"
                            "d 1\n"
                            "illum 2\n"
                            "map_Kd " + texture + "\n";
    return writeText(dir / (name + ".mtl"), mtl);
}

bool writePng(const std::filesystem::path& path, const Image& img) {
    // The report runs only when the PNG writer fails, and its false becomes the result.
    return writePngFile(path.string(), img.width, img.height, 3, img.rgb.data()) ||
           reportUnwritten(path);
}
