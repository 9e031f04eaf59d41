/*
 * Saves small RGBA pictures with Screenshot::SavePng and checks the result. The good picture is
 * decoded again with stb_image to see its size and row order; the bad calls must return false and
 * leave an error in the captured log.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/render/Screenshot.h"

namespace zorbel {
namespace {

// The process id in the name keeps test runs that go on at the same time from writing to each
// other's files.
std::filesystem::path TempPng(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("zorbel-" + std::to_string(::getpid()) + "-" + name + ".png");
}

TEST(Screenshot, WritesAPngWithTheTopRowFirst) {
    const int w = 3, h = 2;
    // Rows as GL reads them: bottom first. Bottom row red, top row blue.
    std::vector<std::uint8_t> rgba;
    rgba.reserve(w * h * 4);
    for (int x = 0; x < w; ++x)
        for (std::uint8_t c : {255, 0, 0, 255})
            rgba.push_back(c);
    for (int x = 0; x < w; ++x)
        for (std::uint8_t c : {0, 0, 255, 255})
            rgba.push_back(c);
    const auto path = TempPng("rows");
    ASSERT_TRUE(Screenshot::SavePng(path.string(), w, h, rgba));

    int rw = 0, rh = 0, channels = 0;
    unsigned char* read = stbi_load(path.string().c_str(), &rw, &rh, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_EQ(read[2], 255) << "the image's first row is the top one, blue";
    // Four channels are asked for, so the second row starts at byte 3 * 4 = 12, its red channel.
    EXPECT_EQ(read[w * 4 + 0], 255) << "and the last is red";
    stbi_image_free(read);
    std::filesystem::remove(path);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST(Screenshot, RefusesPixelsThatDoNotMatchTheSize) {
    LogCapture log;
    const auto path = TempPng("bad");
    EXPECT_FALSE(Screenshot::SavePng(path.string(), 4, 4, std::vector<std::uint8_t>(10)));
    // An empty buffer does match 0 * 4 * 4 = 0 bytes, so comparing lengths alone would let this
    // call through. The call above gives 10 bytes where 4 * 4 * 4 = 64 are needed.
    EXPECT_FALSE(Screenshot::SavePng(path.string(), 0, 4, {}));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not written"));
}

TEST(Screenshot, AFolderThatIsNotThereFailsCleanly) {
    LogCapture log;
    // Four bytes are right for a 1x1 picture, so the call fails on the folder and not on the size.
    EXPECT_FALSE(Screenshot::SavePng("/nonexistent-folder/zorbel/shot.png", 1, 1, {1, 2, 3, 4}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be written"));
}

} // namespace
} // namespace zorbel
