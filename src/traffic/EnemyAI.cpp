/*
 * Drives one traffic vehicle: each frame it finds the nearest obstacles ahead and behind in its
 * own and the neighbouring lanes, then keeps going, changes lane or brakes. It does not move the
 * vehicle itself. Enemy hands it the path and obstacle record in Awake and listens to its events;
 * a lane change re-aims that shared path, and braking goes out as a speed through onBrake.
 * Distances are compared squared, so limits are squared as well.
 */
#include "traffic/EnemyAI.h"

#include "core/Game.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "rider/Player.h"
#include "traffic/DisableEnemyAI.h"
#include "traffic/EnemyPath.h"
#include "traffic/GameObstacle.h"
#include "traffic/IEnemyCrash.h"

namespace zorbel {

namespace {

// The own-lane front must be this much farther than the comfort distance (squared) for a change.
constexpr float FRONT_CLEARANCE = 1.5f;
// The rider must be at least this fraction of the comfort distance (squared) away for a change.
constexpr float RIDER_CLEARANCE = 0.7f;
// Brakes once the gap is under 0.35 of the comfort distance: 0.35 squared.
constexpr float BRAKE_GAP = 0.1225f;
// While changing lane, brakes harder when the new lane's front is this close (fraction of comfort distance).
constexpr float HARD_BRAKE_GAP = 0.3f;
// Taken off the front vehicle's speed so that the gap opens again: behind one at 12 the target is
// 7, behind one at 3 BrakeTo makes it 0.
constexpr float HARD_BRAKE_SPEED_DROP = 5.0f;

} // namespace

// Copies the tuning values only. The path and obstacle record belong to the source's Enemy, so the
// copy must get its own from the Enemy beside it.
EnemyAI::EnemyAI(const EnemyAI& other)
    : Component(other), confortDistance(other.confortDistance),
      staticObstacleDistance(other.staticObstacleDistance), minDistance(other.minDistance),
      minTime(other.minTime), maxTime(other.maxTime), waitTime(other.waitTime), disableAI(other.disableAI) {}

void EnemyAI::Awake() {
    m_enableRandomChange = false;
    for (const auto& c : gameObject()->components())
        if (auto* crash = dynamic_cast<IEnemyCrash*>(c.get())) {
            m_enemyDie = crash;
            break;
        }
}

// The level's setting replaces the component's own disableAI, once; the flag keeps a later Start
// from overwriting what the trigger volumes have set.
void EnemyAI::Start() {
    if (!m_levelSettingRead) {
        disableAI = LevelFlow::Current().CurrentLevel().disableEnemyAI;
        m_levelSettingRead = true;
    }
}

void EnemyAI::OnEnable() {
    m_state = AIState::Move;
    EnableRandomChange(0.0f);
}

void EnemyAI::OnDisable() {
    StopAllRoutines();
    m_randomChange = {};
}

float EnemyAI::SqrDistanceTo(const GameObstacle& obstacle) const {
    return (obstacle.position - m_transformPosition).sqrMagnitude();
}

// Without a crash component this is false, and such a vehicle makes no random lane changes.
bool EnemyAI::IsVisible() const {
    return m_enemyDie && m_enemyDie->IsVisible();
}

void EnemyAI::Update() {
    if (!Game::isPlaying() || !enemyPath) return;
    // Cached before anything else, because the distance and front/back tests below all read these
    // two values.
    m_transformPosition = transform()->position();
    m_transformForward = transform()->forward();
    ProcessObstacle();
    switch (m_state) {
    case AIState::Move:
        StateMove();
        break;
    case AIState::Left:
    case AIState::Right:
        StateLeft();
        break;
    case AIState::Brake:
        StateBrake();
        break;
    }
}

void EnemyAI::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<DisableEnemyAI>()) disableAI = true;
}

// Sets the flag again while inside: where two volumes overlap, leaving one clears it and the other
// restores it here. The flag stops lane changes only; braking goes on.
void EnemyAI::OnTriggerStay(Collider& other) {
    if (other.GetComponent<DisableEnemyAI>()) disableAI = true;
}

void EnemyAI::OnTriggerExit(Collider& other) {
    if (other.GetComponent<DisableEnemyAI>()) disableAI = false;
}

void EnemyAI::ProcessObstacle() {
    // Rebuilt every frame, since a vehicle that is switched off takes its record off the stage.
    m_neighbours = {};
    const RailType own = enemyPath->Rail, right = enemyPath->RightRail, left = enemyPath->LeftRail;
    for (GameObstacle* obstacle : *GameObstacle::onStage) {
        if (obstacle == myObstacle) continue;
        if (obstacle->rail == own)
            GetNearest(obstacle, m_neighbours.front, m_neighbours.back);
        else if (obstacle->rail == right)
            GetNearest(obstacle, m_neighbours.frontRight, m_neighbours.backRight);
        else if (obstacle->rail == left)
            GetNearest(obstacle, m_neighbours.frontLeft, m_neighbours.backLeft);
    }
}

// Writes into the caller's slot through the reference. An obstacle exactly abreast (dot product 0)
// counts as front, and on equal distances the first one found stays.
void EnemyAI::GetNearest(GameObstacle* obstacle, GameObstacle*& front, GameObstacle*& back) const {
    const Vector3 toObstacle = obstacle->position - m_transformPosition;
    const float distance = toObstacle.sqrMagnitude();
    GameObstacle*& slot = Vector3::Dot(toObstacle, m_transformForward) >= 0.0f ? front : back;
    if (!slot || distance < SqrDistanceTo(*slot)) slot = obstacle;
}

// Here front and back are the neighbours in the lane to change into. A vehicle already on the
// `next` rail is refused, having no lane further that way.
bool EnemyAI::CheckRail(RailType next, const GameObstacle* front, const GameObstacle* back) const {
    if (next == enemyPath->Rail) return false;
    if (!front && !back) return true;
    // The factors apply to squared distances. With a comfort distance of 10, c is 100: the front
    // must be about 12.2 away, the back 10 and the rider about 8.4.
    const float c = confortDistance * confortDistance;
    if (front && SqrDistanceTo(*front) < FRONT_CLEARANCE * c) return false;
    if (back && SqrDistanceTo(*back) < c) return false;
    if (Player* rider = Player::instance) {
        if ((rider->transform()->position() - m_transformPosition).sqrMagnitude() < RIDER_CLEARANCE * c)
            return false;
    }
    return true;
}

void EnemyAI::ChangeRail(bool right) {
    // Saved before UpdateIndex re-aims the path; StateLeft compares the path's index with it to
    // tell when the change is over.
    m_completedChangeIndex = enemyPath->m_currentIndex;
    enemyPath->UpdateIndex(m_transformPosition, CHANGE_RAIL_OFFSET,
                           right ? enemyPath->RightRail : enemyPath->LeftRail);
    m_state = right ? AIState::Right : AIState::Left;
    if (right)
        onRight();
    else
        onLeft();
}

void EnemyAI::StateMove() {
    const GameObstacle* front = m_neighbours.front;
    // With nothing ahead in its own lane the vehicle simply drives on; random changes are not
    // considered either.
    if (!front) return;
    const float d = SqrDistanceTo(*front);
    const float comfort = confortDistance * confortDistance;
    const bool close =
        d < comfort || (!front->enemyAI && d < staticObstacleDistance * staticObstacleDistance);
    // Nearer than minDistance there is no room left to swerve, which leaves braking.
    const bool canChange = d > minDistance * minDistance;

    if (close) {
        if (!front->enemyAI) {
            // Raised again on every frame the static obstacle stays close; this branch itself
            // neither brakes nor changes lane.
            onStaticObjectCollision(front->position);
        } else if (canChange && !disableAI &&
                   CheckRail(RailType::Right, m_neighbours.frontRight, m_neighbours.backRight)) {
            ChangeRail(true);
        } else if (canChange && !disableAI &&
                   CheckRail(RailType::Left, m_neighbours.frontLeft, m_neighbours.backLeft)) {
            // Braking waits for a much smaller gap than changing lane. With a comfort distance of
            // 20, a lane is sought from 20 on but braking starts only under 7; in between, a
            // blocked vehicle keeps its speed.
            ChangeRail(false);
        } else if (d < comfort * BRAKE_GAP) {
            m_state = AIState::Brake;
            BrakeTo(front->speed);
        }
        // The old timer must be stopped first, or it would set the flag early. Restarting it here
        // on each close frame puts random changes off until the front has been clear for a while.
        StopRoutine(m_randomChange);
        EnableRandomChange(0.0f);
        return;
    }

    // The flag stays set while the vehicle is unseen, so the change can come as soon as it is
    // visible.
    if (!m_enableRandomChange || !IsVisible() || disableAI) return;
    if (canChange && CheckRail(RailType::Left, m_neighbours.frontLeft, m_neighbours.backLeft)) {
        ChangeRail(false);
        EnableRandomChange(waitTime);
    } else if (canChange && CheckRail(RailType::Right, m_neighbours.frontRight, m_neighbours.backRight)) {
        ChangeRail(true);
        EnableRandomChange(waitTime);
    } else {
        // Both lanes are blocked: draws a new delay instead of trying again on the next frame.
        EnableRandomChange(0.0f);
    }
}

// Serves both directions. The vehicle brakes only if it is faster than the one in front.
void EnemyAI::StateLeft() {
    if (const GameObstacle* front = m_neighbours.front) {
        const float d = SqrDistanceTo(*front);
        const float speed = myObstacle ? myObstacle->speed : 0.0f;
        if (d < confortDistance * confortDistance && speed > front->speed) {
            m_state = AIState::Brake;
            // With a comfort distance of 20, the harder braking starts under 6.
            const float hard = HARD_BRAKE_GAP * confortDistance;
            BrakeTo(d < hard * hard ? front->speed - HARD_BRAKE_SPEED_DROP : front->speed);
        }
    }
    if (m_completedChangeIndex < enemyPath->m_currentIndex) {
        m_state = AIState::Move;
        onFinishChanged();
    }
}

// Follows the front vehicle's current speed each frame. Braking begun in StateMove under 0.35 of
// the comfort distance lasts until the full distance is regained, so it does not flicker on and
// off.
void EnemyAI::StateBrake() {
    const GameObstacle* front = m_neighbours.front;
    if (front && front->enemyAI && SqrDistanceTo(*front) < confortDistance * confortDistance) {
        BrakeTo(front->speed);
        return;
    }
    // Nothing driven close ahead any more (it left the road, or what stands there now is a barrier): drive
    // on at its own speed and let the move rule deal with what comes.
    m_state = AIState::Move;
    // Enemy answers this by restoring the speed given at placement.
    onFinishBrake();
}

void EnemyAI::BrakeTo(float speed) {
    // Braking stops a vehicle at most; it never sends it backwards.
    onBrake(speed > 0.0f ? speed : 0.0f);
}

// Clears the flag and starts a new wait; it does not stop a running one, which is left to the
// caller.
void EnemyAI::EnableRandomChange(float startInterval) {
    m_enableRandomChange = false;
    if (!isActiveAndEnabled()) return;
    m_randomChange = StartRoutine(RandomChange(startInterval));
}

// The two waits add up: a start interval of 3 with a range of 2 to 5 sets the flag after 5 to 8
// seconds.
Routine EnemyAI::RandomChange(float startInterval) {
    co_await WaitForSeconds(startInterval);
    co_await WaitForSeconds(Random::Range(minTime, maxTime));
    m_enableRandomChange = true;
}

} // namespace zorbel
