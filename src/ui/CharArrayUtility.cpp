/*
 * Turns numbers into UTF-16 text in the caller's buffer and joins or groups such texts. Each
 * writing method works out the room it needs and has Need check it before the first write, so a
 * throw leaves the buffer as it was. itoa and ftoa share WriteDigits, which neither checks room
 * nor ends the text. Zero has no digits here, and the lengths and offsets of the callers depend on
 * that.
 */
#include "ui/CharArrayUtility.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorbel {

namespace {

// Negates in unsigned arithmetic because the lowest int64 has no positive counterpart; 0 - 2^63
// wraps to 2^63, the right magnitude.
std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

int DigitCount(std::uint64_t v) {
    int count = 0;
    for (; v != 0; v /= 10)
        ++count;
    return count;
}

void Need(std::size_t have, std::size_t need, const char* message) {
    if (have < need) throw InsufficientMemoryException(message);
}

/// Writes sign and digits (no terminator); the room was checked by the caller.
int WriteDigits(std::span<char16_t> out, std::int64_t number) {
    std::uint64_t m = Magnitude(number);
    const int digits = DigitCount(m);
    int at = 0;
    // The sign moves `at` to 1, which shifts the digits right. For -45, index 2 gets '5', index 1
    // gets '4', and 3 is returned.
    if (number < 0) out[at++] = u'-';
    for (int k = at + digits - 1; k >= at; --k, m /= 10)
        out[static_cast<std::size_t>(k)] = static_cast<char16_t>(CharArrayUtility::CHARACTER_0 + m % 10);
    return at + digits;
}

} // namespace

int CharArrayUtility::IntLenght(std::int64_t value) {
    return DigitCount(Magnitude(value));
}

int CharArrayUtility::itoa(std::span<char16_t> destination, std::int64_t number) {
    const int count = IntLenght(number) + (number < 0 ? 1 : 0);
    // One unit more than the text, for the closing zero: -45 needs 4. For 0 the count is 0 and
    // only the closing zero is written.
    Need(destination.size(), static_cast<std::size_t>(count) + 1, "itoa insufecent memory iusses.");
    WriteDigits(destination, number);
    destination[static_cast<std::size_t>(count)] = 0;
    return count;
}

int CharArrayUtility::ftoa(std::span<char16_t> destination, float number) {
    // NaN and the infinities are written as zero, giving ",00".
    const double value = std::isfinite(number) ? static_cast<double>(number) : 0.0;
    const double whole = std::trunc(value);
    const bool negative = value < 0.0;
    // Keeps the cast within int64, whose limit is about 9.22e18; larger values show as 9.2e18.
    const auto integer = static_cast<std::int64_t>(std::clamp(whole, -9.2e18, 9.2e18));
    const int count = IntLenght(integer) + (negative ? 1 : 0);
    // The four extra units are the separator, two decimals and the closing zero.
    Need(destination.size(), static_cast<std::size_t>(count) + 4, "ftoa insufecent memory iusses.");
    const auto hundredths = static_cast<int>(std::fabs(value - whole) * 100.0); // cut, not rounded
    int at = WriteDigits(destination, integer);
    // For -0.5 the whole part is 0, so WriteDigits writes neither digit nor sign; the '-' is added
    // here, giving "-,50". The count already includes it.
    if (negative && integer == 0) destination[static_cast<std::size_t>(at++)] = u'-';
    destination[static_cast<std::size_t>(at++)] = FLOAT_SEPARATOR;
    destination[static_cast<std::size_t>(at++)] = static_cast<char16_t>(CHARACTER_0 + hundredths / 10);
    destination[static_cast<std::size_t>(at++)] = static_cast<char16_t>(CHARACTER_0 + hundredths % 10);
    destination[static_cast<std::size_t>(at)] = 0;
    return count + 3;
}

void CharArrayUtility::Concatenate(std::span<char16_t> destination,
                                   std::initializer_list<std::span<const char16_t>> sources) {
    std::size_t total = 0;
    for (const auto& source : sources)
        total += static_cast<std::size_t>(GetLenght(source));
    // Only the text has to fit, without a closing zero, so a result may fill the destination
    // exactly.
    Need(destination.size(), total, "Concatenate insufecent memory iusses.");
    // Through a temporary: a source may be the destination itself.
    std::vector<char16_t> joined;
    joined.reserve(total);
    for (const auto& source : sources)
        joined.insert(joined.end(), source.begin(), source.begin() + GetLenght(source));
    std::copy(joined.begin(), joined.end(), destination.begin());
    if (total < destination.size()) destination[total] = 0;
}

// Every unit after a leading '-' is taken for a digit, so the text must be a plain whole number,
// as itoa writes it.
void CharArrayUtility::FormatInt(std::span<char16_t> array) {
    const int length = GetLenght(array);
    const int sign = length > 0 && array[0] == u'-' ? 1 : 0;
    const int digits = length - sign;
    // One separator per full group of three to the right of the first digit: 3 digits give 0, 4
    // give 1, 7 give 2.
    const int separators = digits > 0 ? (digits - 1) / 3 : 0;
    Need(array.size(), static_cast<std::size_t>(length + separators) + 1,
         "FormatInt insufecent memory iusses.");
    std::vector<char16_t> grouped;
    grouped.reserve(static_cast<std::size_t>(length + separators));
    for (int i = 0; i < length; ++i) {
        grouped.push_back(array[static_cast<std::size_t>(i)]);
        const int left = length - 1 - i; // digits still to come
        // For "-123456" the '.' follows the '3', where 3 digits are left. The sign also has a
        // multiple of three after it, and `i >= sign` keeps a '.' from following it.
        if (i >= sign && left > 0 && left % 3 == 0) grouped.push_back(THOUSANDS_SEPARATOR);
    }
    std::copy(grouped.begin(), grouped.end(), array.begin());
    array[grouped.size()] = 0;
}

int CharArrayUtility::GetLenght(std::span<const char16_t> array) {
    const auto end = std::find(array.begin(), array.end(), char16_t{0});
    return static_cast<int>(end - array.begin());
}

} // namespace zorbel
