/*
 * Turns text such as "UFO:3,Nitro:2" into two race slots and maps power names to types and back.
 * Parse checks one pair at a time into a local array and stops at the first problem, so the
 * caller's slots change only when the whole text is good.
 */
#include "items/powers/PowerSlotsOption.h"

#include <cctype>
#include <charconv>

namespace zorbel {

namespace {
constexpr BoostType ALL[] = {BoostType::GodHand, BoostType::Nitro, BoostType::UFO, BoostType::Teleport};

// The casts matter: std::tolower is undefined for negative char values other than EOF.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

const char* PowerSlotsOption::Name(BoostType type) {
    return ToString(type);
}

std::optional<BoostType> PowerSlotsOption::FromName(std::string_view name) {
    for (BoostType type : ALL)
        if (SameLetters(name, Name(type))) return type;
    return std::nullopt;
}

// An empty return means success. Spaces aren't trimmed, so "UFO:3, Nitro:2" fails on the name "
// Nitro".
std::string PowerSlotsOption::Parse(std::string_view text, Slots& slots) {
    const std::string names = "GodHand, Nitro, UFO or Teleport";
    Slots parsed{};
    std::size_t filled = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view pair =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // Tested before the pair is read, which keeps `filled` within the array; even an empty
        // third piece, as in "UFO:3,Nitro:2,", gets this message.
        if (filled == parsed.size()) return "--powers fills at most two slots";
        const std::size_t colon = pair.find(':');
        if (colon == std::string_view::npos)
            return "--powers needs TYPE:COUNT pairs (like UFO:3,Nitro:2), not '" + std::string(pair) + "'";
        const std::string_view name = pair.substr(0, colon);
        const std::string_view count = pair.substr(colon + 1);
        const std::optional<BoostType> type = FromName(name);
        if (!type) return "--powers: no power named '" + std::string(name) + "' (powers: " + names + ")";
        int uses = 0;
        // The `end` test refuses trailing characters, as in "3x", and `ec` catches numbers too big
        // for an int.
        const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), uses);
        if (count.empty() || ec != std::errc{} || end != count.data() + count.size() || uses < 1 ||
            uses > MOST_USES)
            return "--powers: the count of " + std::string(Name(*type)) +
                   " must be a whole number from 1 to " + std::to_string(MOST_USES) + ", not '" +
                   std::string(count) + "'";
        for (std::size_t i = 0; i < filled; ++i)
            if (parsed[i].type == static_cast<int>(*type))
                return "--powers: " + std::string(Name(*type)) + " is given twice";
        parsed[filled++] = {static_cast<std::int32_t>(*type), true, uses};
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    slots = parsed;
    return "";
}

} // namespace zorbel
