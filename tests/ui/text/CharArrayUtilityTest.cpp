/*
 * Checks the text helpers that write numbers and joined strings into fixed arrays of UTF-16 units.
 * Each test fills an array, calls a helper and reads the result back through TextOf, which relies
 * on the helpers' own length function. The last test probes the smallest sizes that are accepted
 * and compares exception messages through MessageOf.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ui/CharArrayUtility.h"

namespace zorbel {
namespace {

using C = CharArrayUtility;

template <std::size_t N>
std::u16string TextOf(const std::array<char16_t, N>& a) {
    // The length runs to the first zero unit, or to the end of the array if there is none.
    return std::u16string(a.data(), static_cast<std::size_t>(C::GetLenght(a)));
}

// Returns an empty string when nothing is thrown, so comparing with "" means the call succeeded.
// Any other exception type passes through and fails the test.
template <typename F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const InsufficientMemoryException& e) {
        return e.what();
    }
    return "";
}

TEST(CharArrayUtilityTest, IntLenghtAndItoa) {
    const struct {
        std::int64_t number;
        int digits;
        const char16_t* text;
    } cases[] = {{0, 0, u""}, {7, 1, u"7"}, {10, 2, u"10"}, {123456789, 9, u"123456789"}, {-45, 2, u"-45"}};
    for (const auto& c : cases) {
        std::array<char16_t, 16> buffer;
        // The filler makes a missing end mark visible: without a zero after the digits, TextOf
        // would return them followed by '#'.
        buffer.fill(u'#');
        EXPECT_EQ(C::IntLenght(c.number), c.digits) << c.number;
        // The return value counts the minus sign but IntLenght does not: -45 has 2 digits and 3
        // units. Zero has no digits at all and gives an empty text.
        EXPECT_EQ(C::itoa(buffer, c.number), static_cast<int>(std::u16string(c.text).size())) << c.number;
        EXPECT_EQ(TextOf(buffer), c.text) << c.number;
    }
}

TEST(CharArrayUtilityTest, FtoaCutsToTwoDecimalsAfterAComma) {
    const struct {
        float number;
        int count;
        // Extra decimals are dropped, so -3.999 becomes -3,99. A whole part of zero writes no
        // digit, which is why 0.25 starts with the comma. The count includes sign and comma.
        const char16_t* text;
    } cases[] = {{12.345f, 5, u"12,34"}, {7.5f, 4, u"7,50"}, {0.25f, 3, u",25"}, {-3.999f, 5, u"-3,99"}};
    for (const auto& c : cases) {
        std::array<char16_t, 16> buffer;
        buffer.fill(u'#');
        EXPECT_EQ(C::ftoa(buffer, c.number), c.count) << c.number;
        EXPECT_EQ(TextOf(buffer), c.text) << c.number;
    }
}

TEST(CharArrayUtilityTest, FormatIntGroupsByThreeFromTheRight) {
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {{u"", u""},
                 {u"7", u"7"},
                 {u"123", u"123"},
                 {u"1234", u"1.234"},
                 {u"1234567", u"1.234.567"},
                 {u"-1234", u"-1.234"},
                 {u"123456", u"123.456"}};
    for (const auto& c : cases) {
        std::array<char16_t, 12> buffer{};
        // copy() adds no end mark; the zeros from the buffer's initialisation provide it. The
        // spare units leave room for the dots, since 1234567 grows from 7 units to 9.
        std::u16string(c.in).copy(buffer.data(), buffer.size());
        C::FormatInt(buffer);
        EXPECT_EQ(TextOf(buffer), c.out);
    }
}

TEST(CharArrayUtilityTest, ConcatenateJoinsTextsEvenIntoOneOfThem) {
    std::array<char16_t, 12> a{u'A', u'B'};
    const std::array<char16_t, 3> b{u'C', u'D', u'E'}; // no zero unit: ends with the array
    // The target is also the first and the last source, so its old text "AB" must still be
    // available after writing has begun.
    C::Concatenate(a, {a, b, a});
    EXPECT_EQ(TextOf(a), u"ABCDEAB");
    std::array<char16_t, 3> exact{};
    C::Concatenate(exact, {b}); // exactly the sum of the lengths is enough
    EXPECT_EQ(TextOf(exact), u"CDE");
}

TEST(CharArrayUtilityTest, TooSmallBuffersThrowWithTheirMessage) {
    std::array<char16_t, 3> three{};
    std::array<char16_t, 6> six{u'1', u'2', u'3', u'4', u'5', 0};
    std::array<char16_t, 6> room{};
    std::array<char16_t, 2> two{};
    const std::array<char16_t, 3> src{u'x', u'y', u'z'};
    // itoa needs one unit more than the digits: 123 wants 4 and is refused by three, while 12
    // wants exactly 3.
    EXPECT_EQ(MessageOf([&] { C::itoa(three, 123); }), "itoa insufecent memory iusses.");
    EXPECT_EQ(MessageOf([&] { C::itoa(three, 12); }), ""); // count + 1 fits
    // ftoa needs the whole part's digits plus 4: 123.5 wants 7 units and 12.5 wants 6.
    EXPECT_EQ(MessageOf([&] { C::ftoa(room, 123.5f); }), "ftoa insufecent memory iusses.");
    EXPECT_EQ(MessageOf([&] { C::ftoa(room, 12.5f); }), ""); // count + 4 fits
    EXPECT_EQ(MessageOf([&] { C::Concatenate(two, {src}); }), "Concatenate insufecent memory iusses.");
    // "12.345" would fill all six units and is still refused, so FormatInt needs room beyond the
    // text, whereas Concatenate accepts an exact fit.
    EXPECT_EQ(MessageOf([&] { C::FormatInt(six); }), "FormatInt insufecent memory iusses.");
    EXPECT_EQ(TextOf(six), u"12345"); // a refused format leaves the text alone
}

} // namespace
} // namespace zorbel
