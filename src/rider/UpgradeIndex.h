#pragma once

#include <cstddef>
#include <cstdint>

namespace zorbel {

/// The error logged for a row outside any upgrade table of the rider.
inline constexpr const char* UPGRADE_INDEX_ERROR = "Shield Upgrade : index is not valid";

/// A row of an upgrade table with `count` rows that is safe to read for `index`: the index itself when it is
/// in the table; otherwise logs UPGRADE_INDEX_ERROR and gives the nearest row (0 for an empty table). Saved
/// data can carry levels that no table has, and reading past the table must never happen.
int32_t ValidUpgradeIndex(int32_t index, std::size_t count);

} // namespace zorbel
