/*
 * Turns hits, verge riding, pickups and race events into changes of health, protection and life
 * state. Damage goes through ApplyDamage, which scales it by the upgrade row, calls Die at zero
 * and then refreshes the damage effect; a timeout or a kill zone goes straight to Die. One flag,
 * m_disableDamage, is shared by the shield power, the finish and outside callers, so whichever
 * writes it last decides. Die and PlayerResurrect are a pair: the second undoes the collider, body
 * and ragdoll changes of the first.
 */
#include "rider/PlayerShield.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "rider/IRiderPickup.h"
#include "rider/PlayerBoost.h"
#include "rider/PlayerEngine.h"
#include "rider/RiderProgress.h"
#include "rider/ShieldParticle.h"
#include "rider/UpgradeIndex.h"

namespace zorbel {

namespace {
// Lives as long as the program, so Row can return a reference to it when the table has no matching
// row.
const ShieldElement EMPTY_ROW{};
// The pickup behind a trigger: on the trigger's object or a parent of it.
IRiderPickup* PickupOf(const Collider& other) {
    // The nearest object wins, and a pickup already being destroyed is passed over so that it
    // cannot be collected again.
    for (const Transform* t = other.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* pickup = dynamic_cast<IRiderPickup*>(c.get()); pickup && !c->IsDestroying())
                return pickup;
    return nullptr;
}
} // namespace

const ShieldElement& PlayerShield::Row() const {
    if (m_index >= 0 && static_cast<std::size_t>(m_index) < upgrades.size()) return upgrades[m_index];
    return EMPTY_ROW;
}

float PlayerShield::Shield() const {
    return Row().shield;
}

void PlayerShield::SetIndex(int32_t index) {
    m_index = ValidUpgradeIndex(index, upgrades.size());
}

void PlayerShield::FindParts() {
    m_effects.Find(gameObject());
    m_ground.Find(gameObject());
    m_rider.Find(gameObject());
    m_model.Find(gameObject());
    m_ragdoll.Find(gameObject());
    m_engine = GetComponentInChildren<PlayerEngine>();
    m_boost = GetComponentInChildren<PlayerBoost>();
    m_shieldEffect = GetComponentInChildren<ShieldParticle>(true);
}

void PlayerShield::Effect(PlayerParticlesActions action, bool stop) {
    if (IPlayerEffects* effects = m_effects.Get()) effects->CallAction(action, stop);
}

void PlayerShield::Awake() {
    FindParts();
    Keep(Hermes::Subscribe(HermesEvent::TimeOut, Hermes::Callback::From<&PlayerShield::TimeOut>(this)));
    Keep(Hermes::Subscribe(HermesEvent::KillZoneEntered,
                           Hermes::Callback::From<&PlayerShield::KillZoneEntered>(this)));
    Keep(Hermes::Subscribe(HermesEvent::PlayerResurrect,
                           Hermes::Callback::From<&PlayerShield::PlayerResurrect>(this)));
    ShieldActive = false;
    ShieldEnable = false;
    SetIndex(RiderProgress::Current().Shield());
}

void PlayerShield::Start() {
    // Parts added after this component woke (tests, later builders) are found again here.
    FindParts();
    // Set here and not in Awake, so a helmet bonus assigned between the two counts: a bonus of 0.5
    // starts the rider at 1.5.
    Health = HelmetBonus + 1.0f;
}

void PlayerShield::ApplyDamage(float damage) {
    if (m_disableDamage) return;
    // The row's shield is a fraction: with 0.25, a hit of 0.4 costs 0.3 health.
    Health -= (1.0f - Shield()) * damage;
    if (Health <= 0.0f) Die(DeathCause::ZeroHealth);
    UpdateDamageState();
}

void PlayerShield::ShowDamage(DamageType type, PlayerParticlesActions shown) {
    // Verge damage arrives every frame, so effects are only touched when the band changes;
    // otherwise they would be restarted continually.
    if (m_damageType == type) return;
    if (shown != PlayerParticlesActions::None) Effect(shown);
    for (PlayerParticlesActions a : {PlayerParticlesActions::LowDamage, PlayerParticlesActions::MidDamage,
                                     PlayerParticlesActions::HightDamage})
        if (a != shown) Effect(a, true);
    m_damageType = type;
}

void PlayerShield::UpdateDamageState() {
    // Every band is strict: a health of exactly 0.8, 0.5 or 0.3 leaves the state as it was.
    const float h = Health;
    if (h > 0.5f && h < 0.8f)
        ShowDamage(DamageType::Low, PlayerParticlesActions::LowDamage);
    else if (h > 0.3f && h < 0.5f)
        ShowDamage(DamageType::Mid, PlayerParticlesActions::MidDamage);
    else if (h < 0.3f)
        ShowDamage(DamageType::Hight, PlayerParticlesActions::HightDamage);
    else if (h > 0.8f)
        ShowDamage(DamageType::None, PlayerParticlesActions::None);
}

float PlayerShield::RiderSpeed() const {
    // The rider's own figure is preferred. Without that part, the speed is the sum of engine and
    // boost, each counting as 0 when absent.
    if (const IRiderControl* rider = m_rider.Get()) return rider->Speed();
    float speed = 0.0f;
    if (const PlayerEngine* engine = m_engine.Get()) speed += engine->Speed();
    if (const PlayerBoost* boost = m_boost.Get()) speed += boost->Speed();
    return speed;
}

void PlayerShield::Update() {
    // The health check keeps a dead rider from taking verge damage and dying again from here.
    if (!Game::isPlaying() || Health <= 0.0f) return;
    const IPlayerGround* ground = m_ground.Get();
    if (!ground || ground->IsFlying() || ground->GetRoadEdge() == RoadEdge::None) return;
    const IPlayerEffects* effects = m_effects.Get();
    const float minSpeed =
        effects ? effects->MinSpeedRoadEdgeActive() : IPlayerEffects::DEFAULT_MIN_SPEED_ROAD_EDGE;
    if (RiderSpeed() < minSpeed) return;
    // Scaling by frame time makes the loss independent of frame rate: at 0.2 per second and no
    // upgrade, a full bar lasts five seconds.
    ApplyDamage(roadEdgeDamagePerSecond * Time::deltaTime());
}

void PlayerShield::ActiveShield() {
    // The earlier countdown must go first, or its ShieldOff would cut the new one short: restarted
    // after 6 seconds, the shield ends at 15 and not at 9.
    StopRoutine(m_shieldRoutine);
    m_shieldRoutine = StartRoutine(ShieldPower());
}

Routine PlayerShield::ShieldPower() {
    ShieldEnable = true;
    m_disableDamage = true;
    ShieldActive = true;
    Effect(PlayerParticlesActions::Shield);
    if (ShieldParticle* effect = m_shieldEffect.Get()) {
        effect->SetDuration(SHIELD_DURATION);
        effect->emitting = true;
    }
    co_await WaitForSeconds(SHIELD_DURATION);
    ShieldOff();
}

void PlayerShield::InterruptShield() {
    // Stopping the countdown first keeps it from calling ShieldOff later, when it could clear a
    // protection switched on in the meantime.
    StopRoutine(m_shieldRoutine);
    ShieldOff();
}

void PlayerShield::ShieldOff() {
    // Also ends an invulnerability the rider was running: the shield's end is the end of protection.
    ShieldEnable = false;
    m_disableDamage = false;
    ShieldActive = false;
    Effect(PlayerParticlesActions::Shield, true);
    if (ShieldParticle* effect = m_shieldEffect.Get()) effect->emitting = false;
}

void PlayerShield::OnTriggerEnter(Collider& other) {
    IRiderPickup* pickup = PickupOf(other);
    if (!pickup) return;
    switch (pickup->PickupKind()) {
    case RiderPickupKind::Health:
        // A helmet may have lifted the health above a full bar: keep it, but the pickup is still used up.
        if (Health < 1.0f) Health = std::min(1.0f, std::max(0.0f, Health + pickup->PickupValue()));
        pickup->SwitchOff();
        Effect(PlayerParticlesActions::PickLife);
        // Healing can lift the rider into a lighter band, so the effect shown has to be worked out
        // again.
        UpdateDamageState();
        Hermes::Broadcast(HermesEvent::HealthPickUp);
        break;
    case RiderPickupKind::Mine: {
        // Value and action are read up front, before ApplyDamage, which may run the whole of Die.
        const float damage = pickup->PickupValue();
        const PlayerParticlesActions action = pickup->PickupAction();
        ApplyDamage(damage);
        if (PlayerEngine* engine = m_engine.Get())
            engine->SetSpeed(engine->Speed() * (1.0f - engine->speedLostMine));
        if (IRiderControl* rider = m_rider.Get()) rider->ApplyMine();
        Effect(action);
        // Listeners get the mine's raw damage, not the part left after the shield upgrade or an
        // invulnerability.
        Hermes::Broadcast(HermesEvent::MinePickUp, damage);
        break;
    }
    case RiderPickupKind::Shield:
        // Collecting the item does not start the power; it is only announced here, and
        // ActiveShield is what starts it.
        Effect(PlayerParticlesActions::PickShield);
        Hermes::Broadcast(HermesEvent::ShieldPickUp);
        pickup->SwitchOff();
        break;
    case RiderPickupKind::LevelDone:
        // From here ApplyDamage returns early, so hits after the finish cost no health.
        m_disableDamage = true;
        break;
    }
}

void PlayerShield::Die(DeathCause cause) {
    for (Collider* c : GetComponentsInChildren<Collider>()) {
        // A collider that was already off is not recorded, so a resurrection leaves it off.
        if (!c->enabled()) continue;
        c->SetEnabled(false);
        m_deadColliders.emplace_back(c);
    }
    if (auto* body = GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    Game::SetStatus(GameStatus::Dead);
    // Has to come before the switch below, or it would also stop the explosion started there.
    if (IPlayerEffects* effects = m_effects.Get()) effects->StopAll();

    // A timeout sends PlayerDied at once, ahead of GameLost. The other two causes send GameLost
    // first and PlayerDied after DEATH_DELAY, which leaves time for the explosion to be seen.
    switch (cause) {
    case DeathCause::Timeout:
        Hermes::Broadcast(HermesEvent::PlayerDied, cause);
        break;
    case DeathCause::KillZoneEntered:
        StartRoutine(BroadcastDeath(cause));
        Effect(PlayerParticlesActions::Explotion);
        break;
    // The 250 impulse, tilted 10 degrees about the right axis, comes to about 246 up and 43
    // forward.
    case DeathCause::ZeroHealth:
        StartRoutine(BroadcastDeath(cause));
        Effect(PlayerParticlesActions::Explotion);
        // Thrown up and a little forward.
        if (IRiderRagdoll* ragdoll = m_ragdoll.Get())
            ragdoll->EnableRagdoll(Quaternion::AngleAxis(10.0f, Vector3::right) * Vector3::up * DEATH_FORCE);
        if (IRiderModel* model = m_model.Get()) model->PlayerDied();
        RiderProgress::Current().AdvanceDeathAchievement(DEATH_ACHIEVEMENT_STEPS);
        break;
    }
    Hermes::Broadcast(HermesEvent::GameLost);
}

Routine PlayerShield::BroadcastDeath(DeathCause cause) {
    co_await WaitForSeconds(DEATH_DELAY);
    Hermes::Broadcast(HermesEvent::PlayerDied, cause);
}

void PlayerShield::TimeOut() {
    Die(DeathCause::Timeout);
}

void PlayerShield::KillZoneEntered() {
    // A kill zone only takes a rider in the air; one on the ground, or without a ground part,
    // rides through it.
    const IPlayerGround* ground = m_ground.Get();
    const bool flying = ground && ground->IsFlying();
    if (flying && !DisableKillZone) Die(DeathCause::KillZoneEntered);
}

void PlayerShield::PlayerResurrect() {
    // The bones return to the figure and leave the physics world before the rider's own colliders
    // come back, so the two sets are not active together.
    if (IRiderRagdoll* ragdoll = m_ragdoll.Get()) ragdoll->DisableRagdoll();
    if (IRiderModel* model = m_model.Get()) model->Resurrect();
    for (const Ref<Collider>& c : m_deadColliders)
        if (Collider* collider = c.Get()) collider->SetEnabled(true);
    // Emptied so that the next death starts a fresh record.
    m_deadColliders.clear();
    if (auto* body = GetComponent<Rigidbody>()) body->SetIsKinematic(false);
    Health = 1.0f; // the helmet's bonus is spent
}

} // namespace zorbel
