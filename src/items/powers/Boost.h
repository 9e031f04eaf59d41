#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"

namespace zorbel {

/// The base of the four powers: what the pre-race slots and the HUD show of a power, and the switch that runs
/// it. A power runs exactly while its component is enabled; it disables itself when it is created and again
/// when it ends.
class Boost : public Component {
public:
    /// The button the HUD creates for this power (a template; empty until the HUD has one).
    Ref<GameObject> button;
    /// The power's icon on the pre-race slot: a sprite name.
    std::string logo;
    /// The power's colour on the pre-race slot.
    Color color = Color::white;
    static constexpr int DEFAULT_PRICE = 500;
    static constexpr int DEFAULT_MAX = 5;

    /// Coins per use when bought before a race.
    int price = DEFAULT_PRICE;
    /// Greatest count that can be carried into a race.
    int max = DEFAULT_MAX;

    void Awake() override;
    void OnDisable() override;

protected:
    /// Posts an audio event on the rider's object (nothing when there is no rider or no event).
    static void PostAudio(const std::string& event);
};

} // namespace zorbel
