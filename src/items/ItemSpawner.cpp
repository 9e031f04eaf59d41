/*
 * Spreads item packs along the coin curve, zone by zone. Start runs a routine that waits and then
 * calls PlaceAll, which resolves the masks the later steps use and hands each usable zone to
 * PlaceZone. PlaceZone picks one curve length per slot, turns it into a point with a CurveWalk,
 * and lets PlacePack find the road there, draw a template and instantiate it. The masks must be
 * set before PlacePack runs, which is why PlaceAll is the way in.
 */
#include "items/ItemSpawner.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "items/GameItem.h"
#include "items/MineItem.h"
#include "road/Road.h"

namespace zorbel {

namespace {

// Walks the coin curve forward to growing lengths; later targets go on from where the last one stopped.
class CurveWalk {
public:
    // Needs a non-empty curve, because size() - 1 would wrap on an empty one; both users check
    // first. The curve is held by reference and must outlive the walk.
    explicit CurveWalk(const std::vector<Vector3>& curve)
        : m_curve(curve), m_last(curve.size() - 1), m_a(curve[0]),
          m_b(curve[std::min<std::size_t>(1, m_last)]) {}

    // The point at curve length t; past the end, along the last segment.
    Vector3 To(float t) {
        // With points at 0, 10 and 20 on a line, t = 14 loads two segments, leaving m_s = 20 and
        // m_segment = 10, so the result is 10 + (10 - 6) = 14. Earlier segments are not revisited,
        // so targets must not decrease.
        while (m_s < t && m_j < m_last) {
            m_a = m_curve[m_j];
            m_b = m_curve[m_j + 1];
            m_segment = Vector3::Distance(m_a, m_b);
            m_s += m_segment;
            ++m_j;
        }
        return m_segment > 0.0f ? m_a + Direction() * (m_segment - (m_s - t)) : m_a;
    }
    Vector3 Direction() const { return m_segment > 0.0f ? (m_b - m_a) / m_segment : Vector3::forward; }

private:
    const std::vector<Vector3>& m_curve;
    std::size_t m_last;
    Vector3 m_a, m_b;
    float m_s = 0.0f;
    float m_segment = 0.0f;
    std::size_t m_j = 0;
};

} // namespace

void ItemSpawner::Start() {
    StartRoutine(Place());
}

Routine ItemSpawner::Place() {
    co_await WaitFrames(WAIT_FRAMES);
    PlaceAll();
}

void ItemSpawner::PlaceAll() {
    // Only the records start over here; packs from an earlier call are not destroyed.
    m_bounds.clear();
    m_packs.clear();
    m_rendererCache.clear();
    m_rendererCache.reserve(15);
    const int walkable = NavMesh::GetAreaFromName("Walkable");
    m_wakableMask = walkable >= 0 ? 1 << walkable : 0;
    m_roadLayer = LayerMask::NameToLayer("Road");
    if (!Road::instance) {
        Log::Error("Road is not initialized.");
        return;
    }
    if (spawnZones.empty()) return;
    const float length = Road::CoinsLength();
    const std::vector<Vector3>& curve = Road::instance->coinsCurve;
    if (curve.empty()) return;
    for (const SpawnZone& zone : spawnZones)
        if (zone.minAmount > 0 && zone.maxAmount > 0 && !zone.objectRates.empty())
            PlaceZone(zone, curve, length);
}

void ItemSpawner::PlaceZone(const SpawnZone& zone, const std::vector<Vector3>& curve, float length) {
    const int n = Random::Range(zone.minAmount, zone.maxAmount);
    const float start = std::max(length * zone.minDistance, 0.0f);
    const float end = std::max(length * zone.maxDistance, 0.0f);
    if (n == 0) return;
    const float step = (end - start) / static_cast<float>(n);
    if (step == 0.0f) return;

    CurveWalk walk(curve);
    for (int h = 0; h < n; ++h) {
        const float r = Random::Range(SLOT_MIN_FRACTION, 1.0f);
        // With start 200, step 200 and h = 1, t falls between 420 and 600. Slots follow one
        // another, so with a positive step the targets grow as CurveWalk needs.
        const float t = start + step * static_cast<float>(h) + step * r;
        const Vector3 point = walk.To(t);
        PlacePack(zone, point, walk.Direction());
    }
}

bool ItemSpawner::PlacePack(const SpawnZone& zone, const Vector3& p, const Vector3& direction) {
    NavMeshHit nav;
    if (!NavMesh::SamplePosition(p, nav, NAV_SEARCH_DISTANCE, m_wakableMask)) return false;
    const int roadMask = m_roadLayer >= 0 ? 1 << m_roadLayer : 0;
    RaycastHit hit;
    if (!Physics::Raycast(nav.position + Vector3::up * FIRST_RAY_HEIGHT, Vector3::down, hit, RAY_DISTANCE,
                          roadMask))
        return false;
    Transform* road = hit.collider->transform();
    // Even a slight tilt of the surface refuses the slot.
    if (apperOnlyInPlanes && Vector3::Angle(Vector3::up, hit.normal) > 0.0f) return false;

    const Vector3 from = followCurve ? hit.point : road->position();
    RaycastHit ground;
    if (!Physics::Raycast(from + Vector3::up * SECOND_RAY_HEIGHT, Vector3::down, ground, RAY_DISTANCE,
                          roadMask))
        return false;
    const Vector3 spawn = ground.point + Vector3::up * SPAWN_HEIGHT;

    // Drawn only after the road checks pass, so a slot without usable road uses up no draw.
    GameObject* pack = DrawPack(zone.objectRates);
    if (!pack) {
        // An empty draw is content with a hole in its table, not a reason to stop the race's layout.
        Log::Warning("ItemSpawner: a pack draw gave no template; the slot stays empty");
        return false;
    }
    Quaternion rotation = road->rotation();
    if (followCurve) {
        // Height is dropped so the pack stays upright on slopes; a purely vertical direction
        // leaves nothing to face along and keeps the road piece's rotation.
        const Vector3 flat(direction.x, 0.0f, direction.z);
        if (flat.sqrMagnitude() > 0.0f) rotation = Quaternion::LookRotation(flat);
    }
    GameObject* made = GameObject::Instantiate(*pack, spawn, rotation);
    if (!made) return false;
    m_packs.emplace_back(made);

    // The first pickup found decides for the whole pack; a pack without any pickup counts as
    // non-mine and gets a box.
    const GameItem* first = made->GetComponentInChildren<GameItem>(true);
    if (!dynamic_cast<const MineItem*>(first)) {
        m_rendererCache = made->GetComponentsInChildren<Renderer>(true);
        if (!m_rendererCache.empty()) {
            Bounds box = m_rendererCache.front()->bounds();
            for (const Renderer* renderer : m_rendererCache)
                box.Encapsulate(renderer->bounds());
            m_bounds.push_back(box);
        }
        // Emptied so that no raw renderer pointers are kept after the box is built.
        m_rendererCache.clear();
    }
    return true;
}

GameObject* ItemSpawner::PickPack(const std::vector<Rate>& rates, float x) {
    for (const Rate& entry : rates) {
        // With weights 3 and 2, x = 3.5 fails the first test, becomes 0.5 and picks the second
        // entry, while x = 5 ends at 2 and picks none. The strict comparison keeps an entry of
        // weight 0 from being picked.
        if (x < entry.rate) return entry.itemPack.Get();
        x -= entry.rate;
    }
    return nullptr;
}

GameObject* ItemSpawner::DrawPack(const std::vector<Rate>& rates) {
    float total = 0.0f;
    for (const Rate& entry : rates)
        total += entry.rate;
    return PickPack(rates, Random::Range(0.0f, total));
}

std::optional<Vector3> ItemSpawner::PointAt(const std::vector<Vector3>& curve, float t) {
    if (curve.empty()) return std::nullopt;
    // Each call walks from the start of the curve, so calls may come with t in any order.
    return CurveWalk(curve).To(t);
}

} // namespace zorbel
