#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "progress/BoostData.h"
#include "progress/BoostType.h"

namespace zorbel {

class Boost;
class GameObject;
class GodHandBoost;
class NitroBoost;
class TeleportBoost;
class UFOBoost;

/// The one power manager: it holds the four powers, fires one at a time and charges it to the pre-race slot
/// that carries it, and answers the pre-race and HUD pages' questions about each power. It outlives scene
/// loads; a second one destroys itself.
class BoostManager : public Component {
public:
    /// Number of pre-race slots.
    static constexpr int SLOT_COUNT = 2;

    static constexpr InstanceSlot<BoostManager> instance{};

    Ref<GodHandBoost> godHand;
    Ref<NitroBoost> nitro;
    Ref<UFOBoost> ufo;
    Ref<TeleportBoost> teleport;

    /// True while any of the four powers runs.
    bool IsActive() const;
    /// Fires a power unless one is already running, and takes one use from the slot that carries it.
    void Active(BoostType boost);
    /// The power's component; null for a value outside the enumeration.
    Boost* GetBoost(BoostType boost) const;

    // What the pre-race slots and the HUD show of a power; defaults when there is no such power.
    int Price(BoostType boost) const;
    zorbel::Color Color(BoostType boost) const;
    std::string Logo(BoostType boost) const;
    GameObject* Button(BoostType boost) const;
    int Max(BoostType boost) const;

    /// A pre-race slot as the race sees it: the race's own slots when given, else the stored ones.
    BoostData Slot(int index) const;
    /// The race carries these slots instead of the stored ones, and charges them; nothing is saved.
    void UseRaceSlots(const std::array<BoostData, SLOT_COUNT>& slots) { m_raceSlots = slots; }
    /// Back to the slots of the progress record.
    void UseStoredSlots() { m_raceSlots.reset(); }
    /// Fires the power of a slot that is filled and has uses left; false when nothing was fired.
    bool FireSlot(int index);
    /// Ends every running power at once (a new race starts).
    void EndAll();

    /// Powers fired and vehicles destroyed by a power since the last ResetCounts.
    int firedCount() const { return m_fired; }
    int destroyedCount() const { return m_destroyed; }
    void ResetCounts();
    /// A power destroyed vehicles.
    void CountDestroyed(int vehicles = 1) { m_destroyed += vehicles; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Charge(BoostType boost);
    /// A crash with traffic while the nitro or the jump ahead runs blows the vehicle aside.
    void OnTrafficCrash();

    std::optional<std::array<BoostData, SLOT_COUNT>> m_raceSlots;
    int m_fired = 0;
    int m_destroyed = 0;
};

} // namespace zorbel
