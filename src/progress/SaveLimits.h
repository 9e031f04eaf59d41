#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace zorbel {

struct GameData;

/// Bounds on what a save may hold, so a damaged or hostile save cannot grow lists without bound, send an
/// index outside a table or carry a value the game would misread; and the one way stored counts grow.
class SaveLimits {
public:
    /// Longest list kept from a save; later entries are dropped with a logged error.
    static constexpr std::size_t MAX_LIST_LENGTH = 4096;
    /// Highest motorcycle index a save or a caller may ask for (there are ten models).
    static constexpr std::int32_t MAX_SHIP_INDEX = 63;
    /// Highest helmet, outfit or paint number a save or a caller may ask for.
    static constexpr std::int32_t MAX_ITEM_INDEX = 1023;
    /// Most skulls a record can have won: three a level, for as many levels as a save keeps.
    static constexpr std::int32_t MAX_SKULLS = 3 * std::int32_t(MAX_LIST_LENGTH);
    /// The steering sensitivity the controls use (they treat anything outside as the nearer end).
    static constexpr float MIN_SENSIBILITY = 1.0f;
    static constexpr float MAX_SENSIBILITY = 6.0f;
    /// Volumes in decibels, as the facade keeps them.
    static constexpr float MIN_VOLUME = -80.0f;
    static constexpr float MAX_VOLUME = 0.0f;
    /// Longest level name, selected level or version text (a level file allows the same).
    static constexpr std::size_t MAX_NAME_BYTES = 256;
    /// Longest race time kept as a level's best or last time, in seconds (a day).
    static constexpr float MAX_RACE_SECONDS = 86400.0f;
    /// Longest odometer reading, in kilometres.
    static constexpr float MAX_KM = 1.0e9f;
    /// All four level status flags.
    static constexpr std::int32_t LEVEL_STATUS_BITS = 15;

    /// True when `index` may size or index a list capped at `maxIndex`; logs an error naming `what` if not.
    static bool CheckIndex(std::int64_t index, std::int32_t maxIndex, const char* what);

    /// Brings a record just read from a save within bounds, logging each change: index-like values that are
    /// negative or beyond their cap (selected motorcycle and character, upgrade levels, skins, helmets,
    /// power types) become 0; skulls, sensitivity, volumes, odometers and combo and attempt counts are
    /// clamped to their ranges; negative or absurd race times read as none; an overlong version is cut, an
    /// overlong selected level is dropped, and so is a level entry whose name no level could have. Returns
    /// how many values were changed.
    static int Enforce(GameData& data);

    /// `total + amount` held at the type's end instead of wrapping round: a full purse stays full.
    template <typename T>
    static constexpr T Add(T total, T amount) {
        static_assert(std::is_integral_v<T>);
        T sum{};
        if (!__builtin_add_overflow(total, amount, &sum)) return sum;
        return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    /// `total - amount` for a count that can't go below nothing: a short purse reads as empty.
    template <typename T>
    static constexpr T Sub(T total, T amount) {
        static_assert(std::is_unsigned_v<T>);
        return total > amount ? T(total - amount) : T(0);
    }
};

} // namespace zorbel
