#pragma once

#include <cstdint>
#include <string>

namespace zorbel {

/// How the results page and the menus write counts: "." between groups of three digits (1000 is "1.000").
class StatsNumberText {
public:
    StatsNumberText() = delete;

    static std::string Grouped(std::uint64_t value);
    static std::string Plain(std::uint64_t value) { return std::to_string(value); }
};

} // namespace zorbel
