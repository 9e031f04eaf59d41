#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "rider/IPlayerHazard.h"
#include "rider/PlayerObstacle.h"
#include "road/RailType.h"
#include "traffic/GameObstacle.h"

namespace zorbel {

/// A fixed obstacle on the road (a rock, a barrier): the rider crashes into its solid box, and traffic,
/// whose bodies are solid too, gets a trigger contact from the twin box it adds and explodes on it.
///
/// While enabled its lane-occupant record is listed on GameObstacle::onStage as a standing occupant of its
/// lane. The autopilot steers round it; a traffic driver that comes within its static-obstacle distance
/// reports it and is switched off by its crash part, so the vehicle drives on into it and explodes.
class Obstacle : public Component, public IPlayerHazard {
public:
    /// Cleared while the rider is invulnerable after a crash; nothing here depends on it.
    static constexpr const auto& EnableCollisions = ObstacleCollisionsSwitch;

    /// The lane it stands on, found at its start.
    RailType railType = RailType::Left;

    PlayerHazardKind HazardKind() const override { return PlayerHazardKind::Obstacle; }
    float HazardDamage() const override { return 0.0f; }

    /// The box the rider crashes into, and its trigger twin.
    BoxCollider* SolidBox() const { return m_collider.Get(); }
    BoxCollider* TriggerBox() const { return m_trigger.Get(); }
    /// The lane-occupant record, made at its start.
    const GameObstacle& Record() const { return m_gameObstacle; }
    /// The rail whose nearest point is strictly nearest to `position` (ties and no road: the lower lane).
    static RailType NearestLane(const Vector3& position);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    GameObstacle m_gameObstacle;
    bool m_started = false;
    Ref<BoxCollider> m_collider;
    Ref<BoxCollider> m_trigger;
};

} // namespace zorbel
