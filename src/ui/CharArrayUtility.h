#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "ui/text/InsufficientMemoryException.h"

namespace zorbel {

/// Number formatting into UTF-16 character buffers that the caller owns, for texts rebuilt without
/// allocating. A text ends at the first zero unit or at the end of its array. Buffers that are too small
/// throw InsufficientMemoryException. Negative numbers are written with a leading '-' (the sign counts as
/// one character).
class CharArrayUtility {
public:
    CharArrayUtility() = delete;

    static constexpr char16_t CHARACTER_0 = u'0';
    static constexpr char16_t FLOAT_SEPARATOR = u',';
    static constexpr char16_t THOUSANDS_SEPARATOR = u'.';

    /// The number of decimal digits of `value` (0 for 0; the sign is not a digit).
    static int IntLenght(std::int64_t value);
    /// Writes the digits of `number`, most significant first, and a zero unit; returns the characters
    /// written before the zero. 0 writes no digit.
    static int itoa(std::span<char16_t> destination, std::int64_t number);
    /// Writes the whole part as itoa does, ',', the first two decimals (cut, not rounded) and a zero unit;
    /// returns the characters written before the zero.
    static int ftoa(std::span<char16_t> destination, float number);
    /// Copies the texts of all sources one after another into destination (with a zero unit when it fits).
    static void Concatenate(std::span<char16_t> destination,
                            std::initializer_list<std::span<const char16_t>> sources);
    /// Puts '.' between groups of three digits counted from the right (1234567 becomes 1.234.567), in place,
    /// and ends the text with a zero unit.
    static void FormatInt(std::span<char16_t> array);
    /// The length of the text in the array.
    static int GetLenght(std::span<const char16_t> array);
};

} // namespace zorbel
