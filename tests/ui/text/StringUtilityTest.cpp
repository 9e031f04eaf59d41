#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/StringUtility.h"
#include "ui/text/CompositeFormat.h"

namespace zorbel {
namespace {

TEST(StringUtilityTest, TimeToStringShowsMinutesSecondsAndTenths) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0.0, "0:00.0"},
        {83.5, "1:23.5"},
        {9.99, "0:09.9"},    // tenths are cut, not rounded
        {0.0996, "0:00.1"},  // but the time is first taken to the millisecond: 99.6 ms is 100 ms
        {0.0994, "0:00.0"},  // 99.4 ms is 99 ms
        {59.9996, "1:00.0"}, // rounding to the millisecond carries into the minute
        {600.05, "10:00.0"},
        {3599.9, "59:59.9"},
        {3600.0, "0:00.0"}, // the minutes wrap at the hour
        {3725.0, "2:05.0"},
        {-83.5, "-1:-23.-5"}, // a negative span's parts each carry the sign
        {-0.25, "0:00.-2"},
        {std::numeric_limits<double>::quiet_NaN(), "0:00.0"},
        {std::numeric_limits<double>::infinity(), "0:00.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtility::TimeToString(c.seconds), c.text) << c.seconds;
}

TEST(StringUtilityTest, DecimalsTakeAPointInEnglishAndACommaInSpanishFrenchAndPortuguese) {
    const struct {
        std::int32_t language;
        char mark;
    } cases[] = {{10, '.'}, {34, ','}, {14, ','}, {28, ','}, {99, '.'}};
    for (const auto& c : cases)
        EXPECT_EQ(StringUtility::DecimalMark(c.language), c.mark) << c.language;
}

TEST(StringUtilityTest, TimeToStringIntoASmallBufferIsCut) {
    char buffer[4];
    EXPECT_EQ(StringUtility::TimeToString(83.5, buffer), 4u);
    EXPECT_EQ(std::string_view(buffer, 4), "1:23");
}

TEST(CompositeFormatTest, FormatsItemsLikeTheGameWritesThem) {
    const auto f = [](std::string_view format, auto... args) {
        char buffer[64];
        return std::string(buffer, CompositeFormat::Format(buffer, format, args...));
    };
    EXPECT_EQ(f("{0}:{1:D2}.{2:D1}", 1, 5, 3), "1:05.3");
    EXPECT_EQ(f("{1} {0}", "KM", 42u), "42 KM");
    EXPECT_EQ(f("{0:D3}", -7), "-007");
    EXPECT_EQ(f("{0:F2}", 3.14159), "3.14");
    EXPECT_EQ(f("{0:F1}", -0.04), "0.0");
    EXPECT_EQ(f("{0:N0}", 1234567u), "1.234.567");
    EXPECT_EQ(f("{0:N0}", -1234), "-1.234");
    EXPECT_EQ(f("{0:N2}", 1234.567), "1.234,57");
    EXPECT_EQ(f("{0}", 2.5f), "2.5");
    EXPECT_EQ(f("{{{0}}}", 9), "{9}");
    EXPECT_EQ(f("a{3}b{0:Q}c{x}d", 1), "abcd"); // bad items write nothing
    EXPECT_EQ(f("x{0", 1), "x");
}

} // namespace
} // namespace zorbel
