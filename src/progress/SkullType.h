#pragma once

namespace zorbel {

/// The three skulls a level can award.
enum class SkullType : int { Combo = 0, Time = 1, Coin = 2 };

} // namespace zorbel
