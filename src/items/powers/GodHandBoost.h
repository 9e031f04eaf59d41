#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "items/powers/Boost.h"

namespace zorbel {

class Camera;
class PowerEffect;

/// The giant hand: for a few seconds every tap on the upper part of the screen smashes the traffic around
/// the tapped spot of the road. Any number of strikes can be made while it lasts.
class GodHandBoost : public Boost {
public:
    /// Share of the screen's height, from the bottom, left to the controls: taps there don't strike.
    static constexpr float CONTROLS_SHARE = 0.4f;
    /// Longest reach of a strike from the camera, in metres.
    static constexpr float RAY_DISTANCE = 1000.0f;
    /// Radius of a strike around the spot STRIKE_LIFT metres above the hit point.
    static constexpr float STRIKE_RADIUS = 5.0f;
    static constexpr float STRIKE_LIFT = 2.0f;

    /// Template of the effect shown where a strike hits no vehicle.
    Ref<GameObject> failShoot;
    /// Template of the hand that comes down on every strike (a look of this game's own).
    Ref<GameObject> hand;
    /// How long the power lasts, in seconds.
    float duration = 3.0f;
    /// Audio event of a strike that hits no vehicle.
    std::string explotionEvent;

    /// Strikes through a screen point (pixels from the bottom-left); returns the vehicles destroyed, or -1
    /// when the point is in the controls' share or the ray hits nothing.
    int Strike(const Vector2& screenPoint);

    /// The miss effect instance, once made.
    PowerEffect* particle() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The camera strikes are aimed through: the follow camera's, else the main one.
    static Camera* StrikeCamera();

private:
    void Miss(const Vector3& point);
    void ShowHand(const Vector3& point);
    Routine EndAfter();
    Routine StopAfter(Ref<PowerEffect> effect, float seconds);

    int m_mask = 0;
    int m_enemyMask = 0;
    Ref<PowerEffect> m_particle;
    Ref<PowerEffect> m_hand;
    RoutineHandle m_missRoutine;
    RoutineHandle m_handRoutine;
};

} // namespace zorbel
