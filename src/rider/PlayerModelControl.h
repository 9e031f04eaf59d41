#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "rider/IRiderBonus.h"
#include "rider/IRiderModel.h"
#include "rider/RiderPart.h"

namespace zorbel {

class GameObject;
class MeshRenderer;
class Player;
class PlayerShadow;
class Transform;

/// The visible rider on its motorcycle, apart from the controller's own pose: it leans into the steering,
/// pitches in flight, bobs a little on the ground, plays the landing, spins the wheels, blinks while the
/// rider is invulnerable, shows the lamps on night levels, and at death throws the model off as a body of its
/// own until the rider comes back.
class PlayerModelControl : public Component, public IRiderModel {
public:
    /// The explosion that throws the model at death: its force and radius, and how far behind, below and to
    /// the side of the rider it goes off.
    static constexpr float DEATH_FORCE = 1200.0f;
    static constexpr float DEATH_RADIUS = 150.0f;
    static constexpr float DEATH_BELOW = 2.0f;
    static constexpr float DEATH_BEHIND = 8.0f;
    /// How near its rest the landing part must be, once the curves are played through, for the landing to be
    /// over, metres: authored curves seldom end on exactly zero, and a landing that never ends would freeze
    /// the pose.
    static constexpr float LAND_TOLERANCE = 1e-3f;

    /// A wheel that turns with the speed.
    struct Wheel {
        Ref<Transform> transform;
        float radius = 0.3f;
    };

    /// The visible motorcycle and rider.
    Ref<Transform> model;
    /// The part under `model` that performs the landing.
    Ref<Transform> objectModel;
    /// The garage's display model of this rider.
    Ref<GameObject> storeModel;
    /// Seconds each blink lasts, off and then on.
    float frecuencyBlink = 0.5f;
    /// Lamps and glows shown on night levels only.
    Ref<GameObject> nightLights;
    /// The landing over the seconds since touching down: pitch and roll in quarter turns, the drop in metres.
    AnimationCurve landCurvePitch;
    AnimationCurve landCurveY;
    AnimationCurve landCurveRoll;
    float levitateSpeed = 1.0f;
    float levitateAmplitude = 3.0f;
    float maxRollAngle = 30.0f;
    float maxRollAngleWilly = 30.0f;
    float rollDamp = 5.0f;
    float startRotationJump = 15.0f;
    float finishRotationJump = 15.0f;
    float pitchDampStart = 10.0f;
    float pitchDampFinish = 10.0f;
    float pitchDampDefault = 10.0f;
    std::vector<Wheel> wheels;
    /// The box the thrown model collides as, in the model's frame, and its mass.
    Vector3 deathBoxSize{0.6f, 1.2f, 2.0f};
    Vector3 deathBoxCenter{0.0f, 0.6f, 0.0f};
    float deathMass = 1.0f;

    /// The landing plays.
    bool Land = false;
    bool BlinkOn() const { return m_blinkOn; }
    /// True starts blinking; false ends it with the model showing.
    void SetBlinkOn(bool on);

    float Roll() const { return m_roll; }
    float Pitch() const { return m_pitch; }
    /// The model lies thrown off the rider.
    bool IsDead() const { return m_dead; }

    void SetBlinking(bool on) override { SetBlinkOn(on); }
    void SetLand() override { Land = true; }
    void PlayerDied() override;
    void Resurrect() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// A model thrown off at death goes with its rider (a restart makes a new one).
    void OnDestroy() override;

private:
    void FindParts();
    Routine Blink();
    void ShowModel(bool on);
    void SpinWheels(float dt);
    void CameToRest();
    /// Seconds the landing curves last (their last key).
    float LandLength() const;

    bool m_blinkOn = false;
    bool m_dead = false;
    float m_timeFloat = 0.0f; // seconds since touching down
    float m_time = 0.0f;      // the bob's phase
    float m_roll = 0.0f;
    float m_pitch = 0.0f;
    RoutineHandle m_blink;
    // The death's rest detector's notice; a copy of the component (a template instantiated) starts without.
    struct RestNotice {
        Subscription subscription;
        RestNotice() = default;
        RestNotice(const RestNotice&) {}
        RestNotice& operator=(const RestNotice&) { return *this; }
    };
    RestNotice m_rest;
    Ref<Player> m_player;
    Ref<PlayerShadow> m_shadow;
    RiderPart<IRiderBonus> m_bonus;
    std::vector<Ref<MeshRenderer>> m_renderers;
};

} // namespace zorbel
