#include "app/race/HazardSight.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "items/Hole.h"
#include "items/MineItem.h"
#include "items/Obstacle.h"
#include "road/Road.h"

namespace zorbel {

void HazardSight::Refresh() const {
    GameObject* road = Road::instance ? Road::instance->gameObject() : nullptr;
    const float now = Time::time();
    if (road == m_road.Get() && m_lookedAt >= 0.0f && now - m_lookedAt < REFRESH_SECONDS) return;
    m_road = road;
    m_lookedAt = now;
    m_hazards.clear();
    for (const Obstacle* o : GameObject::FindObjectsOfType<Obstacle>())
        m_hazards.push_back({o->transform()->position(), 1.0f});
    for (const Hole* h : GameObject::FindObjectsOfType<Hole>())
        m_hazards.push_back({h->transform()->position(), 2.0f * h->radio.x});
    for (const MineItem* m : GameObject::FindObjectsOfType<MineItem>())
        m_hazards.push_back({m->transform()->position(), 1.0f});
}

bool HazardSight::NearestOnLane(int32_t lane, const Vector3& laneCentre, const Vector3& forward, float behind,
                                float ahead, float& gap, float& speed) const {
    bool found = traffic && traffic->NearestOnLane(lane, laneCentre, forward, behind, ahead, gap, speed);
    Refresh();
    const Vector3 along = Vector3(forward.x, 0.0f, forward.z).normalized();
    if (along == Vector3::zero) return found;
    const Vector3 across(along.z, 0.0f, -along.x);
    for (const Standing& h : m_hazards) {
        const Vector3 d = h.position - laneCentre;
        const float centre = Vector3::Dot(d, along);
        const float half = 0.5f * h.length;
        const float s = centre > half ? centre - half : (centre < -half ? centre + half : 0.0f);
        if (s < -behind || s > ahead || Mathf::Abs(Vector3::Dot(d, across)) >= HALF_WIDTH) continue;
        if (!found || Mathf::Abs(s) < Mathf::Abs(gap)) {
            gap = s;
            speed = 0.0f;
            found = true;
        }
    }
    return found;
}

} // namespace zorbel
