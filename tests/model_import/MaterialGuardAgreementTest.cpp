// MaterialGuardAgreementTest.cpp
// The guard refuses every material library that crashes the MTL reader of
// Debian's assimp 5.2.5 and none that it imports: each case imported
// unguarded in a child process (Linux only: fork).
#include <gtest/gtest.h>

#include <assimp/Importer.hpp>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "MaterialCases.h"
#include "MaterialFileGuards.h"
#include "ModelFixtures.h"
#include "Paths.h"

namespace {

constexpr int failedImportStatus = 42;

// Imports, through assimp's own file system, an OBJ naming the library.
Unguarded importUnguarded(const std::string& mtl) {
    const std::string dir = scratchDir("unguarded");
    writeBytes(dir + "/m.mtl", mtl);
    const std::string obj = writeBytes(dir + "/m.obj", objWithMaterials("m.mtl", {"a"}));
    const pid_t child = fork();
    if (child == 0) {
        Assimp::Importer importer;
        _exit(importer.ReadFile(obj, 0) != nullptr ? 0 : failedImportStatus);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return Unguarded::Crashes;
    if (WEXITSTATUS(status) == 0) return Unguarded::Imports;
    // Under AddressSanitizer a crash ends the process with status 1.
    return WEXITSTATUS(status) == failedImportStatus ? Unguarded::Fails : Unguarded::Crashes;
}

class MaterialGuardAgreement : public testing::TestWithParam<MaterialCase> {};

}  // namespace

TEST_P(MaterialGuardAgreement, RefusesWhatCrashesAssimpAndNothingItImports) {
    const MaterialCase& c = GetParam();
    if (c.unguarded != Unguarded::Fails) {
        ASSERT_EQ(c.refused, c.unguarded == Unguarded::Crashes) << "the table contradicts itself";
    }
    EXPECT_EQ(importUnguarded(c.mtl), c.unguarded);
    EXPECT_EQ(!mtlReaderFault(c.mtl).empty(), c.refused) << mtlReaderFault(c.mtl);
}
INSTANTIATE_TEST_SUITE_P(Libraries, MaterialGuardAgreement, testing::ValuesIn(materialCases), caseName);
