/*
 * Integrates the rider's speed from the controls, the ground, the nitro row and the nitro power.
 * Each playing Step picks a torque band from the base speed, settles on one acceleration, then
 * advances the nitro, nitro power and base speeds, each clamped to its own range. Outside play a
 * separate idle speed moves instead, and Speed() switches between the two. The part pointers are
 * looked up at Start, or earlier if an input callback comes first, and are read through Live.
 */
#include "rider/PlayerEngine.h"

#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "rider/RiderProgress.h"
#include "rider/SpeedScale.h"
#include "rider/UpgradeIndex.h"

namespace zorbel {

namespace {

// Low bound first, then high, like the tables are authored; never undefined when lo > hi.
float Clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

// The interface while its component lives, else null.
template <typename I>
I* Live(const Ref<Component>& owner, I* part) {
    // A raw interface pointer cannot tell that its component was destroyed, so the Ref stored
    // beside it decides whether the pointer may be used.
    return owner.Get() ? part : nullptr;
}

// The first component on the rider's object or below it that implements I.
template <typename I>
void Find(const GameObject* rider, Ref<Component>& owner, I*& part) {
    owner = nullptr;
    part = nullptr;
    for (Component* c : rider->GetComponentsInChildren<Component>()) {
        if (auto* found = dynamic_cast<I*>(c)) {
            owner = c;
            part = found;
            return;
        }
    }
}

const EngineElement EMPTY_ROW{};

} // namespace

float PlayerEngine::Speed() const {
    if (Game::isPlaying()) return m_speed + m_nitroSpeed + m_nitroBoostSpeed;
    return m_pauseSpeed;
}

const EngineElement& PlayerEngine::Row() const {
    // Covers an empty table as well as a bad index, so callers can read the returned row without
    // checking it.
    if (m_index >= 0 && static_cast<std::size_t>(m_index) < upgrades.size()) return upgrades[m_index];
    return EMPTY_ROW;
}

float PlayerEngine::MinSpeed() const {
    return Row().minSpeed * SPEED_SCALE;
}

float PlayerEngine::MaxSpeed() const {
    return Row().maxSpeed * SPEED_SCALE;
}

float PlayerEngine::InitSpeed() const {
    return Row().initSpeed * SPEED_SCALE;
}

void PlayerEngine::SetIndex(int32_t index) {
    m_index = ValidUpgradeIndex(index, upgrades.size());
}

void PlayerEngine::SelectTorque() {
    const std::vector<TorquePlayerEngine>& bands = Row().torque;
    if (bands.empty()) {
        TorqueMinSpeed = TorqueMaxSpeed = Torque = 0.0f;
        TorqueMinPitch = TorqueMaxPitch = TorqueMinVolume = TorqueMaxVolume = TorqueFOV = 0.0f;
        TorqueIndex = 0;
        return;
    }
    // Only the base speed picks the band; nitro must not shift the gears.
    std::size_t chosen = bands.size() - 1;
    // Both bounds are inclusive and the first match wins: with scaled bands 0 to 50 and 50 to 90,
    // a speed of exactly 50 takes the first. A speed in a gap between bands gets the last band,
    // not the nearest.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const float lo = bands[i].minSpeed * SPEED_SCALE;
        const float hi = bands[i].maxSpeed * SPEED_SCALE;
        if (lo <= m_speed && m_speed <= hi) {
            chosen = i;
            break;
        }
    }
    const TorquePlayerEngine& band = bands[chosen];
    TorqueMinSpeed = band.minSpeed * SPEED_SCALE;
    TorqueMaxSpeed = band.maxSpeed * SPEED_SCALE;
    Torque = band.torque;
    TorqueMinPitch = band.minPitch;
    TorqueMaxPitch = band.maxPitch;
    TorqueMinVolume = band.minVolume;
    TorqueMaxVolume = band.maxVolume;
    TorqueFOV = band.fov;
    TorqueIndex = static_cast<int32_t>(chosen);
}

void PlayerEngine::SetAccelerate(bool) {
    // An input change may arrive before Start has looked the parts up.
    if (!m_partsFound) FindParts();
    if (IPlayerEffects* effects = Live(m_effectsOwner, m_effects))
        effects->CallAction(PlayerParticlesActions::AccelerationOn, false);
}

void PlayerEngine::SetBrake(bool) {
    if (!m_partsFound) FindParts();
    if (IPlayerEffects* effects = Live(m_effectsOwner, m_effects))
        effects->CallAction(PlayerParticlesActions::Break, false);
}

void PlayerEngine::FindParts() {
    m_partsFound = true;
    Find(gameObject(), m_inputOwner, m_input);
    Find(gameObject(), m_groundOwner, m_ground);
    Find(gameObject(), m_nitroOwner, m_nitro);
    Find(gameObject(), m_effectsOwner, m_effects);
}

void PlayerEngine::Awake() {
    Keep(Hermes::Subscribe(HermesEvent::PlayerResurrect,
                           Hermes::Callback::From<&PlayerEngine::PlayerResurrect>(this)));
}

void PlayerEngine::Start() {
    FindParts();
    // The race starts from row 0's speed; the saved row's MinSpeed clamps it on the first playing frame.
    m_speed = InitSpeed();
    SetIndex(RiderProgress::Current().Engine());
    // The idle range comes from the saved row's first band, so this must follow SetIndex. Without
    // bands both limits stay 0 and the idle speed cannot leave 0.
    const std::vector<TorquePlayerEngine>& bands = Row().torque;
    if (!bands.empty()) {
        m_pauseMinSpeed = bands.front().minSpeed * SPEED_SCALE;
        m_pauseMaxSpeed = bands.front().maxSpeed * SPEED_SCALE;
    }
}

void PlayerEngine::Update() {
    Step(Time::deltaTime());
}

void PlayerEngine::Step(float dt) {
    const IPlayerEngineInput* input = Live(m_inputOwner, m_input);
    // Disabled controls freeze all the speeds, with no coasting or nitro drain. A missing input
    // part does not stop here; it counts as released controls.
    if (input && !input->ControlsEnable()) return;

    const bool accelerate = input && input->Accelerate();
    const bool brake = input && input->Brake();
    const bool nitro = input && input->Nitro();

    if (!Game::isPlaying()) {
        // Outside a race only the idle engine revs; the race speeds wait for play to resume.
        if (accelerate)
            m_pauseSpeed += dt * Acceleration();
        else
            m_pauseSpeed -= dt * DeAcceleration();
        m_pauseSpeed = Clamp(m_pauseSpeed, m_pauseMinSpeed, m_pauseMaxSpeed);
        return;
    }

    // Must run before the acceleration is chosen, because Torque is read below. It sees the base
    // speed left by the previous step.
    SelectTorque();

    const IPlayerGround* ground = Live(m_groundOwner, m_ground);
    const bool flying = ground && ground->IsFlying();
    const RoadEdge edge = ground ? ground->GetRoadEdge() : RoadEdge::None;

    float a = 0.0f;
    // Coasting or engine drive: a torque of 1600 over MASS 80 gives 20. A wheelie cuts the
    // coasting loss to a tenth, so 20 becomes 2; braking and flying overwrite this value just
    // below.
    if (brake || flying || (!accelerate && !nitro))
        a = -DeAcceleration() * (input && input->Wheelie() ? 0.1f : 1.0f);
    else
        a = Torque / MASS;

    // Flight takes precedence over the brake. Its value is added with the sign it has in the
    // table, while the brake's is negated here.
    if (flying)
        a = FlyingDeAcceleration();
    else if (brake)
        a = -BrakeAcceleration();

    // The floor is updated only off the verge, so it stays fixed during contact. Entering at 100
    // with the default loss of 0.3 sets it to 70: above 70 the verge deceleration replaces the
    // other choices, and at or below it the ordinary acceleration applies again.
    if (edge != RoadEdge::None) {
        // A verge bites off a slice of the speed the rider brought onto it, then lets go.
        if (m_speed > 0.15f * MaxSpeed() && m_speed > m_roadEdgeMinSpeed) a = -roadEdgeDeAcceleretion;
        RiderProgress::Current().SetCrashEdge();
    } else {
        m_roadEdgeMinSpeed = m_speed * (1.0f - lostSpeedInRoadEdge);
    }

    const IPlayerNitroSpeed* nitroRow = Live(m_nitroOwner, m_nitro);
    const float n = nitro && nitroRow ? nitroRow->Acceleration() : 0.0f;
    // While nitro is held this step includes the engine, brake or verge term, so a strong enough
    // deceleration lowers the nitro speed too.
    const float s = dt * (a + n);

    const float nitroMax = nitroRow ? nitroRow->MaxSpeed() : 0.0f;
    float nitroCeiling = nitroMax;
    if (nitro) {
        m_nitroSpeed += s;
        nitroCeiling = nitroMax * SPEED_SCALE; // scaled once more while held
    } else {
        m_nitroSpeed -= dt * (nitroRow ? nitroRow->Deceleration() : 0.0f);
    }
    // Without a nitro row the ceiling is 0. On release the unscaled ceiling applies at once, so
    // any speed above it is cut in that step instead of draining.
    m_nitroSpeed = Clamp(m_nitroSpeed, 0.0f, nitroCeiling);

    const INitroPowerSpeed* power = Live(m_nitroPower, m_nitroPowerSpeed);
    if (input && input->NitroBoost())
        m_nitroBoostSpeed += dt * (power ? power->acceleration() : 0.0f);
    else
        m_nitroBoostSpeed -= dt * (power ? power->deAcceleration() : 0.0f);
    // With no live power the upper bound is 0, so leftover speed from it disappears in one step.
    m_nitroBoostSpeed = Clamp(m_nitroBoostSpeed, 0.0f, power ? power->maxSpeed() : 0.0f);

    // The same increment feeds the base speed, so nitro pushes both parts at once.
    m_speed = Clamp(m_speed + s, MinSpeed(), MaxSpeed());
}

void PlayerEngine::PlayerResurrect() {
    // The base speed stays 0 only until the next playing Step, whose clamp raises it to at least
    // MinSpeed().
    m_speed = 0.0f;
    m_nitroSpeed = 0.0f;
    m_nitroBoostSpeed = 0.0f;
}

} // namespace zorbel
