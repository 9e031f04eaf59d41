/*
 * Find looks up the rider's parts, and the reads then go through those references with an idle
 * answer when a part is missing. Speed and the two stunt flags come from an IScoringRider if there
 * is one, otherwise from Player. The edge and the effects have their own parts and do not depend
 * on that choice.
 */
#include "scoring/ScoringRider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "rider/Player.h"

namespace zorbel {

void ScoringRider::Find(const GameObject* rider) {
    m_standIn.Find(rider);
    m_player = rider ? rider->GetComponent<Player>() : nullptr;
    m_ground.Find(rider);
    m_effects.Find(rider);
}

float ScoringRider::Speed() const {
    if (const IScoringRider* s = m_standIn.Get()) return s->Speed();
    const Player* p = m_player.Get();
    return p ? p->Speed() : 0.0f;
}

bool ScoringRider::Wheelie() const {
    if (const IScoringRider* s = m_standIn.Get()) return s->Wheelie();
    const Player* p = m_player.Get();
    return p && p->Wheelie();
}

bool ScoringRider::Special() const {
    if (const IScoringRider* s = m_standIn.Get()) return s->Special();
    const Player* p = m_player.Get();
    return p && p->Special();
}

RoadEdge ScoringRider::Edge() const {
    const IPlayerGround* g = m_ground.Get();
    return g ? g->GetRoadEdge() : RoadEdge::None;
}

void ScoringRider::Effect(PlayerParticlesActions action) const {
    if (IPlayerEffects* e = m_effects.Get()) e->CallAction(action, false);
}

float ScoringRider::CapsuleRadius(const GameObject& rider) {
    const Vector3 scale = rider.transform()->lossyScale();
    // Absolute values keep a mirrored, negative scale from giving a negative radius. Height is
    // ignored. A capsule of radius 0.4 under scale (1, 1, 2) yields 0.8.
    const float across = std::max(std::abs(scale.x), std::abs(scale.z));
    if (const auto* capsule = rider.GetComponent<CapsuleCollider>()) return capsule->radius() * across;
    // The race's rider carries a box; its narrower side stands in for the capsule's diameter.
    if (const auto* box = rider.GetComponent<BoxCollider>())
        return 0.5f * std::min(std::abs(box->size().x * scale.x), std::abs(box->size().z * scale.z));
    // This fallback is returned as it is, without the rider's scale.
    return DEFAULT_RADIUS;
}

} // namespace zorbel
