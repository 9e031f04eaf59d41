#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zorbel {

/// Text helpers of the HUD.
class StringUtility {
public:
    StringUtility() = delete;

    /// A race time as "m:ss.t" (minutes, seconds, tenths; 83.5 gives "1:23.5"). The minutes wrap at 60: hours
    /// are not shown. The time is taken to the nearest millisecond first, then the tenths are cut, not
    /// rounded. Negative times show each part with its sign, as a time span's parts are ("-1:-23.-5").
    static std::string TimeToString(double seconds);
    /// The same into a fixed buffer (no allocation); returns the chars written, no terminator.
    static std::size_t TimeToString(double seconds, std::span<char> out);

    /// A count with "." between the groups of thousands (1234567 gives "1.234.567").
    static std::string Grouped(std::uint64_t value);

    /// The longest text TimeToString writes.
    static constexpr std::size_t TIME_TEXT_MAX = 16;
};

} // namespace zorbel
