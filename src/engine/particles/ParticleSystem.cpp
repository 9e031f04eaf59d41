/*
 * Simulates one emitter's particles on the CPU, held in parallel arrays whose first m_count
 * entries are alive. Play, Stop, Pause and Emit change the state and the emitting flag, while Step
 * does the work: it ages, moves, collides, emits and recolours, in that order. An emitter can stop
 * emitting and yet keep playing until its last particle dies. Positions and velocities are in
 * world or local space as the main settings say, so code that meets the physics or the transform
 * converts between them. Collisions are not reported directly but queued with the
 * ParticleSimulation.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace zorbel {

namespace {

constexpr float MIN_DURATION = 0.001f; // a zero-length cycle would loop forever within one step
constexpr Vector3 DEFAULT_GRAVITY(0.0f, -9.81f, 0.0f);
constexpr float CONTACT_SLOP = 1e-3f;   // rays reach this far past a step, and hits are put back this far out
constexpr std::size_t TABLE_SIZE = 129; // samples of the size curve and colour gradient over a life
constexpr float SIMULATE_STEP = 1.0f / 60.0f;
constexpr double RATE_SLACK = 1e-4; // float sums of per-frame shares fall just short of whole particles

// A range with equal ends takes no number from the generator, so making a setting constant shifts
// the random values that later draws get.
float Draw(RandomGenerator& random, const ParticleSystem::MinMax& range) {
    return range.min == range.max ? range.min : range.min + (range.max - range.min) * random.Value();
}

Color Draw(RandomGenerator& random, const ParticleSystem::MinMaxColor& range) {
    return range.min == range.max ? range.min : Color::LerpUnclamped(range.min, range.max, random.Value());
}

template <typename T>
void Grow(std::vector<T>& values, std::size_t size) {
    if (values.size() < size) values.resize(size);
}

template <typename T>
void MoveLast(std::vector<T>& values, std::size_t to, std::size_t last) {
    values[to] = values[last];
}

} // namespace

// Copies the settings alone. Live particles, the clock and the random state are not taken over, so
// a copy does not continue the original's effect.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), m_main(other.m_main), m_emission(other.m_emission), m_shape(other.m_shape),
      m_velocityOverLifetime(other.m_velocityOverLifetime), m_sizeOverLifetime(other.m_sizeOverLifetime),
      m_colorOverLifetime(other.m_colorOverLifetime), m_collision(other.m_collision) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
    Engine::Current().GetSystem<ParticleSimulation>().Register(this);
}

void ParticleSystem::OnEnable() {
    if (m_main.playOnAwake && m_state == State::Stopped) PlaySelf();
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren))
        system->PlaySelf();
}

// Stopped starts a fresh cycle, paused resumes the old one where it was, and a system that is
// already playing and emitting goes on undisturbed.
void ParticleSystem::PlaySelf() {
    if (!m_seeded) {
        // One draw from the process generator per system: the race's stream does not depend on how many
        // particles were ever emitted.
        m_random.Seed(Random::NextUInt());
        m_seeded = true;
    }
    if (m_state == State::Stopped) {
        Restart();
        m_state = State::Playing;
        // Runs one whole cycle up front so that the effect starts fully grown. A duration of 0.04
        // s gives ceil(2.4) = 3 steps of about 0.013 s; 20 s would need 1200, so the cap makes it
        // 600 steps of about 0.033 s. The state is set to Playing before this because Step does
        // nothing otherwise.
        if (m_main.prewarm && m_main.loop) {
            m_prewarming = true;
            const float duration = std::max(m_main.duration, MIN_DURATION);
            const float delay = m_delayLeft;
            // The start delay is put aside, or it would eat into the warmed-up cycle, and then
            // holds back the emission that follows.
            m_delayLeft = 0.0f;
            const int steps = std::clamp(static_cast<int>(std::ceil(duration / SIMULATE_STEP)), 1, 600);
            for (int i = 0; i < steps; ++i)
                Step(duration / static_cast<float>(steps));
            m_delayLeft = delay;
            m_prewarming = false;
        }
        return;
    }
    m_state = State::Playing;
    if (!m_emitting) Restart(); // finished or stopped: a new cycle, the live particles carry on
}

// Resets the emission cycle but not m_count, so particles already alive survive. Forgetting the
// last position keeps a jump made between two cycles from counting as distance travelled.
void ParticleSystem::Restart() {
    m_emitting = true;
    m_time = 0.0f;
    m_delayLeft = std::max(0.0f, Draw(m_random, m_main.startDelay));
    m_rateCarry = 0.0f;
    m_burstFired.assign(m_emission.bursts.size(), 0);
    m_hasLastPosition = false;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->m_emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->m_count = 0;
        // With particles left the state stays as it is, and Step changes it to Stopped when the
        // last one dies.
        if (system->m_count == 0) system->m_state = State::Stopped;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren))
        if (system->m_state == State::Playing) system->m_state = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->m_count = 0;
        // A system that was merely waiting for its last particles has nothing left to do, while
        // one still emitting plays on.
        if (system->m_state == State::Playing && !system->m_emitting) system->m_state = State::Stopped;
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    if (!m_seeded) {
        m_random.Seed(Random::NextUInt());
        m_seeded = true;
    }
    if (m_state == State::Stopped) {
        m_state = State::Playing;
        m_emitting = false; // just these particles, no cycle
    }
    for (int i = 0; i < count; ++i)
        EmitOne();
    // Gives the newborn particles their size and colour over lifetime at once, since they may be
    // drawn before the next step.
    Recolour();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* system : Targets(withChildren)) {
        // Going through Stopped makes PlaySelf begin a new cycle; without a restart it resumes the
        // current one.
        if (restart) {
            system->m_count = 0;
            system->m_state = State::Stopped;
        }
        if (system->m_state != State::Playing) system->PlaySelf();
        // Cuts the time into steps of at most 1/60 s, so 0.04 s becomes two full steps and one of
        // about 0.0067 s. Long steps would make movement and collisions coarser.
        for (float left = t; left > 0.0f; left -= SIMULATE_STEP)
            system->Step(std::min(left, SIMULATE_STEP));
        // Leaves the system frozen at the simulated moment. One that ran out on the way is already
        // Stopped and stays so.
        if (system->m_state == State::Playing) system->m_state = State::Paused;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (isEmitting() || m_count > 0) return true;
    if (!withChildren || !gameObject()) return false;
    // The search covers the whole subtree already, so the children are asked about themselves
    // alone.
    for (const ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this && child->IsAlive(false)) return true;
    return false;
}

float ParticleSystem::FrameDelta() const {
    const float dt = m_main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A negative simulation speed counts as zero, and Step ignores a zero delta, so the particles
    // then stand still.
    return dt * std::max(0.0f, m_main.simulationSpeed);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.resize(m_count);
    for (std::size_t i = 0; i < m_count; ++i)
        out[i] = {m_positions[i], m_velocities[i], m_lifetimes[i], m_remaining[i],
                  m_sizes[i],     m_rotations[i],  m_colors[i]};
    return static_cast<int>(m_count);
}

// The box is in the emitter's local space and takes in the emitting shape even when no particle is
// alive. World-space particles are brought back into local space first.
Bounds ParticleSystem::LocalBounds() const {
    const float reach = m_shape.enabled ? std::max(m_shape.radius, 0.0f) : 0.0f;
    Vector3 size = m_shape.enabled && m_shape.shapeType == ParticleSystemShapeType::Box
                       ? m_shape.scale
                       : Vector3(reach, reach, reach) * 2.0f;
    Bounds box(Vector3::zero, size);
    if (m_count == 0) return box;
    const bool world = m_main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Matrix4x4 toLocal = world ? transform()->worldToLocalMatrix() : Matrix4x4::identity;
    Vector3 lo = world ? toLocal.MultiplyPoint3x4(m_positions[0]) : m_positions[0];
    Vector3 hi = lo;
    float largest = 0.0f;
    for (std::size_t i = 0; i < m_count; ++i) {
        const Vector3 p = world ? toLocal.MultiplyPoint3x4(m_positions[i]) : m_positions[i];
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
        largest = std::max(largest, m_sizes[i]);
    }
    Bounds particles;
    particles.SetMinMax(lo, hi);
    // A quad turned to face the camera reaches half its diagonal from its centre.
    particles.Expand(largest * 1.5f);
    box.Encapsulate(particles);
    return box;
}

void ParticleSystem::Reserve() {
    const std::size_t want =
        std::max<std::size_t>(m_count + 1, static_cast<std::size_t>(std::max(m_main.maxParticles, 0)));
    // The arrays grow together, so the length of one speaks for them all. Growing straight to the
    // particle limit spares later births a reallocation.
    if (m_positions.size() >= m_count + 1) return;
    Grow(m_positions, want);
    Grow(m_velocities, want);
    Grow(m_lifetimes, want);
    Grow(m_remaining, want);
    Grow(m_startSizes, want);
    Grow(m_sizes, want);
    Grow(m_rotations, want);
    Grow(m_startColors, want);
    Grow(m_colors, want);
    Grow(m_lastPositions, want);
}

void ParticleSystem::EmitOne() {
    // A particle over the limit is dropped, not postponed: the callers count it as emitted.
    if (m_count >= static_cast<std::size_t>(std::max(m_main.maxParticles, 0))) return; // the limit
    Reserve();
    // Place and direction in the emitter's own space.
    Vector3 position = Vector3::zero;
    Vector3 direction = Vector3::forward;
    if (m_shape.enabled) {
        const float thickness = Mathf::Clamp01(m_shape.radiusThickness);
        // Uniform over the shell between (1 - thickness) and 1 of the radius.
        const auto radial = [&](float power) {
            const float inner = std::pow(1.0f - thickness, power);
            return std::pow(inner + (1.0f - inner) * m_random.Value(), 1.0f / power);
        };
        switch (m_shape.shapeType) {
        case ParticleSystemShapeType::Cone: {
            const float angle = m_random.Range(0.0f, 2.0f * Mathf::PI);
            const float r = radial(2.0f);
            const Vector3 out(std::cos(angle), std::sin(angle), 0.0f);
            position = out * (r * m_shape.radius);
            // Leaning out with the distance from the axis, up to the cone's angle at the rim.
            const float lean = Mathf::Clamp(m_shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad * r;
            direction = out * std::sin(lean) + Vector3::forward * std::cos(lean);
            break;
        }
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            direction = m_random.OnUnitSphere();
            // Mirroring the back half onto the front keeps the spread even without drawing again.
            if (m_shape.shapeType == ParticleSystemShapeType::Hemisphere && direction.z < 0.0f)
                direction.z = -direction.z;
            position = direction * (radial(3.0f) * m_shape.radius);
            break;
        }
        case ParticleSystemShapeType::Box:
            position = Vector3((m_random.Value() - 0.5f) * m_shape.scale.x,
                               (m_random.Value() - 0.5f) * m_shape.scale.y,
                               (m_random.Value() - 0.5f) * m_shape.scale.z);
            break;
        }
    }
    Vector3 velocity = direction * Draw(m_random, m_main.startSpeed);
    // World-space particles are placed by the transform once, at birth, and no longer follow the
    // emitter. Local ones stay in its space and move along with it.
    if (m_main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform* t = transform();
        position = t->TransformPoint(position);
        velocity = t->TransformDirection(velocity);
    }
    const std::size_t i = m_count++;
    m_positions[i] = position;
    m_lastPositions[i] = position;
    m_velocities[i] = velocity;
    // The lower limit keeps Recolour from dividing by a zero lifetime.
    m_lifetimes[i] = std::max(Draw(m_random, m_main.startLifetime), 1e-4f);
    m_remaining[i] = m_lifetimes[i];
    m_startSizes[i] = Draw(m_random, m_main.startSize);
    m_sizes[i] = m_startSizes[i];
    m_rotations[i] = Draw(m_random, m_main.startRotation);
    m_startColors[i] = Draw(m_random, m_main.startColor);
    m_colors[i] = m_startColors[i];
}

// Fills the gap with the last live particle, which is quick but changes the order. A loop that
// kills at i must therefore look at i again before moving on. An array added to the particles has
// to be moved here and grown in Reserve too.
void ParticleSystem::Kill(std::size_t i) {
    const std::size_t last = --m_count;
    if (i == last) return;
    MoveLast(m_positions, i, last);
    MoveLast(m_velocities, i, last);
    MoveLast(m_lifetimes, i, last);
    MoveLast(m_remaining, i, last);
    MoveLast(m_startSizes, i, last);
    MoveLast(m_sizes, i, last);
    MoveLast(m_rotations, i, last);
    MoveLast(m_startColors, i, last);
    MoveLast(m_colors, i, last);
    MoveLast(m_lastPositions, i, last);
}

// The order of the phases matters. Collide needs the path that Move has just recorded, and new
// particles come after both, so they first appear at their birthplace and start ageing in the next
// step. Recolour runs late enough to cover them, which means that Collide works with the sizes of
// the step before.
void ParticleSystem::Step(float dt) {
    if (m_state != State::Playing || dt <= 0.0f) return;
    m_hitThisFrame.clear();
    // Age first, so a particle lives exactly its lifetime's worth of steps.
    for (std::size_t i = 0; i < m_count;) {
        m_remaining[i] -= dt;
        if (m_remaining[i] <= 0.0f)
            Kill(i);
        else
            ++i;
    }
    Move(dt);
    if (m_collision.enabled && !m_prewarming) Collide();
    Emission(dt);
    Recolour();
    // Checked last, when deaths and births of this step are both known.
    if (!m_emitting && m_count == 0) m_state = State::Stopped;
}

void ParticleSystem::Move(float dt) {
    if (m_count == 0) return;
    const Transform* t = transform();
    const bool local = m_main.simulationSpace == ParticleSystemSimulationSpace::Local;
    Vector3 gravity = Vector3::zero;
    if (m_main.gravityModifier != 0.0f) {
        // Read, never made: asking Physics would build a physics world in the middle of the frame's systems.
        const PhysicsWorld* world = Engine::Current().FindSystem<PhysicsWorld>();
        // This is the velocity gained in one step: with a modifier of 1 and a dt of 0.02 s, -9.81
        // becomes -0.1962. It is turned into local space when the velocities are kept there.
        gravity = (world ? world->gravity() : DEFAULT_GRAVITY) * (m_main.gravityModifier * dt);
        if (local) gravity = t->InverseTransformDirection(gravity);
    }
    // The extra velocity shifts positions without being stored in the particle, so it does not
    // build up from step to step as gravity does. The speed modifier likewise scales the distance
    // moved and not the stored velocity.
    Vector3 extra = Vector3::zero;
    float speed = 1.0f;
    if (m_velocityOverLifetime.enabled) {
        speed = m_velocityOverLifetime.speedModifier;
        extra = m_velocityOverLifetime.velocity;
        const bool givenLocal = m_velocityOverLifetime.space == ParticleSystemSimulationSpace::Local;
        if (givenLocal && !local)
            extra = t->TransformDirection(extra);
        else if (!givenLocal && local)
            extra = t->InverseTransformDirection(extra);
    }
    const float scale = speed * dt;
    Vector3* positions = m_positions.data();
    Vector3* velocities = m_velocities.data();
    const bool keepLast = m_collision.enabled;
    for (std::size_t i = 0; i < m_count; ++i) {
        if (keepLast) m_lastPositions[i] = positions[i];
        // Velocity changes before the position, so a particle at rest already falls in this step.
        velocities[i] += gravity;
        positions[i] += (velocities[i] + extra) * scale;
    }
}

// Casts a ray along the path each particle has just moved, so a fast one cannot skip through a
// thin collider. The cast is done in world space, and local particles are converted there and
// back.
void ParticleSystem::Collide() {
    if (!Engine::Current().FindSystem<PhysicsWorld>()) return; // no world, nothing to hit
    const Transform* t = transform();
    const bool local = m_main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = local ? t->localToWorldMatrix() : Matrix4x4::identity;
    const Matrix4x4 toLocal = local ? toWorld.inverse() : Matrix4x4::identity;
    for (std::size_t i = 0; i < m_count;) {
        const Vector3 from = local ? toWorld.MultiplyPoint3x4(m_lastPositions[i]) : m_lastPositions[i];
        const Vector3 to = local ? toWorld.MultiplyPoint3x4(m_positions[i]) : m_positions[i];
        const Vector3 path = to - from;
        const float radius = m_sizes[i] * 0.5f * std::max(m_collision.radiusScale, 0.0f);
        const float length = path.magnitude();
        RaycastHit hit;
        // A particle that hardly moved has no usable direction, and dividing by its path length
        // could divide by zero. The ray runs on by the particle's radius, so its edge meets the
        // surface and not its centre.
        if (length <= 1e-6f ||
            !Physics::Raycast(from, path / length, hit, length + std::max(radius, CONTACT_SLOP),
                              m_collision.collidesWith)) {
            ++i;
            continue;
        }
        if (m_collision.sendCollisionMessages && hit.collider && hit.collider->gameObject()) {
            GameObject* object = hit.collider->gameObject();
            // One message per object and step, however many particles hit it.
            if (std::find(m_hitThisFrame.begin(), m_hitThisFrame.end(), object) == m_hitThisFrame.end()) {
                m_hitThisFrame.push_back(object);
                Engine::Current().GetSystem<ParticleSimulation>().QueueCollision(*this, *object);
            }
        }
        // The loss is a share of the full lifetime, not of what remains: at 0.25, a particle with
        // a lifetime of 4 s loses 1 s with each hit.
        m_remaining[i] -= m_lifetimes[i] * Mathf::Clamp01(m_collision.lifetimeLoss);
        if (m_remaining[i] <= 0.0f) {
            Kill(i);
            // No ++i here, because Kill has put another particle into this slot.
            continue;
        }
        // Reflected and slowed (bounce 0 keeps only the slide along the surface), put back on the outside.
        Vector3 normal = local ? toLocal.MultiplyVector(hit.normal).normalized() : hit.normal;
        Vector3& v = m_velocities[i];
        const float into = Vector3::Dot(v, normal);
        // Splits off the part that goes into the surface and turns it back. With v = (3, -4, 0), a
        // normal straight up and a bounce of 0.5, into is -4 and the result is (3, 2, 0). A
        // particle already moving away is left as it is, or it would be pushed back in.
        if (into < 0.0f) v = (v - normal * into) - normal * (into * std::max(m_collision.bounce, 0.0f));
        // The particle ends the step at the surface; the rest of its path beyond the hit is
        // dropped.
        const Vector3 point = hit.point + hit.normal * std::max(radius, CONTACT_SLOP);
        m_positions[i] = local ? toLocal.MultiplyPoint3x4(point) : point;
        ++i;
    }
}

// Emits what falls due within dt from three sources: time, distance and bursts. Fractions of a
// particle are carried over in m_rateCarry, and a step that passes the end of a cycle is cut in
// pieces there.
void ParticleSystem::Emission(float dt) {
    if (!m_emitting) return;
    if (m_delayLeft > 0.0f) {
        m_delayLeft -= dt;
        if (m_delayLeft > 0.0f) return;
        // The part of the step after the delay still emits: with 0.01 s of delay left and a dt of
        // 0.03 s, 0.02 s remain.
        dt = -m_delayLeft;
        m_delayLeft = 0.0f;
    }
    const float duration = std::max(m_main.duration, MIN_DURATION);
    // Distance travelled by the emitter this step, shared out with the time below.
    const Vector3 here = transform()->position();
    float distance = 0.0f;
    // The first step of a cycle has no earlier position to measure from and merely records one.
    if (m_hasLastPosition) distance = Vector3::Distance(here, m_lastPosition);
    m_lastPosition = here;
    m_hasLastPosition = true;
    const float perDistance =
        m_emission.enabled ? m_emission.rateOverDistance * m_emission.rateOverDistanceMultiplier : 0.0f;
    m_rateCarry += std::max(0.0f, perDistance * distance);

    // The burst list can change while playing; added entries start with no firings counted.
    if (m_burstFired.size() != m_emission.bursts.size()) m_burstFired.resize(m_emission.bursts.size(), 0);
    const float perSecond =
        m_emission.enabled ? m_emission.rateOverTime * m_emission.rateOverTimeMultiplier : 0.0f;
    float from = m_time;
    float left = dt;
    // One pass per piece of a cycle. With a duration of 1 s, a clock at 0.9 and a dt of 0.3, the
    // first pass covers 0.9 to 1 and the second 0 to 0.2. The minimum duration makes each pass
    // after a wrap use up time, so the loop ends.
    while (true) {
        const float until = std::min(from + left, duration);
        // Rate over time on [from, until).
        m_rateCarry += std::max(0.0f, perSecond * (until - from));
        // At 25 particles per second and 0.02 s steps the carry goes 0.5, then 1.0, so one is born
        // every second step. The slack lets a carry of 0.99995 count as one, and the clamp below
        // then keeps the remainder from going negative.
        const int due = static_cast<int>(std::floor(static_cast<double>(m_rateCarry) + RATE_SLACK));
        if (due > 0) {
            m_rateCarry = std::max(0.0f, m_rateCarry - static_cast<float>(due));
            for (int n = 0; n < due; ++n)
                EmitOne();
        }
        // Bursts whose next firing falls in [from, until] (the cycle's end included, once).
        for (std::size_t b = 0; b < m_emission.bursts.size() && m_emission.enabled; ++b) {
            const Burst& burst = m_emission.bursts[b];
            int& fired = m_burstFired[b];
            // A cycle count of zero or less repeats without limit until the cycle ends. The firing
            // number gives the time: a burst at 0.2 with an interval of 0.5 fires at 0.2, 0.7 and
            // 1.2. The smallest interval of 0.001 makes that time advance, without which the loop
            // might not end.
            while (burst.cycleCount <= 0 || fired < burst.cycleCount) {
                const float at =
                    burst.time + static_cast<float>(fired) * std::max(burst.repeatInterval, 1e-3f);
                if (at > until || at >= duration) break;
                // Counted before the chance is drawn, so a firing that fails is used up and not
                // tried again in the next step.
                ++fired;
                if (burst.probability < 1.0f && m_random.Value() > burst.probability) continue;
                for (int n = 0; n < burst.count; ++n)
                    EmitOne();
            }
        }
        left -= until - from;
        if (until < duration) {
            m_time = until;
            return;
        }
        if (!m_main.loop) {
            m_time = duration;
            // Step stops the system once the particles still alive are gone.
            m_emitting = false;
            return;
        }
        from = 0.0f;
        std::fill(m_burstFired.begin(), m_burstFired.end(), 0);
        // The step ended exactly with the cycle. The clock is back at 0 with no firings counted,
        // so bursts at time 0 come in the next step.
        if (left <= 0.0f) {
            m_time = 0.0f;
            return;
        }
    }
}

// Works out sizes and colours from the start values and the age, not from the previous result, so
// calling it twice changes nothing. The curve and the gradient are sampled into tables, rebuilt
// when the setting differs from the copy the table was made from.
void ParticleSystem::Recolour() {
    const bool sizing = m_sizeOverLifetime.enabled;
    const bool colouring = m_colorOverLifetime.enabled;
    if (!sizing && !colouring) return; // start values stand, already copied at birth
    constexpr std::size_t LAST = TABLE_SIZE - 1;
    if (sizing && (m_sizeTable.empty() || !(m_sizeTableOf == m_sizeOverLifetime.size))) {
        m_sizeTableOf = m_sizeOverLifetime.size;
        m_sizeTable.resize(TABLE_SIZE);
        for (std::size_t k = 0; k < TABLE_SIZE; ++k)
            m_sizeTable[k] = m_sizeTableOf.Evaluate(static_cast<float>(k) / static_cast<float>(LAST));
    }
    if (colouring && (m_colorTable.empty() || !(m_colorTableOf == m_colorOverLifetime.color))) {
        m_colorTableOf = m_colorOverLifetime.color;
        m_colorTable.resize(TABLE_SIZE);
        for (std::size_t k = 0; k < TABLE_SIZE; ++k)
            m_colorTable[k] = m_colorTableOf.Evaluate(static_cast<float>(k) / static_cast<float>(LAST));
    }
    const float sizeMultiplier = m_sizeOverLifetime.sizeMultiplier;
    for (std::size_t i = 0; i < m_count; ++i) {
        // Age as a position in the table: with 1.4 s left of 2 s it is 0.3 * 128 = 38.4, so k is
        // 38 and f is 0.4, a blend of samples 38 and 39.
        const float age = Mathf::Clamp01(1.0f - m_remaining[i] / m_lifetimes[i]) * static_cast<float>(LAST);
        // Stopping k at 127 keeps k + 1 inside the table; at full age f is then 1, which gives the
        // last sample.
        const std::size_t k = std::min(static_cast<std::size_t>(age), LAST - 1);
        const float f = age - static_cast<float>(k);
        if (sizing) {
            const float a = m_sizeTable[k];
            m_sizes[i] = m_startSizes[i] * (a + (m_sizeTable[k + 1] - a) * f) * sizeMultiplier;
        }
        if (colouring)
            m_colors[i] = m_startColors[i] * Color::LerpUnclamped(m_colorTable[k], m_colorTable[k + 1], f);
    }
}

} // namespace zorbel
