#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace zorbel {

class Transform;

/// A loose prop by the road (a cone, a crate) that the rider knocks aside: a fast rider carries it along
/// for the moment before it disappears; every prop knocked counts toward the props achievement.
class PhysicItem : public Component {
public:
    /// Authored rider speed above which the prop is carried along (scaled like every authored speed).
    float minPlayerSpeed = 60.0f;

    /// Strength and reach of the knock.
    static constexpr float EXPLOSION_FORCE = 450.0f;
    static constexpr float EXPLOSION_RADIUS = 10.0f;
    /// The knock comes from this far below the rider, drawn in between.
    static constexpr float MIN_DROP = 0.2f;
    static constexpr float MAX_DROP = 2.0f;
    /// Seconds from the knock until the prop is gone, and until it would be let go of.
    static constexpr float LIFETIME = 1.0f;
    static constexpr float RELEASE_SECONDS = 2.5f;

    /// Progress of the props achievement (props knocked over / 10), for the achievement service; the event
    /// belongs to the running engine.
    static Event<std::uint64_t>& onAchievementProgress();

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine Release(Ref<Transform> rider);
    bool m_knocked = false;
};

} // namespace zorbel
