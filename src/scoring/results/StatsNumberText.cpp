/*
 * Places each dot by counting the digits still to come: 1234567 gets one with six and with three
 * left, giving 1.234.567.
 */
#include "scoring/results/StatsNumberText.h"

namespace zorbel {

std::string StatsNumberText::Grouped(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

} // namespace zorbel
