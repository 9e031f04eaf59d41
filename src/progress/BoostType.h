#pragma once

namespace zorbel {

/// The four powers that can be bought before a race.
enum class BoostType : int { GodHand = 0, Nitro = 1, UFO = 2, Teleport = 3 };

} // namespace zorbel
