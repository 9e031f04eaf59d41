#pragma once

#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "items/powers/Boost.h"

namespace zorbel {

class Player;
class PowerEffect;
class Renderer;

/// The jump ahead: the rider vanishes, reappears about a hundred metres further on the centre lane and is
/// invulnerable from firing to the end (about 2.2 s), so traffic it touches is blown aside.
class TeleportBoost : public Boost {
public:
    /// Metres between rail points.
    static constexpr float DISTANCE_POINTS = 8.0f;
    /// The lane the rider lands on: the centre one.
    static constexpr int RAIL_INDEX = 1;

    /// How far ahead the rider reappears, in metres along the road.
    float distance = 100.0f;
    /// Carried by the power for the controls; the jump's own timing is fixed.
    float delay = 0.5f;
    float duration = 1.0f;
    /// Template of the teleport effect.
    Ref<GameObject> effect;
    /// Audio events at departure and at arrival.
    std::string audioStart;
    std::string audioEnd;
    /// Fired when the rider lands, so the follow camera can blend out of the jump.
    Event<> onTeleport;

    /// The point of the centre rail the jump lands on, from the rider's road index.
    int TargetIndex(int roadIndex, int railPoints) const;

    /// The effect instance, while it exists.
    GameObject* teleportEffect() const { return m_teleportEffect.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeEffect();
    void HideRider(Player& rider);
    void ShowRider();
    void Protect(Player& rider, bool on);
    Routine Jump();

    Ref<Player> m_rider; // the rider this run carries
    std::vector<Ref<Renderer>> m_hidden;
    Ref<PowerEffect> m_particleSystem;
    Ref<GameObject> m_teleportEffect;
    RoutineHandle m_routine;
};

} // namespace zorbel
