#pragma once

#include "progress/BoostType.h"

namespace zorbel {

class GameObject;
class Transform;

/// Lays out a control layout in the scene being built, in the lower 40 % of the screen (the giant hand
/// strikes above it) and inside the safe area, for any screen from 16:9 to 20:9: the throttle and the brake
/// under the right thumb with the nitro and the shield above them; the arrows (or, when tilting, the brake
/// and the nitro) under the left thumb with the special and the power slots above. Each button carries its
/// desktop key.
class ControlLayout {
public:
    ControlLayout() = delete;

    enum class Steering { Tilt, Arrows };

    /// Builds the page and returns its canvas (which carries the page component).
    static GameObject* Build(Steering steering, bool automatic);
    /// A power's button for a pre-race slot, under `parent` (the power row).
    static GameObject* PowerButton(BoostType type, int slot, Transform* parent);

    /// Over the HUD, under the countdowns.
    static constexpr int SORTING_ORDER = 20;
};

} // namespace zorbel
