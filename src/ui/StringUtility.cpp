#include "ui/StringUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "ui/lang/LanguageManager.h"
#include "ui/text/CompositeFormat.h"

namespace zorbel {

std::size_t StringUtility::TimeToString(double seconds, std::span<char> out) {
    // A time span holds whole milliseconds, rounded half away from zero; anything it can't hold shows zero.
    const double ms = std::round(seconds * 1000.0);
    const std::int64_t total =
        std::isfinite(ms) && std::fabs(ms) < 9.2e18 ? static_cast<std::int64_t>(ms) : 0;
    const std::int64_t minutes = total / 60000 % 60;
    const std::int64_t secs = total / 1000 % 60;
    const std::int64_t tenths = total % 1000 / 100;
    return CompositeFormat::Format(out, "{0}:{1:D2}.{2:D1}", minutes, secs, tenths);
}

std::string StringUtility::TimeToString(double seconds) {
    char buffer[TIME_TEXT_MAX];
    return std::string(buffer, TimeToString(seconds, buffer));
}

char StringUtility::DecimalMark(std::int32_t language) {
    constexpr std::int32_t FRENCH = 14, PORTUGUESE = 28, SPANISH = 34; // the platform's codes
    return language == SPANISH || language == FRENCH || language == PORTUGUESE ? ',' : '.';
}

std::string StringUtility::Decimal(double value, int places) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(places, 0, 6),
                                std::isfinite(value) ? value : 0.0);
    std::string text(buffer,
                     n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1) : 0);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text[point] = DecimalMark(LanguageManager::Shown());
    return text;
}

std::string StringUtility::ShownTime(double seconds) {
    std::string text = TimeToString(seconds);
    if (const std::size_t point = text.rfind('.'); point != std::string::npos)
        text[point] = DecimalMark(LanguageManager::Shown());
    return text;
}

std::string StringUtility::Grouped(std::uint64_t value) {
    std::string digits = std::to_string(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

} // namespace zorbel
