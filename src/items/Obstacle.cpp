/*
 * Gives a fixed obstacle a trigger copy of its solid box and keeps its record on the shared stage
 * list while it is enabled. Start fills in the record and lists it first; later enablings list it
 * again, and disabling or destruction takes it off. The list is handed a pointer to a member of
 * this component, so the record must be removed before the component goes.
 */
#include "items/Obstacle.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "road/Road.h"
#include "traffic/PathFinding.h"

namespace zorbel {

void Obstacle::Awake() {
    // Fetched before the twin is added, while the solid box is the one to be found.
    m_collider = GetComponent<BoxCollider>();
    if (BoxCollider* solid = m_collider.Get(); solid && !m_trigger.Get()) {
        BoxCollider* trigger = gameObject()->AddComponent<BoxCollider>();
        trigger->isTrigger = true;
        trigger->SetCenter(solid->center());
        trigger->SetSize(solid->size());
        m_trigger = trigger;
    }
    // It stands where it was put: a rail follower would only destroy it at the rail's end.
    if (PathFinding* follower = GetComponent<PathFinding>()) Object::Destroy(follower);
}

void Obstacle::Start() {
    railType = NearestLane(transform()->position());
    m_gameObstacle.gameObject = gameObject();
    m_gameObstacle.enemyAI = nullptr;
    m_gameObstacle.speed = 0.0f;
    m_gameObstacle.rail = railType;
    // The length is taken along the box's z axis, and is zero when there is no box.
    m_gameObstacle.size = m_collider.Get() ? m_collider->size().z : 0.0f;
    m_gameObstacle.Initialize();
    m_started = true;
    GameObstacle::AddToStage(&m_gameObstacle);
}

void Obstacle::OnEnable() {
    // The first enabling comes before the record exists; Start lists it.
    if (m_started) GameObstacle::AddToStage(&m_gameObstacle);
}

void Obstacle::OnDisable() {
    GameObstacle::RemoveFromStage(&m_gameObstacle);
}

void Obstacle::OnDestroy() {
    GameObstacle::RemoveFromStage(&m_gameObstacle);
}

RailType Obstacle::NearestLane(const Vector3& position) {
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Without a road the loop body never runs and lane 0 is returned.
    for (int lane = 0; lane < Road::RAIL_COUNT && Road::instance; ++lane) {
        const Vector3 point = Road::SearchBestPoint(position, lane, 0, Road::WHOLE_RAIL);
        const float d = (point - position).sqrMagnitude();
        // Squared distances of 9, 4 and 4 give lane 1: the later equal one does not replace it.
        if (d < bestDistance) {
            bestDistance = d;
            best = lane;
        }
    }
    return static_cast<RailType>(best);
}

} // namespace zorbel
