#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace zorbel {

class GameObject;

/// Where live particles are kept: moving with the emitter (Local) or left where they were born (World).
enum class ParticleSystemSimulationSpace { Local, World };

/// What Stop does with the particles already alive.
enum class ParticleSystemStopBehavior {
    StopEmitting,        // the live ones finish their lives
    StopEmittingAndClear // the live ones vanish at once
};

/// The volume particles are born in and the direction they leave it.
enum class ParticleSystemShapeType { Cone, Sphere, Hemisphere, Box };

/// An emitter of short-lived camera-facing sprites: smoke, sparks, flames, explosions. Set it up through its
/// modules (main, emission, shape, velocity/size/colour over lifetime, collision), then Play and Stop it.
/// The engine's ParticleSimulation advances every active system once a frame, after LateUpdate; a
/// ParticleSystemRenderer on the same object draws it. Random draws come from a generator of its own,
/// seeded from the engine's process generator the first time it plays, so a race replays from its seed.
///
/// States: stopped (nothing alive, nothing emitted), playing (emitting, or only letting its live particles
/// finish after Stop or at the end of a one-shot duration), paused (frozen). isPlaying stays true while the
/// last particles finish; read isEmitting to know whether it still emits.
class ParticleSystem : public Component {
public:
    /// A value drawn per particle between two constants (give one value for a fixed one).
    struct MinMax {
        float min = 0.0f;
        float max = 0.0f;
        MinMax() = default;
        MinMax(float value) : min(value), max(value) {} // NOLINT: implicit, a plain number is a constant
        MinMax(float lo, float hi) : min(lo), max(hi) {}
    };
    /// A colour drawn per particle between two colours (give one for a fixed one).
    struct MinMaxColor {
        Color min = Color::white;
        Color max = Color::white;
        MinMaxColor() = default;
        MinMaxColor(const Color& value) : min(value), max(value) {} // NOLINT: implicit, like MinMax
        MinMaxColor(const Color& lo, const Color& hi) : min(lo), max(hi) {}
    };

    /// Start values and the system's clock.
    struct MainModule {
        float duration = 5.0f; // seconds of one cycle of emission
        bool loop = true;
        bool prewarm = false; // a looping system starts as if it had already run a whole cycle
        MinMax startDelay = 0.0f;
        MinMax startLifetime = 5.0f;
        MinMax startSpeed = 5.0f;
        MinMax startSize = 1.0f;
        MinMaxColor startColor;
        MinMax startRotation = 0.0f;  // degrees, about the view axis
        float gravityModifier = 0.0f; // times the physics gravity
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        int maxParticles = 1000; // the particle limit: emission beyond it is dropped
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool playOnAwake = true; // plays whenever the component is enabled while stopped
    };

    /// A number of particles emitted at once at a time of the cycle, optionally repeated.
    struct Burst {
        float time = 0.0f;
        int count = 10;
        int cycleCount = 1;           // how many times it fires each cycle (0 = every interval)
        float repeatInterval = 0.01f; // seconds between repeats
        float probability = 1.0f;     // chance that each firing happens
    };

    /// How many particles are born: per second, per metre travelled, and in bursts.
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        float rateOverTimeMultiplier = 1.0f;
        float rateOverDistance = 0.0f;
        float rateOverDistanceMultiplier = 1.0f;
        std::vector<Burst> bursts;
    };

    /// Where particles are born, in the system's own space (cones and boxes emit along +Z).
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float radiusThickness = 1.0f; // 1 fills the volume, 0 emits from its surface only
        float angle = 25.0f;          // degrees, the cone's opening half-angle
        Vector3 scale = Vector3::one; // the box's size
    };

    /// A velocity added through each particle's life, and a factor on all its motion.
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        Vector3 velocity = Vector3::zero;
        ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
        float speedModifier = 1.0f; // multiplies the particle's whole speed
    };

    /// Size as a factor of the start size over each particle's life (0 born, 1 dying).
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
        float sizeMultiplier = 1.0f;
    };

    /// Colour multiplying the start colour over each particle's life.
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };

    /// Particles that hit colliders of the physics world: they lose life (dying by default) or bounce, and
    /// both objects hear OnParticleCollision (once per system and object each frame).
    struct CollisionModule {
        bool enabled = false;
        int collidesWith = Physics::DEFAULT_RAYCAST_LAYERS; // layer mask
        float bounce = 0.0f;       // share of the speed kept, reflected off the surface
        float lifetimeLoss = 1.0f; // share of the start lifetime lost per hit: 1 kills
        float radiusScale = 0.0f;  // particle radius as a share of its size, kept clear of the surface
        bool sendCollisionMessages = true;
    };

    /// One live particle, as read by the renderer and by tests (positions in the simulation space).
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 0.0f;
        float remainingLifetime = 0.0f;
        float size = 0.0f;     // current, after size over lifetime
        float rotation = 0.0f; // degrees
        Color color;           // current, after colour over lifetime
    };

    ParticleSystem() = default;
    /// Copies the settings for instantiating templates; the copy starts stopped and empty.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    MainModule& main() { return m_main; }
    const MainModule& main() const { return m_main; }
    EmissionModule& emission() { return m_emission; }
    const EmissionModule& emission() const { return m_emission; }
    ShapeModule& shape() { return m_shape; }
    const ShapeModule& shape() const { return m_shape; }
    VelocityOverLifetimeModule& velocityOverLifetime() { return m_velocityOverLifetime; }
    const VelocityOverLifetimeModule& velocityOverLifetime() const { return m_velocityOverLifetime; }
    SizeOverLifetimeModule& sizeOverLifetime() { return m_sizeOverLifetime; }
    const SizeOverLifetimeModule& sizeOverLifetime() const { return m_sizeOverLifetime; }
    ColorOverLifetimeModule& colorOverLifetime() { return m_colorOverLifetime; }
    const ColorOverLifetimeModule& colorOverLifetime() const { return m_colorOverLifetime; }
    CollisionModule& collision() { return m_collision; }
    const CollisionModule& collision() const { return m_collision; }

    /// Starts (or resumes, or restarts the emission of) this system and, by default, those of its children.
    void Play(bool withChildren = true);
    /// Stops emitting; the live particles finish their lives or, with StopEmittingAndClear, vanish.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Freezes the particles where they are until Play.
    void Pause(bool withChildren = true);
    /// Removes every live particle; the state is unchanged.
    void Clear(bool withChildren = true);
    /// Emits count particles at once (beyond the limit they are dropped), even when stopped: they then live
    /// out their lives and the system goes back to stopped.
    void Emit(int count);
    /// Advances this system (and its children) by t seconds at once, in small steps; with restart it starts
    /// from the beginning first. Leaves it paused, as a preview does.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped; }
    bool isEmitting() const { return m_state == State::Playing && m_emitting; }
    /// Emitting or with live particles (and so are its children, by default).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(m_count); }
    /// Seconds into the current cycle (start delay excluded).
    float time() const { return m_time; }

    /// Copies the live particles into out (resized to particleCount) and returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    /// The particles' box in the object's own space, the emitter's shape included, so that a stopped system
    /// still has a place to be seen at.
    Bounds LocalBounds() const;

    /// Advances the simulation by the frame's time: called by ParticleSimulation once a frame.
    void Step(float dt);
    /// The frame's time for this system (scaled or not), times its simulation speed.
    float FrameDelta() const;

    // Read by the renderer: structure-of-arrays storage, first particleCount entries live.
    const std::vector<Vector3>& positions() const { return m_positions; }
    const std::vector<float>& sizes() const { return m_sizes; }
    const std::vector<float>& rotations() const { return m_rotations; }
    const std::vector<Color>& colors() const { return m_colors; }

    void Awake() override;
    void OnEnable() override;

private:
    friend class ParticleSimulation;

    enum class State : std::uint8_t { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void Restart();
    void EmitOne();
    void Kill(std::size_t i);
    void Reserve();
    void Emission(float dt);
    void Move(float dt);
    void Collide();
    void Recolour();

    MainModule m_main;
    EmissionModule m_emission;
    ShapeModule m_shape;
    VelocityOverLifetimeModule m_velocityOverLifetime;
    SizeOverLifetimeModule m_sizeOverLifetime;
    ColorOverLifetimeModule m_colorOverLifetime;
    CollisionModule m_collision;

    State m_state = State::Stopped;
    bool m_emitting = false;
    bool m_seeded = false;
    bool m_hasLastPosition = false;
    bool m_prewarming = false;     // no collisions while catching up
    float m_time = 0.0f;           // into the cycle
    float m_delayLeft = 0.0f;      // start delay still to wait
    float m_rateCarry = 0.0f;      // fraction of a particle owed by the rates
    std::vector<int> m_burstFired; // firings of each burst this cycle
    Vector3 m_lastPosition;
    RandomGenerator m_random;

    // Structure of arrays; the first m_count entries are live, the rest is capacity kept for reuse.
    std::size_t m_count = 0;
    std::vector<Vector3> m_positions;
    std::vector<Vector3> m_velocities;
    std::vector<float> m_lifetimes; // start lifetime
    std::vector<float> m_remaining; // lifetime left
    std::vector<float> m_startSizes;
    std::vector<float> m_sizes;
    std::vector<float> m_rotations;
    std::vector<Color> m_startColors;
    std::vector<Color> m_colors;
    std::vector<Vector3> m_lastPositions;    // before this step, for collision rays
    std::vector<GameObject*> m_hitThisFrame; // objects already told this frame
    // The size curve and colour gradient sampled over the life, rebuilt when they change: evaluating them per
    // particle was most of the update's time.
    std::vector<float> m_sizeTable;
    std::vector<Color> m_colorTable;
    AnimationCurve m_sizeTableOf;
    Gradient m_colorTableOf;
};

} // namespace zorbel
