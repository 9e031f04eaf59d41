#pragma once

#include <vector>

#include "engine/ContextValue.h"
#include "engine/math/Vector3.h"
#include "road/RailType.h"

namespace zorbel {

class EnemyAI;
class GameObject;
class Transform;

/// One occupant of a lane (a traffic vehicle or a static obstacle), as the drivers and the spawner see it.
///
/// Not a component: a vehicle owns its record and lists it in `onStage` while it is enabled. Static obstacles
/// make a record too but leave it off the list, so drivers never steer around them.
class GameObstacle {
    struct OnStageTag;

public:
    /// Initial capacity of `onStage`.
    static constexpr int ON_STAGE_CAPACITY = 100;

    /// The lane occupants now on the road, in the order they were enabled: one list for the whole game, kept
    /// by the running engine (`*onStage` is the list).
    static constexpr ContextValue<std::vector<GameObstacle*>, OnStageTag> onStage{};

    /// Adds a record to `onStage` (once; adding it again does nothing).
    static void AddToStage(GameObstacle* obstacle);
    /// Takes a record off `onStage`; nothing when it is not listed.
    static void RemoveFromStage(GameObstacle* obstacle);
    /// True when the record is listed.
    static bool IsOnStage(const GameObstacle* obstacle);

    GameObject* gameObject = nullptr;
    /// The occupant's driver; null marks a static occupant.
    EnemyAI* enemyAI = nullptr;
    /// Depth of the occupant's box collider (its length).
    float size = 0.0f;
    float speed = 0.0f;
    RailType rail = RailType::Center;
    /// World position, refreshed by Initialize and Update.
    Vector3 position;

    /// Takes the driver from `gameObject` (none when it has no EnemyAI), remembers its placement, reads the
    /// position.
    void Initialize();
    /// Stores speed and lane and refreshes the position.
    void Update(float newSpeed, RailType newRail);

private:
    Transform* m_transform = nullptr;
};

} // namespace zorbel
