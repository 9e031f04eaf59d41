/*
 * Checks that colors parse from hex text and bytes, and how their arithmetic treats alpha. Parsing
 * gives an optional, which is empty for malformed text.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

TEST(ColorTest, FromHexParsesBothForms) {
    EXPECT_EQ(Color::FromHex("#FF0000"), Color::red);
    // Digits may be in either case, and the optional last pair is alpha: 0x80 is 128.
    EXPECT_EQ(Color::FromHex("#00ff0080"), Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(Color::FromHex("#1a2B3c"), Color::FromBytes(0x1a, 0x2b, 0x3c));
    EXPECT_EQ(Color::FromHex("#FFFFFF")->a, 1.0f);
}

TEST(ColorTest, FromHexRejectsMalformedText) {
    // Some entries, such as "#12 456", have a valid length, so checking the length alone is not
    // enough.
    const std::vector<std::string> bad = {"",           "#",       "FF0000",  "#FF000", "#FF00000",
                                          "#FF0000AA0", "#GG0000", "#12 456", "red",    "##FF0000"};
    for (const std::string& text : bad)
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
}

TEST(ColorTest, ArithmeticAndLerp) {
    const Color c{0.2f, 0.4f, 0.6f};
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(c * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
    // Scaling and adding act on alpha as well and do not clamp, so red + blue below has alpha 2.
    EXPECT_EQ(Color::red * 0.5f, Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(0.5f * Color::red, Color::red * 0.5f);
    EXPECT_EQ(Color::red + Color::blue, Color(1, 0, 1, 2));
    EXPECT_EQ(Color::white - Color::red, Color(0, 1, 1, 0));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color::Lerp(Color::clear, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::gray, 2.0f), Color::white);
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::green.grayscale(), 0.587f);
    EXPECT_EQ(Color::grey, Color::gray);
    // 51 / 255 is 0.2.
    EXPECT_EQ(Color::FromBytes(255, 0, 51, 0), Color(1, 0, 0.2f, 0));
}

} // namespace
} // namespace zorbel
