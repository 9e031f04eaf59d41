#pragma once

namespace zorbel {

/// Bit flags of a level's state in the progress record (stored as their integer value).
enum class LevelStatus : int { None = 0, Bloked = 1, Completed = 2, Perfect = 4, Selected = 8 };

constexpr LevelStatus operator|(LevelStatus a, LevelStatus b) {
    return LevelStatus(int(a) | int(b));
}
constexpr LevelStatus operator&(LevelStatus a, LevelStatus b) {
    return LevelStatus(int(a) & int(b));
}
constexpr LevelStatus operator~(LevelStatus a) {
    return LevelStatus(~int(a));
}
/// True when any of the flags in `mask` is set.
constexpr bool HasFlag(LevelStatus status, LevelStatus mask) {
    return (int(status) & int(mask)) != 0;
}

} // namespace zorbel
