/*
 * Moves a point index along the centre rail and derives from it the road segment the rider is on.
 * Update normally steps the index by at most one point, ahead or back according to the rider's
 * facing, and searches the road again when the facing flips or the last point is far off. The new
 * segment then decides the wrong-way effect, which flight switches off.
 */
#include "rider/PlayerRoadIndex.h"

#include <vector>

#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "road/Road.h"

namespace zorbel {

namespace {

// The centre rail of the scene's road; null when the scene has none yet.
const std::vector<Vector3>* CentreRail() {
    const Road* road = Road::instance;
    if (!road || !road->rails || road->rails->size() <= static_cast<std::size_t>(PlayerRoadIndex::RAIL_INDEX))
        return nullptr;
    const std::vector<Vector3>& points = (*road->rails)[PlayerRoadIndex::RAIL_INDEX].points;
    return points.empty() ? nullptr : &points;
}

Vector3 RailPoint(int32_t index) {
    const std::vector<Vector3>* rail = CentreRail();
    if (!rail) return Vector3::zero;
    const auto last = static_cast<int32_t>(rail->size()) - 1;
    // Clamping keeps any index readable: on a rail of 5 points, index 7 reads point 4.
    return (*rail)[static_cast<std::size_t>(Mathf::Clamp(index, 0, last))];
}

} // namespace

int32_t PlayerRoadIndex::CountPointsInRail() const {
    const std::vector<Vector3>* rail = CentreRail();
    return rail ? static_cast<int32_t>(rail->size()) - 1 : 0;
}

int32_t PlayerRoadIndex::Index() const {
    return Mathf::Min(m_index, CountPointsInRail());
}

Vector3 PlayerRoadIndex::NextWayPoint() const {
    return RailPoint(m_index);
}

Vector3 PlayerRoadIndex::LastWayPoint() const {
    return RailPoint(m_index > 0 ? m_index - 1 : 0);
}

void PlayerRoadIndex::FindParts() {
    m_partsFound = true;
    m_effects.Find(gameObject());
    m_ground.Find(gameObject());
}

void PlayerRoadIndex::Start() {
    FindParts();
}

void PlayerRoadIndex::ShowWrongWay(bool show) {
    m_enableWrongWay = show;
    // The second argument means stop, hence the negation.
    if (IPlayerEffects* effects = m_effects.Get())
        effects->CallAction(PlayerParticlesActions::WrongWay, !show);
}

void PlayerRoadIndex::Update() {
    // Progress is tracked in every game state: the HUD's road bar and the traffic read it during the
    // countdown too.
    if (!CentreRail()) return;
    if (!m_partsFound) FindParts();

    const Vector3 p = transform()->position();
    const Vector3 f = transform()->forward();
    const float lastDistance = (p - LastWayPoint()).sqrMagnitude();
    const bool along = Vector3::Dot(f, m_roadDirection) >= 0.0f;
    const float arrival = distanceToPoint * distanceToPoint;

    // Distances are compared squared: a radius of 10 makes arrival 100, so stepping continues
    // while the last point is less than about 14.1 away. m_LastIsFollowRoad starts false, so a
    // first frame along the road searches instead of stepping.
    if (along == m_LastIsFollowRoad && lastDistance < 2.0f * arrival) {
        const Vector3 target = along ? NextWayPoint() : LastWayPoint();
        if ((p - target).sqrMagnitude() < arrival) m_index += along ? 1 : -1;
        m_index = Mathf::Clamp(m_index, 0, CountPointsInRail());
    } else {
        // Turned about, or far from where we were (a teleport, a long flight): find the place again.
        const int32_t found = Road::SearchBestIndex(p, RAIL_INDEX, m_index, SEARCH_WINDOW);
        if (found >= 0) m_index = found;
    }
    m_LastIsFollowRoad = along;
    // At index 0 both points are point 0 and the direction is zero; its dot product of 0 counts as
    // facing forward, so no warning shows.
    m_roadDirection = NextWayPoint() - LastWayPoint();

    const float facing = Vector3::Dot(f, m_roadDirection);
    if (facing < 0.0f && !m_enableWrongWay)
        ShowWrongWay(true);
    else if (facing >= 0.0f && m_enableWrongWay)
        ShowWrongWay(false);

    const IPlayerGround* ground = m_ground.Get();
    if (ground && ground->IsFlying() && m_enableWrongWay) ShowWrongWay(false);
}

} // namespace zorbel
