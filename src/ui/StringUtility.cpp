/*
 * Formats race times and counts for display using integer arithmetic.
 */
#include "ui/StringUtility.h"

#include <cmath>
#include <cstdint>

#include "ui/text/CompositeFormat.h"

namespace zorbel {

std::size_t StringUtility::TimeToString(double seconds, std::span<char> out) {
    // A time span holds whole milliseconds, rounded half away from zero; anything it can't hold shows zero.
    const double ms = std::round(seconds * 1000.0);
    // Checked before the cast, because converting NaN, infinity or a value beyond 64 bits is
    // undefined.
    const std::int64_t total =
        std::isfinite(ms) && std::fabs(ms) < 9.2e18 ? static_cast<std::int64_t>(ms) : 0;
    // For 3725.99 s the total is 3725990: 62 minutes wrap to 2, the seconds are 5 and the tenths
    // 9, giving "2:05.9".
    const std::int64_t minutes = total / 60000 % 60;
    const std::int64_t secs = total / 1000 % 60;
    const std::int64_t tenths = total % 1000 / 100;
    return CompositeFormat::Format(out, "{0}:{1:D2}.{2:D1}", minutes, secs, tenths);
}

std::string StringUtility::TimeToString(double seconds) {
    char buffer[TIME_TEXT_MAX];
    return std::string(buffer, TimeToString(seconds, buffer));
}

std::string StringUtility::Grouped(std::uint64_t value) {
    std::string digits = std::to_string(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes where the digits left are a multiple of three: in 1234567 before the 2 and
        // the 5. The test on i keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

} // namespace zorbel
