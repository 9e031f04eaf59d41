#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "items/SpawnZone.h"

namespace zorbel {

class GameObject;
class Renderer;

/// Lays the race's item packs along the road's coin curve, once, six frames after the scene starts. Each
/// zone draws how many packs it gets and which from its weighted table, and puts one at random in each equal
/// slot of the zone (never in a slot's first tenth); packs stand on the road surface.
class ItemSpawner : public Component {
public:
    using Rate = SpawnZone::Rate;

    /// Frames waited before placing, so the road and its navigation mesh are in place.
    static constexpr int WAIT_FRAMES = 6;
    /// Reach of the walkable-area query around a curve point.
    static constexpr float NAV_SEARCH_DISTANCE = 200000.0f;
    /// Reach of the rays down onto the road.
    static constexpr float RAY_DISTANCE = 2000.0f;
    /// Heights the two rays start from, and the gap left under a pack.
    static constexpr float FIRST_RAY_HEIGHT = 3.0f;
    static constexpr float SECOND_RAY_HEIGHT = 100.0f;
    static constexpr float SPAWN_HEIGHT = 0.5f;
    /// A pack lands between this fraction of its slot and the slot's end.
    static constexpr float SLOT_MIN_FRACTION = 0.1f;

    /// Only where the road surface is exactly level.
    bool apperOnlyInPlanes = false;
    /// Processed in this order.
    std::vector<SpawnZone> spawnZones;
    /// The level's road is built of long pieces laid in world space, so their origins say nothing about
    /// where a pack is: true stands each pack on the surface under its own curve point, turned to face along
    /// the curve. False stands it over the origin of the road piece hit, turned as that piece.
    bool followCurve = false;

    /// Runs the placement routine.
    void Start() override;
    /// Places every zone's packs now (what the routine does after its wait).
    void PlaceAll();

    /// The template an x in [0, total weight] picks: the first entry whose weight is more than what is left
    /// of x. Null when x runs past every entry or the entry has no template: such a draw places nothing.
    static GameObject* PickPack(const std::vector<Rate>& rates, float x);
    /// A template drawn from the table by the process generator; null as PickPack.
    static GameObject* DrawPack(const std::vector<Rate>& rates);
    /// The point at curve length `t` (past the end: along the last segment); nothing for an empty curve.
    static std::optional<Vector3> PointAt(const std::vector<Vector3>& curve, float t);

    /// World boxes of the non-mine packs placed.
    const std::vector<Bounds>& PlacedBounds() const { return m_bounds; }
    /// The packs placed, in order.
    const std::vector<Ref<GameObject>>& Packs() const { return m_packs; }

private:
    Routine Place();
    void PlaceZone(const SpawnZone& zone, const std::vector<Vector3>& curve, float length);
    /// Places one pack of the zone at curve point `p` heading `direction`; false when that slot stays empty.
    bool PlacePack(const SpawnZone& zone, const Vector3& p, const Vector3& direction);

    std::vector<Bounds> m_bounds;
    std::vector<Renderer*> m_rendererCache;
    std::vector<Ref<GameObject>> m_packs;
    int m_wakableMask = 0;
    int m_roadLayer = 0;
};

} // namespace zorbel
