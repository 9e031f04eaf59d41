/*
 * Tells a driver what is near on its lane, moving or standing. Traffic questions go straight to
 * the wrapped lane view, and with none set the answer is false. Standing hazards are measured on
 * the ground plane from a cached list of obstacles and mines, which NearestStanding has Refresh
 * renew before reading it.
 */
#include "app/race/HazardSight.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "items/MineItem.h"
#include "items/Obstacle.h"
#include "road/Road.h"

namespace zorbel {

namespace {

// The hazard's footprint across and along the road, from its box (a unit box when it has none); false
// when its box is switched off (a barrier once hit).
bool Footprint(const GameObject& go, float& length, float& halfWidth) {
    length = 1.0f;
    halfWidth = 0.5f;
    if (const BoxCollider* box = go.GetComponent<BoxCollider>()) {
        if (!box->enabled()) return false;
        length = box->size().z;
        halfWidth = 0.5f * box->size().x;
    }
    return true;
}

} // namespace

void HazardSight::Refresh() const {
    GameObject* road = Road::instance ? Road::instance->gameObject() : nullptr;
    const float now = Time::time();
    // m_lookedAt starts at -1, so the first call searches even when there is no road and both road
    // pointers are null.
    if (road == m_road.Get() && m_lookedAt >= 0.0f && now - m_lookedAt < REFRESH_SECONDS) return;
    m_road = road;
    m_lookedAt = now;
    m_hazards.clear();
    const auto add = [this](const Component* c) {
        // A barrier once hit, or a mine once taken, is switched off and no longer in the way.
        if (!c->isActiveAndEnabled()) return;
        Standing s;
        s.position = c->transform()->position();
        if (!Footprint(*c->gameObject(), s.length, s.halfWidth)) return;
        m_hazards.push_back(s);
    };
    for (const Obstacle* o : GameObject::FindObjectsOfType<Obstacle>())
        add(o);
    for (const MineItem* m : GameObject::FindObjectsOfType<MineItem>())
        add(m);
}

bool HazardSight::NearestOnLane(int32_t lane, const Vector3& laneCentre, const Vector3& forward, float behind,
                                float ahead, float& gap, float& speed) const {
    return traffic && traffic->NearestOnLane(lane, laneCentre, forward, behind, ahead, gap, speed);
}

bool HazardSight::NearestStanding(int32_t, const Vector3& laneCentre, const Vector3& forward, float ahead,
                                  float& gap) const {
    Refresh();
    const Vector3 along = Vector3(forward.x, 0.0f, forward.z).normalized();
    if (along == Vector3::zero) return false;
    const Vector3 across(along.z, 0.0f, -along.x);
    bool found = false;
    for (const Standing& h : m_hazards) {
        const Vector3 d = h.position - laneCentre;
        const float centre = Vector3::Dot(d, along);
        const float half = 0.5f * h.length;
        // Signed gap to the hazard's nearer end, 0 while the lane point lies within its length. At
        // length 2, centres at 10, 0.5 and -1.5 give 9, 0 and -0.5; a centre at -2.5 gives -1.5,
        // beyond -half, and is dropped.
        const float s = centre > half ? centre - half : (centre < -half ? centre + half : 0.0f);
        if (s < -half || s > ahead) continue;
        if (Mathf::Abs(Vector3::Dot(d, across)) >= h.halfWidth + RIDER_HALF_WIDTH) continue;
        // The caller's gap may hold anything on entry, so the first hazard is taken without
        // comparing. With none found, gap stays untouched.
        if (!found || s < gap) {
            gap = s;
            found = true;
        }
    }
    return found;
}

} // namespace zorbel
