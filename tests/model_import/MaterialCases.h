// MaterialCases.h
// Material libraries for the guard's tests: what an unguarded import of each
// gives with Debian's assimp 5.2.5, and whether the guard refuses it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace std::string_literals;  // keeps NUL bytes inside a case

// What an unguarded import of an OBJ naming the library gives.
enum class Unguarded { Imports, Fails, Crashes };

struct MaterialCase {
    const char* name;
    std::string mtl;
    Unguarded unguarded;
    bool refused;  // whenever it crashes, never when it imports; either way when assimp fails
};
inline void PrintTo(const MaterialCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr Unguarded imports = Unguarded::Imports, fails = Unguarded::Fails, crashes = Unguarded::Crashes;
inline const MaterialCase materialCases[] = {
    // name                              material library                           unguarded  refused
    {"TextureAfterNewmtl", "newmtl a\nmap_Kd t.png\n", imports, false},
    {"ColourBeforeNewmtl", "Kd 1 1 1\nNs 5\nd 1\nillum 2\nnewmtl a\nmap_Kd t.png\n", imports, false},
    {"IndentedNewmtlAfterAComment", "# made by hand\n  newmtl a\nmap_Kd t.png\n", imports, false},
    {"AnyNeNamesAMaterial", "Ne\nmap_Kd t.png\n", imports, false},
    {"ReflectionIsDropped", "refl t.png\nnewmtl a\n", imports, false},
    {"UnknownMapIsDropped", "map_Xy t.png\nnewmtl a\n", imports, false},
    {"CapitalStatementIsNoTexture", "Map_Kd t.png\nBUMP t.png\ndISP t.png\nNORM t.png\nnewmtl a\n", imports, false},
    {"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBFnewmtl a\nmap_Kd t.png\n", imports, false},
    {"TextureBeforeNewmtl", "map_Kd t.png\nnewmtl a\n", crashes, true},
    {"BumpBeforeNewmtl", "bump t.png\nnewmtl a\n", crashes, true},
    {"MapBumpBeforeNewmtl", "map_bump t.png\n", crashes, true},
    {"OptionsBeforeTheFileName", "map_Ks -bm 2 -clamp on t.png\n", crashes, true},
    {"OptionThatDoesNotParse", "map_Ks -bm x t.png\n", fails, true},
    {"CaseIgnoredAfterTheFirstLetter", "mAP_kD t.png\nnewmtl a\n", crashes, true},
    {"IndentedFirstNewmtl", " newmtl a\nmap_Kd t.png\n", crashes, true},
    {"TabIndentedFirstNewmtl", "\tnewmtl a\nmap_Kd t.png\n", crashes, true},
    {"IndentedTextureBeforeNewmtl", "Ns 5\n \tmap_Kd t.png\nnewmtl a\n", crashes, true},
    {"NormAfterCarriageReturn", "Ns 5\rnorm t.png\n", crashes, true},
    {"DispAfterNul", "Ns 5\0disp t.png\n"s, crashes, true},
    {"CapitalNoRm", "NoRm t.png\nnewmtl a\n", crashes, true},
    {"AnisotropyBeforeNewmtl", "a 1\nnewmtl a\n", crashes, true},
    {"AnisotropyWithoutAValue", "a\nnewmtl a\n", crashes, true},
    {"LineStartingWithAButNoNumber", "aardvark\nnewmtl a\n", fails, true},
    {"Utf8ByteOrderMarkBeforeTexture", "\xEF\xBB\xBFmap_Kd t.png\nnewmtl a\n", crashes, true},
    // In UTF-16 every character after a NUL starts a statement, and "newmtl a" holds an 'a'.
    {"Utf16LittleEndian", "\xFF\xFEn\0e\0w\0m\0t\0l\0 \0a\0\n\0"s, crashes, true},
    {"Utf16BigEndian", "\xFE\xFF\0n\0e\0w\0m\0t\0l\0 \0a\0\n"s, crashes, true},
    // Taken for a little-endian UTF-32 mark: converted until a group is no code point.
    {"MarkTakenForUtf32", "\xFE\xFF\0\0newmtl a\n"s, fails, true},
};

inline std::string caseName(const testing::TestParamInfo<MaterialCase>& info) {
    return info.param.name;
}
