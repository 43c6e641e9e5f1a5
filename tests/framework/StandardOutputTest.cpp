// StandardOutputTest.cpp
// printLine: the pieces byte for byte and a line end, out of the process at once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "StandardOutput.h"

namespace {

using namespace std::string_literals;

// What reached standard output's file while printLine ran: read from the file
// itself, so that bytes left in stdio's buffer are not counted.
std::string bytesReachingTheFile(std::initializer_list<std::string_view> pieces) {
    std::fflush(stdout);
    std::FILE* capture = std::tmpfile();
    const int saved = dup(STDOUT_FILENO);
    dup2(fileno(capture), STDOUT_FILENO);
    printLine(pieces);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string bytes;
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) bytes += static_cast<char>(c);
    std::fclose(capture);
    return bytes;
}

TEST(StandardOutput, PrintLineWritesEveryPieceByteForByteThenALineEndAndFlushes) {
    const std::string withNul = "a\0b"s;
    EXPECT_EQ(bytesReachingTheFile({"ERROR::ASSIMP:: ", "OBJ-file is too small."}),
              "ERROR::ASSIMP:: OBJ-file is too small.\n");
    EXPECT_EQ(bytesReachingTheFile({}), "\n");
    EXPECT_EQ(bytesReachingTheFile({"", "x", ""}), "x\n");
    EXPECT_EQ(bytesReachingTheFile({"VERTEX", "\n", "0:5(1): error\n", "\n -- -- "}), "VERTEX\n0:5(1): error\n\n -- -- \n");
    EXPECT_EQ(bytesReachingTheFile({withNul, "\xff\xfe"}), "a\0b\xff\xfe\n"s);
}

}  // namespace
