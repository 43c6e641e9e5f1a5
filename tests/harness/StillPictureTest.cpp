// StillPictureTest.cpp
// The wait for a still picture, on scripted captures: a picture that never
// holds still fails the test and says so, in place of handing out a moving frame.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <vector>

#include "StillPicture.h"

namespace {

Image filled(unsigned char level) {
    Image image;
    image.width = 2;
    image.height = 2;
    image.rgb.assign(12, level);
    return image;
}

// Gives the pictures in turn, then the last one over and over.
struct Captures {
    std::vector<Image> pictures;
    size_t next = 0;
    Image operator()() { return pictures[std::min(next++, pictures.size() - 1)]; }
};

}  // namespace

TEST(StillPicture, IsThePictureOnceTwoCapturesAgree) {
    Captures captures{{filled(0), filled(10), filled(20), filled(20)}};
    const Image still = waitForStill(std::ref(captures), 60.0);
    EXPECT_EQ(still.rgb, filled(20).rgb);
}

TEST(StillPicture, ThatNeverComesFailsAndSaysSo) {
    unsigned char level = 1;
    const auto moving = [&level] { return filled(level++); };
    Image picture = filled(1);
    EXPECT_NONFATAL_FAILURE(picture = waitForStill(moving, 1.0), "the picture did not hold still within 1 s");
    EXPECT_EQ(picture.rgb, filled(level - 1).rgb) << "the last capture";
}

TEST(StillPicture, ThatIsNeverDrawnFailsAndSaysSo) {
    const auto black = [] { return filled(0); };
    EXPECT_NONFATAL_FAILURE(waitForStill(black, 1.0), "did not hold still within 1 s (nothing was drawn)");
}
