// make_cat_models.cpp
// Writes the catwalk cat (nine part models, each with its part of the fur) and the
// grass patch it stands on. Every part is built from a few closed, smooth
// primitives (tubes with rounded caps, ellipsoids, cones) around the joints
// that catwalk's joint table and placement define.
//
//   make_cat_models <model-dir>   ->  <model-dir>/cat/*.obj|mtl|png
//                                     <model-dir>/grass/grass.obj|mtl|png
//
// The output is byte for byte the same on every run: numbers are written in a
// fixed format, noise comes from an integer hash, and nothing depends on time,
// locale or the standard library's random distributions.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CatParts.h"
#include "Grass.h"
#include "ObjWriter.h"
#include "PartTexture.h"
#include "Textures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cat_models <model-dir>\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    const std::filesystem::path catDir = root / "cat";
    const std::filesystem::path grassDir = root / "grass";
    std::error_code ec;
    std::filesystem::create_directories(catDir, ec);
    std::filesystem::create_directories(grassDir, ec);

    // Thin parts take the atlas narrowed: their fur goes round a small girth.
    struct Part {
        std::string name;
        Mesh mesh;
        int textureWidth;  // texels round the part
    };
    const TorsoHalves torso = makeTorso();
    std::vector<Part> parts{
        // name       mesh              texels round
        {"catBody1",  torso.front,      512},
        {"catBody2",  torso.rear,       512},
        {"catHead",   makeHead(),       512},
        {"catThigh",  makeFrontThigh(), 128},
        {"catCalf",   makeFrontCalf(),  128},
        {"catThigh2", makeRearThigh(),  128},
        {"catCalf2",  makeRearCalf(),   128},
        {"catTail1",  makeTailBase(),   128},
        {"catTail2",  makeTailTip(),    128},
    };

    // Each part gets the rows of the fur atlas it samples, in a file of its own.
    const Image furAtlas = makeFurTexture();
    bool ok = true;
    for (auto& [name, mesh, textureWidth] : parts) {
        const std::string texture = name + ".png";
        ok = writePng(catDir / texture, cutAtlasForPart(furAtlas, mesh, textureWidth)) && ok;
        ok = writeObj(catDir, name, "catFur", mesh) && ok;
        ok = writeMtl(catDir, name, "catFur", texture, 0.15) && ok;
        std::printf("%-10s %6zu vertices %6zu triangles\n", name.c_str(), mesh.vertices.size(), mesh.triangles.size());
    }

    const Mesh grass = makeGrass();
    ok = writePng(grassDir / "grass.png", makeGrassTexture()) && ok;
    ok = writeObj(grassDir, "grass", "grass", grass) && ok;
    ok = writeMtl(grassDir, "grass", "grass", "grass.png", 0.05) && ok;
    std::printf("%-10s %6zu vertices %6zu triangles\n", "grass", grass.vertices.size(), grass.triangles.size());

    return ok ? 0 : 1;
}

