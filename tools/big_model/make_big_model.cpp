// make_big_model.cpp
// Writes a large textured model for the import benchmark: "big.obj", a wavy
// grid of quads with texture coordinates and normals, its "big.mtl" and the
// 256x256 RGB image "big.png" that the material names.
// Usage: make_big_model <output-dir> [quads-per-side]. The output is the same on every run.
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Writes three files into an existing directory: a grid as OBJ, its material and a checked PNG,
// all computed from the indices alone. main reads the quad count, then runs writeModel and
// writeImage, stopping at the first failure. The files refer to each other by bare name, so they
// must stay in one folder.
constexpr int defaultQuadsPerSide = 250;  // 2 * 250 * 250 = 125,000 triangles
constexpr int imageSize = 256;

bool writeModel(const std::string& dir, int quads) {
    std::FILE* obj = std::fopen((dir + "/big.obj").c_str(), "w");
    if (obj == nullptr) return false;
    std::fprintf(obj, "mtllib big.mtl\no grid\n");
    // A row of n quads needs n + 1 vertices: 250 quads give 251 * 251 = 63,001 vertices.
    const int side = quads + 1;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const float y = 0.1f * std::sin(0.2f * static_cast<float>(x)) * std::cos(0.3f * static_cast<float>(z));
            std::fprintf(obj, "v %d %.4f %d\n", x, y, z);
        }
    }
    // Same order as the positions, so one index serves both in a face. The coordinates run from 0
    // to 1 across the grid, whatever its size.
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            std::fprintf(obj, "vt %.5f %.5f\n", static_cast<float>(x) / quads, static_cast<float>(z) / quads);
        }
    }
    std::fprintf(obj, "vn 0 1 0\nusemtl ground\n");
    for (int z = 0; z < quads; ++z) {
        for (int x = 0; x < quads; ++x) {
            // With 2 quads per side, side is 3, and the quad at x = 1, z = 0 gets a = 2, b = 3, c
            // = 6, d = 5: its corners in order round the edge.
            const int a = z * side + x + 1;  // OBJ indices count from 1
            const int b = a + 1, c = a + side + 1, d = a + side;
            std::fprintf(obj, "f %d/%d/1 %d/%d/1 %d/%d/1 %d/%d/1\n", a, a, b, b, c, c, d, d);
        }
    }
    std::fclose(obj);

    std::FILE* mtl = std::fopen((dir + "/big.mtl").c_str(), "w");
    if (mtl == nullptr) return false;
    std::fprintf(mtl, "newmtl ground\nKd 1 1 1\nmap_Kd big.png\n");
    std::fclose(mtl);
    return true;
}

bool writeImage(const std::string& dir) {
    std::vector<unsigned char> pixels(imageSize * imageSize * 3);
    for (int y = 0; y < imageSize; ++y) {
        for (int x = 0; x < imageSize; ++x) {
            unsigned char* p = &pixels[(y * imageSize + x) * 3];
            // Squares of 32 pixels: at (40, 0) the sum is 1 + 0, odd, so the lower red and blue
            // values apply.
            const bool check = ((x / 32) + (y / 32)) % 2 == 0;
            p[0] = static_cast<unsigned char>(check ? 60 : 30);
            // The remainder is at most 63, so green stays within 120 to 183 and fits a byte.
            p[1] = static_cast<unsigned char>(120 + (x ^ y) % 64);
            p[2] = static_cast<unsigned char>(check ? 40 : 20);
        }
    }
    return stbi_write_png((dir + "/big.png").c_str(), imageSize, imageSize, 3, pixels.data(), imageSize * 3) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_big_model <output-dir> [quads-per-side]\n");
        return 2;
    }
    const std::string dir = argv[1];
    // atoi gives 0 for text without a leading number, which the check below turns away.
    const int quads = argc > 2 ? std::atoi(argv[2]) : defaultQuadsPerSide;
    if (quads < 1 || !writeModel(dir, quads) || !writeImage(dir)) {
        std::fprintf(stderr, "make_big_model: cannot write into %s\n", dir.c_str());
        return 1;
    }
    std::printf("wrote %s/big.obj: %d triangles\n", dir.c_str(), 2 * quads * quads);
    return 0;
}
