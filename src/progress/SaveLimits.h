#pragma once

#include <cstddef>
#include <cstdint>

namespace zorbel {

struct GameData;

/// Bounds on what a save may hold, so a damaged or hostile save cannot grow lists without bound or send
/// an index outside a table.
class SaveLimits {
public:
    /// Longest list kept from a save; later entries are dropped with a logged error.
    static constexpr std::size_t MAX_LIST_LENGTH = 4096;
    /// Highest motorcycle index a save or a caller may ask for (there are ten models).
    static constexpr std::int32_t MAX_SHIP_INDEX = 63;
    /// Highest helmet, outfit or paint number a save or a caller may ask for.
    static constexpr std::int32_t MAX_ITEM_INDEX = 1023;

    /// True when `index` may size or index a list capped at `maxIndex`; logs an error naming `what` if not.
    static bool CheckIndex(std::int64_t index, std::int32_t maxIndex, const char* what);

    /// Resets every index-like value of a record read from a save that is negative or beyond its cap
    /// (selected motorcycle and character, upgrade levels, skins, helmets, power types) to 0, logging
    /// each; returns how many were reset.
    static int RefuseBadIndices(GameData& data);
};

} // namespace zorbel
