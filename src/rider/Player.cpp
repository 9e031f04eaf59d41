/*
 * Drives the rider frame by frame. Inputs arrive through the setters, which pass them on to the
 * listening parts. Update turns the current angles and the engine, jump and boost speeds into a
 * translation, and LateUpdate then bends the angles towards the road and adds steering, so a new
 * heading shows in the next frame's move. Collisions with a hazard cost health and speed and open
 * timed windows, which are routines that set a flag, wait and clear it. Awake has to run first,
 * because it finds the parts and takes the heading from the scene.
 */
#include "rider/Player.h"

#include "core/Game.h"
#include "core/GameLayers.h"
#include "core/Hermes.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "rider/IPlayerHazard.h"
#include "rider/NavMeshUtility.h"
#include "rider/PlayerBoost.h"
#include "rider/PlayerEngine.h"
#include "rider/PlayerJump.h"
#include "rider/PlayerModelControl.h"
#include "rider/PlayerNavMesh.h"
#include "rider/PlayerNitro.h"
#include "rider/PlayerObstacle.h"
#include "rider/PlayerRoadIndex.h"
#include "rider/PlayerShadow.h"
#include "rider/PlayerShield.h"
#include "rider/PlayerWilly.h"
#include "rider/RiderProgress.h"

namespace zorbel {

namespace {

// The hazard behind a collider: on the collider's object or a parent of it.
const IPlayerHazard* HazardOf(const Collider* collider) {
    // A null collider skips the loop and gives null. The walk starts at the collider's own object,
    // so the nearest hazard wins, and a component already being destroyed no longer counts.
    for (const Transform* t = collider ? collider->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* hazard = dynamic_cast<const IPlayerHazard*>(c.get()); hazard && !c->IsDestroying())
                return hazard;
    return nullptr;
}

// The x Euler angle of a rotation that looks along `direction`, as a slope angle for pitch and roll.
float LookPitch(const Vector3& direction) {
    return Quaternion::LookRotation(direction).eulerAngles().x;
}

} // namespace

// ---- inputs ----

void Player::SetAccelerate(bool value) {
    // A part that reads Accelerate() during this call still sees the old value, which lets it tell
    // a change from a repeat. The other setters work the same way.
    m_accelerateListeners.Tell([value](IPlayerAccelerate& p) { p.SetAccelerate(value); });
    m_accelerate = value;
}

void Player::SetBrake(bool value) {
    m_brakeListeners.Tell([value](IPlayerBrake& p) { p.SetBrake(value); });
    m_brake = value;
}

void Player::SetJump(bool value) {
    m_jumpListeners.Tell([value](IPlayerJump& p) { p.SetJump(value); });
    m_jump = value;
    if (value && gameObject()->activeInHierarchy()) {
        // A repeated jump stops the earlier window first. Otherwise the older routine would clear
        // the flag before the newer one had run its five frames.
        StopRoutine(m_preventRoutine);
        m_preventRoutine = StartRoutine(PreventCollisionWindow());
    }
}

void Player::SetNitro(bool value) {
    m_nitroListeners.Tell([value](IPlayerNitro& p) { p.SetNitro(value); });
    m_nitro = value;
}

void Player::SetShield(bool value) {
    m_shieldListeners.Tell([value](IPlayerShield& p) { p.SetShield(value); });
    m_shield = value;
}

void Player::SetSpecial(bool value) {
    m_specialListeners.Tell([value](IPlayerSpecial& p) { p.SetSpecial(value); });
    m_special = value;
}

void Player::SetSteer(float value) {
    m_steerListeners.Tell([value](IPlayerSteer& p) { p.SetSteer(value); });
    m_steer = value;
}

void Player::SetWheelie(bool value) {
    m_wheelieListeners.Tell([value](IPlayerWheelie& p) { p.SetWheelie(value); });
    m_wheelie = value;
}

void Player::SetNitroBoost(bool value) {
    m_nitroBoostListeners.Tell([value](IPLayerNitroBoost& p) { p.SetNitroBoost(value); });
    m_nitroBoost = value;
}

float Player::Speed() const {
    const PlayerEngine* engine = m_engine.Get();
    const PlayerBoost* boost = m_boost.Get();
    // A missing engine or boost counts as zero. Move leaves the boost out in flight, so in the air
    // this can be more than the speed that carries the rider forward.
    return (engine ? engine->Speed() : 0.0f) + (boost ? boost->Speed() : 0.0f);
}

float Player::SpeedFactor() const {
    const PlayerEngine* engine = m_engine.Get();
    if (!engine) return 0.0f;
    // With a least speed of 10 and a greatest of 50, a speed of 30 gives 0.5. The boost can lift
    // Speed() above the engine's maximum, and the result then stays at 1.
    return Mathf::InverseLerp(engine->MinSpeed(), engine->MaxSpeed(), Speed());
}

// ---- life cycle ----

PlayerEngine* Player::GetPlayerEngine() const {
    // Like the getters below, this gives null when the rider has no such part, so callers must
    // check.
    return m_engine.Get();
}
PlayerShield* Player::GetPlayerShield() const {
    return m_shieldPart.Get();
}
PlayerNavMesh* Player::GetPlayerNavMesh() const {
    return m_navMesh.Get();
}
PlayerRoadIndex* Player::GetPlayerRoadIndex() const {
    return m_roadIndex.Get();
}
PlayerWilly* Player::GetPlayerWheelie() const {
    return m_willy.Get();
}
PlayerNitro* Player::GetPlayerNitro() const {
    return m_nitroPart.Get();
}
PlayerJump* Player::GetPlayerJump() const {
    return m_jumpPart.Get();
}
PlayerBoost* Player::GetPlayerBoost() const {
    return m_boost.Get();
}
Rigidbody* Player::GetRigidbody() const {
    return m_body.Get();
}
NavMeshAgent* Player::GetNavMeshAgent() const {
    return m_agent.Get();
}
PlayerModelControl* Player::GetPlayerModelControl() const {
    return m_modelControl.Get();
}
PlayerShadow* Player::GetPlayerShadow() const {
    return m_shadow.Get();
}
IPlayerSound* Player::GetPlayerAudio() const {
    return m_sound.Get();
}

void Player::FindParts() {
    GameObject& go = *gameObject();
    m_engine = GetComponent<PlayerEngine>();
    m_shieldPart = GetComponent<PlayerShield>();
    m_navMesh = GetComponent<PlayerNavMesh>();
    m_roadIndex = GetComponent<PlayerRoadIndex>();
    m_willy = GetComponent<PlayerWilly>();
    m_nitroPart = GetComponent<PlayerNitro>();
    m_jumpPart = GetComponent<PlayerJump>();
    m_boost = GetComponent<PlayerBoost>();
    m_body = GetComponent<Rigidbody>();
    m_agent = GetComponent<NavMeshAgent>();
    m_modelControl = GetComponent<PlayerModelControl>();
    m_shadow = GetComponentInChildren<PlayerShadow>(true);
    m_effects.Find(&go);
    m_model.Find(&go);
    m_sound.Find(&go);

    // Each Find empties its list before filling it, so the second call from Start does not make a
    // part hear an input twice.
    m_accelerateListeners.Find(go);
    m_brakeListeners.Find(go);
    m_jumpListeners.Find(go);
    m_nitroListeners.Find(go);
    m_nitroBoostListeners.Find(go);
    m_shieldListeners.Find(go);
    m_specialListeners.Find(go);
    m_steerListeners.Find(go);
    m_wheelieListeners.Find(go);
}

void Player::Awake() {
    instance = this;
    // The flag is shared and not part of this object, so a lock left by an earlier rider would
    // otherwise carry over.
    controlsEnable = true;
    FindParts();
    // Move computes the fall itself from fallingAcceleration; gravity on the body would add a
    // second one.
    if (Rigidbody* body = m_body.Get()) body->SetUseGravity(false);
    m_isLevelDone = false;
    // Move writes m_yaw into the transform each frame, so without this the rider would snap to
    // heading 0.
    m_yaw = transform()->eulerAngles().y;
    Keep(Hermes::Subscribe(HermesEvent::LevelDone, Hermes::Callback::From<&Player::LevelDone>(this)));
    Keep(Hermes::Subscribe(HermesEvent::PlayerResurrect,
                           Hermes::Callback::From<&Player::PlayerResurrect>(this)));
}

void Player::Start() {
    // Parts added after the rider woke (a test, a late attachment) hear the inputs too.
    FindParts();
    if (GameObject* start = GameObject::Find(START_ROAD_NAME))
        StartRoutine(PlaceOnStart(start->transform()->position(), start->transform()->eulerAngles().y));
}

void Player::OnDestroy() {
    // If another rider has already taken the slot, it must stay there.
    if (instance == this) instance = nullptr;
}

Routine Player::PlaceOnStart(Vector3 position, float heading) {
    // The rider counts as airborne while it is carried to the start, so nothing holds it to the old spot.
    if (NavMeshAgent* agent = m_agent.Get()) agent->SetEnabled(false);
    co_await NextFrame();
    Vector3 onMesh;
    if (NavMeshUtility::SamplePosition(position, onMesh, START_PLACEMENT_DISTANCE, NavMesh::AllAreas)) {
        // Facing down the road too: a level may start in any direction.
        m_yaw = heading;
        // m_yaw is changed along with the transform, because the next Move sets the rotation from
        // the stored angles again.
        transform()->SetPositionAndRotation(onMesh, Quaternion::Euler(m_pitch, m_yaw, m_roll));
    } else {
        Log::Warning("Player: no road near the start; the rider stays where it was made");
    }
    co_await NextFrame();
    // This runs after a miss too, so the agent does not stay off when no road was found.
    if (NavMeshAgent* agent = m_agent.Get()) agent->SetEnabled(true);
}

// ---- movement ----

void Player::Update() {
    if (!Game::isPlaying()) return;
    Move(Time::deltaTime());
    if (m_wheelie) WheelieEndOrFall();
}

void Player::Move(float dt) {
    Transform* t = transform();
    // The rotation has to be set first, since the forward and up directions below are read from
    // the transform.
    t->SetEulerAngles({m_pitch, m_yaw, m_roll});
    const PlayerNavMesh* ground = m_navMesh.Get();
    const bool flying = ground && ground->IsFlying();
    if (!flying) {
        // Refreshed on each grounded frame, so in flight these hold the last values before
        // take-off. LandingTest casts along m_up for the same reason, as the rider's own up
        // direction changes while it levels out.
        m_jumpRoll = m_roll;
        m_jumpPitch = m_pitch;
        m_up = t->up();
    }

    const PlayerEngine* engine = m_engine.Get();
    const float engineSpeed = engine ? engine->Speed() : 0.0f;
    const float jumpSpeed = m_jumpPart ? m_jumpPart->Speed() : 0.0f;
    Vector3 translation;
    if (flying) {
        // In flight the heading steers but pitch and roll stay as they were at take-off; the pad does not
        // push.
        const Vector3 along = Quaternion::Euler(m_jumpPitch, m_yaw, m_jumpRoll) * Vector3::forward;
        translation = (along * engineSpeed + t->up() * jumpSpeed) * dt;
        // The speed grows before it is applied. At 10 units/s² and a frame of 0.1 s, the first
        // frame falls 0.1 units at speed -1 and the second 0.2 at speed -2.
        m_fallingSpeed -= fallingAcceleration * dt;
        translation.y += m_fallingSpeed * dt;
    } else {
        const float boostSpeed = m_boost ? m_boost->Speed() : 0.0f;
        translation = (t->forward() * (engineSpeed + boostSpeed) + t->up() * jumpSpeed) * dt;
        // Each flight therefore starts its fall from zero.
        m_fallingSpeed = 0.0f;
    }
    // Only the sign of the vertical motion counts, so riding downhill sets this as well.
    IsFinishJump = translation.y < 0.0f;
    if (flying && !DisablePreventCollision) LandingTest(translation);
    t->SetPosition(t->position() + translation);
}

void Player::LandingTest(const Vector3& translation) {
    constexpr int roadMask = 1 << GameLayers::ROAD;
    RaycastHit hit;
    // The ray starts one unit up, so it still meets the road when the rider is level with it. That
    // unit is taken off again below: a hit at 1.3 means 0.3 above the road.
    const Vector3 origin = transform()->position() + Vector3::up;
    if (!Physics::Raycast(origin, -m_up, hit, Mathf::Infinity, roadMask)) return;
    const float distance = hit.distance - 1.0f;
    // The rider lands when the road is less than one unit away or within this frame's vertical
    // step. At a distance of 3 a step of 0.2 flies on, while a step of 4 lands before it can pass
    // through the road.
    if (distance > Mathf::Abs(translation.y) && distance >= 1.0f) return;
    if (NavMeshAgent* agent = m_agent.Get()) agent->SetEnabled(true);
    Effect(PlayerParticlesActions::Land);
    if (IRiderModel* model = m_model.Get()) model->SetLand();
}

void Player::WheelieEndOrFall() {
    PlayerWilly* willy = m_willy.Get();
    if (!willy) return;
    const float lift = willy->Magnitude();
    // Between the two limits, for example at a lift of 0.5, the wheelie simply goes on.
    if (lift <= WHEELIE_END_LIFT) {
        willy->End();
    } else if (lift >= WHEELIE_FALL_LIFT) {
        if (IPlayerSound* sound = m_sound.Get()) sound->PostAudioEvent(weelieFallEvent);
        willy->Fall();
        if (PlayerEngine* engine = m_engine.Get()) {
            engine->SetSpeed(0.0f);
            engine->SetNitroSpeed(0.0f);
        }
        if (PlayerJump* jump = m_jumpPart.Get()) jump->SetSpeed(0.0f);
        if (PlayerShield* shield = m_shieldPart.Get()) {
            shield->ApplyDamage(lifeLostFall);
            shield->InterruptShield();
        }
        RestartCrashWindow();
    }
}

void Player::EndWheelie() {
    if (PlayerWilly* willy = m_willy.Get()) willy->End();
}

// ---- orientation and steering ----

void Player::LateUpdate() {
    if (!Game::isPlaying()) return;
    Orient(Time::deltaTime());
}

void Player::Orient(float dt) {
    const PlayerNavMesh* ground = m_navMesh.Get();
    const bool flying = ground && ground->IsFlying();
    if (flying) {
        // Each frame closes a share of the remaining angle: at rate 10 and a frame of 0.02 s that
        // is a fifth, so a roll of 30 degrees becomes 24.
        m_roll = Mathf::LerpAngle(m_roll, 0.0f, flyingDamp * dt);
        m_pitch = Mathf::LerpAngle(m_pitch, 0.0f, flyingDamp * dt);
    } else if (ground) {
        m_roll = Mathf::LerpAngle(m_roll, LookPitch(-ground->SideDirection()), rollDamp * dt);
        m_pitch = Mathf::LerpAngle(m_pitch, LookPitch(ground->ForwardDirection()), pitchDamp * dt);

        const RoadEdge edge = ground->GetRoadEdge();
        if (edge != RoadEdge::None) {
            // Turn back along the road, a little inward, and the faster the rider goes the quicker.
            const Vector3 heading = Vector3::ProjectOnPlane(transform()->forward(), Vector3::up);
            const Vector3 road = Vector3::ProjectOnPlane(ground->ForwardDirection(), Vector3::up);
            const float v = Quaternion::FromToRotation(heading, road).eulerAngles().y;
            // The angle runs from 0 to 360. On the left edge, with the road 10 degrees to the
            // left, v is 350 and inward 351, which the lerp takes as -9, a slightly smaller left
            // turn. At speed factor 0.5 and a frame of 0.02 s a tenth of it is applied, -0.9
            // degrees; at factor 0 nothing is.
            const float inward = edge == RoadEdge::Left ? v + 1.0f : v - 1.0f;
            m_yaw += Mathf::LerpAngle(0.0f, inward, SpeedFactor() * dt * 10.0f);
        }
    }

    if (m_mineOn)
        m_mineSteer = Mathf::Clamp(m_mineSteer - static_cast<float>(m_mineSteerSign) * dt, -1.0f, 1.0f);
    // The sum is not clamped: full steer of 1 plus a crash spin of 2 turns at 180 degrees per
    // second with the default yawDamp.
    const float steer = m_steer + (m_crashOn ? m_crashSteer : 0.0f) + (m_mineOn ? m_mineSteer : 0.0f);
    m_yaw += steer * (m_special ? yawDampInSpecial : yawDamp) * dt;
}

// ---- contacts ----

void Player::StopBody() {
    if (Rigidbody* body = m_body.Get()) {
        // Contacts can give the body a velocity of its own, which would drift the rider away from
        // the path Move computes.
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
}

void Player::OnCollisionEnter(const Collision& collision) {
    StopBody();
    if (m_isLevelDone) return;
    // Crash dereferences the hazard without a check and relies on this test.
    if (!HazardOf(collision.collider)) return;
    Crash(collision);
}

void Player::OnCollisionStay(const Collision&) {
    StopBody();
}

void Player::OnCollisionExit(const Collision&) {
    StopBody();
}

void Player::Crash(const Collision& collision) {
    const IPlayerHazard& hazard = *HazardOf(collision.collider);
    if (IPlayerSound* sound = m_sound.Get()) sound->PlayCrashSound();
    // Sound, achievement and statistics count each crash, even one that an active shield or the
    // invulnerability absorbs.
    RiderProgress::Current().AdvanceCrashAchievement(CRASH_ACHIEVEMENT_STEPS);
    RiderProgress::Current().SetCrash();
    PlayerShield* shield = m_shieldPart.Get();
    const bool invulnerable = shield && shield->DisableDamage();
    Hermes::Broadcast(invulnerable ? HermesEvent::StatsCrashEnemyShield : HermesEvent::StatsCrashEnemy);

    if (!invulnerable && !(shield && shield->ShieldActive)) {
        if (hazard.HazardKind() == PlayerHazardKind::Traffic) {
            // The nitro power halves traffic damage, so 0.4 becomes 0.2. Obstacle damage below is
            // not reduced.
            if (shield) shield->ApplyDamage(hazard.HazardDamage() * (m_nitroBoost ? 0.5f : 1.0f));
        } else {
            // With its collider off, an obstacle cannot hit the rider a second time.
            collision.collider->SetEnabled(false);
            if (shield) shield->ApplyDamage(shield->ObstacleDamage);
        }
        if (!m_nitroBoost) {
            // Taken before the speed is cut, because both the spin and the loss depend on the
            // speed at impact.
            const float k = SpeedFactor();
            const Vector3 f = transform()->forward();
            const Vector3 n = collision.contacts.empty() ? -f : collision.contacts.front().normal;
            // This mirrors the forward direction at the contact surface. Without a contact point
            // the normal is taken as facing the rider head-on.
            const Vector3 r = f - 2.0f * Vector3::Dot(f, n) * n;
            const float y = Quaternion::FromToRotation(f, r).eulerAngles().y;
            const float side = (y > 90.0f && y < 270.0f) ? -1.0f : 1.0f;
            m_crashSteer = k * side * crashSteerMultiplier;
            // With the default multiplier, a crash at factor 1 halves the engine speed, and one at
            // factor 0.5 takes a quarter of it, from 40 to 30.
            if (PlayerEngine* engine = m_engine.Get())
                engine->SetSpeed(engine->Speed() * (1.0f - k * crashSpeedMultiplier));
            // A crash that uses up the last health opens no windows here; PlayerResurrect starts
            // them instead.
            if (!shield || shield->Health > 0.0f) {
                RestartCrashWindow();
                StartInvulnerability();
                EndWheelie();
            }
        }
    }
    Effect(PlayerParticlesActions::Nitro, true);
    Effect(PlayerParticlesActions::Crash);
}

void Player::ObstacleParticleHit(std::optional<PlayerParticlesActions> action) {
    const float k = SpeedFactor();
    // At full speed factor and the default multiplier this costs a tenth of the engine speed, 40
    // becoming 36. Unlike Crash, it starts neither a spin nor invulnerability.
    if (PlayerEngine* engine = m_engine.Get())
        engine->SetSpeed(engine->Speed() * (1.0f - k * crashSpeedMultilierForParticle));
    if (PlayerShield* shield = m_shieldPart.Get()) shield->ApplyDamage(shield->obstacleParticleDamage);
    if (action) Effect(*action);
}

void Player::ApplyMine() {
    const float k = SpeedFactor();
    // One integer draw from {-1, 0}: -1 wobbles left first, 0 right.
    m_mineSteerSign = Random::Range(-1, 1) == -1 ? -1 : 1;
    // The strength is set before the window opens, since Orient adds it to the steering as soon as
    // m_mineOn is true.
    m_mineSteer = k * static_cast<float>(m_mineSteerSign) * mineSteerMultiplier;
    RestartMineWindow();
}

void Player::Effect(PlayerParticlesActions action, bool stop) {
    if (IPlayerEffects* effects = m_effects.Get()) effects->CallAction(action, stop);
}

// ---- timed windows ----

void Player::RestartCrashWindow() {
    if (!gameObject()->activeInHierarchy()) return;
    // The old routine must not end the new window early. A crash 1.5 s into a two-second window
    // keeps the spin going until 3.5 s.
    StopRoutine(m_crashRoutine);
    m_crashRoutine = StartRoutine(CrashWindow());
}

void Player::RestartMineWindow() {
    if (!gameObject()->activeInHierarchy()) return;
    StopRoutine(m_mineRoutine);
    m_mineRoutine = StartRoutine(MineWindow());
}

void Player::StartInvulnerability() {
    if (!gameObject()->activeInHierarchy()) return;
    // Never restarted: a second window runs beside the first, and the first to end lifts the protection.
    StartRoutine(Invulnerability());
}

Routine Player::CrashWindow() {
    m_crashOn = true;
    co_await WaitForSeconds(crashDuration);
    // The flag alone ends the spin; m_crashSteer keeps its value, and Orient ignores it from here
    // on.
    m_crashOn = false;
}

Routine Player::MineWindow() {
    m_mineOn = true;
    co_await WaitForSeconds(mineDuration);
    m_mineOn = false;
}

Routine Player::Invulnerability() {
    if (IRiderModel* model = m_model.Get()) model->SetBlinking(true);
    // Crash reads this flag back through DisableDamage() and then skips damage, spin and speed
    // loss.
    if (PlayerShield* shield = m_shieldPart.Get()) shield->SetDisableDamage(true);
    ObstacleCollisionsSwitch = false;
    co_await WaitForSeconds(invincibleDuration);
    ObstacleCollisionsSwitch = true;
    // The parts are looked up again because they may have been destroyed during the wait.
    if (IRiderModel* model = m_model.Get()) model->SetBlinking(false);
    if (PlayerShield* shield = m_shieldPart.Get()) shield->SetDisableDamage(false);
}

Routine Player::PreventCollisionWindow() {
    // Just after a take-off the road is still less than one unit below, and LandingTest would end
    // the jump at once.
    DisablePreventCollision = true;
    co_await WaitFrames(PREVENT_COLLISION_FRAMES);
    DisablePreventCollision = false;
}

// ---- bus ----

void Player::LevelDone() {
    m_isLevelDone = true;
}

void Player::PlayerResurrect() {
    // The same three steps that follow a crash the rider survives.
    RestartCrashWindow();
    StartInvulnerability();
    EndWheelie();
}

} // namespace zorbel
