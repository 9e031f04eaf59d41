#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/math/Vector3.h"
#include "road/RailType.h"

namespace zorbel {

class EnemyPath;
class GameObstacle;
class IEnemyCrash;

/// The driver of a traffic vehicle: watches the nearest occupants ahead and behind on its lane and the two
/// beside it, overtakes what it closes on, changes lane now and then, and brakes behind what it cannot pass.
/// It decides; the vehicle (Enemy) moves.
class EnemyAI : public Component {
public:
    enum class AIState : std::int32_t { Move = 0, Left = 1, Right = 2, Brake = 3 };

    /// Rail points a lane change moves the path's index on.
    static constexpr int CHANGE_RAIL_OFFSET = 20;

    /// Following distance, and the clearance needed on a target lane.
    float confortDistance = 30.0f;
    /// Reaction distance for a static occupant ahead.
    float staticObstacleDistance = 40.0f;
    /// No lane change when the vehicle ahead is this close or closer.
    float minDistance = 10.0f;
    /// Pause before random lane changes are allowed again, drawn from minTime..maxTime seconds.
    float minTime = 2.0f;
    float maxTime = 4.0f;
    /// Extra pause after a random lane change.
    float waitTime = 5.0f;

    /// Given by the vehicle at its creation.
    EnemyPath* enemyPath = nullptr;
    GameObstacle* myObstacle = nullptr;

    Event<float> onBrake;
    Event<> onLeft;
    Event<> onRight;
    Event<> onFinishChanged;
    /// The brake is let go: nothing driven is within the comfort distance ahead any more.
    Event<> onFinishBrake;
    /// A static occupant is too close ahead; carries its position.
    Event<Vector3> onStaticObjectCollision;

    /// When true the driver makes no lane changes; copied from the level on the first frame.
    bool disableAI = false;

    EnemyAI() = default;
    /// Copies the tunables only: a copy gets its own path, obstacle and listeners from its vehicle.
    EnemyAI(const EnemyAI& other);

    AIState State() const { return m_state; }
    bool RandomChangeEnabled() const { return m_enableRandomChange; }

    /// The nearest occupants found by the last scan; null where a slot is empty.
    struct Neighbours {
        GameObstacle* front = nullptr;
        GameObstacle* back = nullptr;
        GameObstacle* frontLeft = nullptr;
        GameObstacle* backLeft = nullptr;
        GameObstacle* frontRight = nullptr;
        GameObstacle* backRight = nullptr;
    };
    const Neighbours& LastNeighbours() const { return m_neighbours; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Inside a DisableEnemyAI volume the driver makes no lane changes, whatever the level says.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void ProcessObstacle();
    void GetNearest(GameObstacle* obstacle, GameObstacle*& front, GameObstacle*& back) const;
    bool CheckRail(RailType next, const GameObstacle* front, const GameObstacle* back) const;
    void ChangeRail(bool right);
    void StateMove();
    void StateLeft();
    void StateBrake();
    void BrakeTo(float speed);
    void EnableRandomChange(float startInterval);
    Routine RandomChange(float startInterval);
    bool IsVisible() const;
    float SqrDistanceTo(const GameObstacle& obstacle) const;

    AIState m_state = AIState::Move;
    int32_t m_completedChangeIndex = 0;
    IEnemyCrash* m_enemyDie = nullptr;
    Vector3 m_transformPosition;
    Vector3 m_transformForward = Vector3::forward;
    bool m_enableRandomChange = false;
    bool m_levelSettingRead = false;
    RoutineHandle m_randomChange;
    Neighbours m_neighbours;
};

} // namespace zorbel
