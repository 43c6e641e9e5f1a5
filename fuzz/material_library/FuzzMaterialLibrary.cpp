// FuzzMaterialLibrary.cpp
// libFuzzer entry: arbitrary bytes as the material library of a fixed OBJ,
// imported by assimp through RegularFileIOSystem, which refuses the libraries
// that its MTL reader mishandles. A crash here is one the guard lets through.
#include <memory>

#include "FuzzerSetUp.h"
#include "MaterialLibraryImport.h"

namespace {

std::unique_ptr<MaterialLibraryImport> materialImport;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    materialImport = std::make_unique<MaterialLibraryImport>(setUpFuzzer("kelvara-fuzz-mtl-"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    materialImport->import(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
