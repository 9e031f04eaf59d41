#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "flow/PreRaceShop.h"
#include "progress/BoostType.h"

namespace zorbel {

class Transform;

/// The power shop: the list of the four powers with their prices, the primary slot it fills with its pips,
/// the spare slot and the coins left. On the pre-race page the coins are reserved as the player shops and
/// charged when the race starts; in the garage's powers tab each use is paid for at once. The powers' own
/// numbers come from the power manager.
class PowerShop final : public PreRaceShop {
public:
    /// Pips in each slot's bar: at least any power's maximum.
    static constexpr int PIPS = 10;

    void Build(Transform* root) override;
    void StartRace() override;

    /// Lays the shop into the garage's powers tab (anchored at the tab's top).
    static void BuildInto(Transform* tab);

    // A power as the shop shows it; the power manager's numbers, or the powers' defaults before it exists.
    static int Price(BoostType type);
    static int Max(BoostType type);
    static zorbel::Color Color(BoostType type);
    /// The power's icon in the UI atlas.
    static std::string Icon(BoostType type);

private:
    struct Layout;
    static void Lay(Transform* parent, const Layout& layout, bool chargeAtOnce);
};

} // namespace zorbel
