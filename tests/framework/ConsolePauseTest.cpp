// ConsolePauseTest.cpp
// When the wait for Enter is asked: once per subject, only where someone can answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsolePause.h"

namespace {

struct PauseCase {
    bool someoneCanAnswer;
    std::vector<std::string> subjects;  // asked in this order
    std::vector<bool> waits;            // what each ask gives
};

TEST(ConsolePause, WaitsOncePerSubjectAndOnlyWhenSomeoneCanAnswer) {
    const std::vector<PauseCase> cases{
        {true, {"view", "view", "view"}, {true, false, false}},
        {true, {"view", "model", "view", "model", "projection"}, {true, true, false, false, true}},
        {false, {"view", "view", "model"}, {false, false, false}},
    };
    for (const PauseCase& c : cases) {
        ConsolePause pause([&c] { return c.someoneCanAnswer; });
        std::vector<bool> waits;
        for (const std::string& subject : c.subjects) waits.push_back(pause.shouldWait(subject));
        EXPECT_EQ(waits, c.waits) << "someone can answer: " << c.someoneCanAnswer;
    }
}

TEST(ConsolePause, AConsoleThatComesLaterIsNotAskedAboutEarlierSubjects) {
    bool console = false;
    ConsolePause pause([&console] { return console; });
    EXPECT_FALSE(pause.shouldWait("view"));
    console = true;
    EXPECT_FALSE(pause.shouldWait("view"));
    EXPECT_TRUE(pause.shouldWait("model"));
}

}  // namespace
