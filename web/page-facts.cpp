// page-facts.cpp
// Writes page-facts.js, what the pages and their tests take from the programs'
// own C++ rather than from copies: the clear colour, catwalk's grass colour,
// and for every program of programs.txt the keys it reads as
// KeyboardEvent.code names. Run by the web build under node, with the host's
// file system.
// Usage: page-facts <output file>
#include <GLFW/glfw3.h>

#include <array>
#include <cstdio>
#include <string>

#include "CatScene.h"
#include "ProgramTable.h"

namespace {

// The KeyboardEvent.code of the key at a GLFW key's position, or "" for a
// kind of key that has no name here yet.
std::string keyboardCode(int key) {
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return "Key" + std::string(1, static_cast<char>('A' + key - GLFW_KEY_A));
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) return "Digit" + std::to_string(key - GLFW_KEY_0);
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12) return "F" + std::to_string(key - GLFW_KEY_F1 + 1);
    if (key == GLFW_KEY_ESCAPE) return "Escape";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: page-facts <output file>\n");
        return 2;
    }
    const std::array<int, 3> clear = clearColourBytes();
    std::string keys;
    for (const ProgramEntry* program : allPrograms()) {
        std::string codes;
        for (int key : program->keys()) {
            const std::string code = keyboardCode(key);
            if (code.empty()) {
                std::fprintf(stderr, "page-facts: %s reads GLFW key %d, which has no KeyboardEvent.code here\n",
                             program->name, key);
                return 1;
            }
            codes += (codes.empty() ? "'" : ", '") + code + "'";
        }
        keys += "    " + std::string(program->name) + ": [" + codes + "],\n";
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::fprintf(stderr, "page-facts: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out,
        "// page-facts.js, written by the web build (web/page-facts.cpp) from the programs' C++.\n"
        "'use strict';\n"
        "var kelvaraFacts = {\n"
        "  clearColour: [%d, %d, %d],\n"
        "  grassColour: [%g, %g, %g],\n"
        "  keys: {\n%s  },\n"
        "};\n"
        "if (typeof module === 'object') {\n"
        "  module.exports = kelvaraFacts;\n"
        "} else {\n"
        "  document.documentElement.style.setProperty('--clear-colour', 'rgb(' + kelvaraFacts.clearColour + ')');\n"
        "}\n",
        clear[0], clear[1], clear[2], grassColour.r, grassColour.g, grassColour.b, keys.c_str());
    return std::fclose(out) == 0 ? 0 : 1;
}
