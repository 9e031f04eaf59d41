#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "rider/IPlayerBrake.h"
#include "rider/IPlayerSpecial.h"
#include "rider/IPlayerWheelie.h"
#include "rider/IRiderAnimation.h"

namespace zorbel {

class Animator;
class Player;

/// Feeds the rider's animation graph: the steering tilt, the speed, the wheelie's lift and how it ends, the
/// brake, the special input and the boost pad, as the graph's parameters (content/animation/rider.json).
class PlayerAnimator : public Component,
                       public IRiderAnimation,
                       public IPlayerWheelie,
                       public IPlayerSpecial,
                       public IPlayerBrake {
public:
    /// The parameters by name.
    static constexpr const char* STEER = "steer";
    static constexpr const char* SPEED = "speed";
    static constexpr const char* BOOST = "boost";
    static constexpr const char* WILLY = "willy";
    static constexpr const char* WILLY_START = "willy start";
    static constexpr const char* WILLY_AMOUNT = "willy amount";
    static constexpr const char* WILLY_FALL = "willy fall";
    static constexpr const char* WILLY_END = "willy end";
    static constexpr const char* BRAKE = "brake";
    static constexpr const char* BRAKE_AMOUNT = "brake amount";
    static constexpr const char* BRAKE_BUTTON = "brake button";
    static constexpr const char* SPECIAL = "special";
    static constexpr const char* SPECIAL_START = "special start";
    /// The lift a wheelie starts the graph at.
    static constexpr float WILLY_START_AMOUNT = 0.2f;

    /// The animator of the rider's model.
    Ref<Animator> animator;
    /// How fast "brake amount" grows while the brake is held, per second.
    float brakeDamp = 2.0f;

    void WillyFall() override;
    void WillyEnd() override;
    void SetBoostOn(bool on) override;
    void SetWheelie(bool value) override;
    void SetSpecial(bool value) override;
    void SetBrake(bool value) override;

    float BrakeAmount() const { return m_brakeAmount; }

    void Start() override;
    void Update() override;

private:
    Ref<Player> m_player;
    float m_brakeAmount = 0.0f;
    bool m_brakeLastValue = false;
    bool m_willyFall = false;
    bool m_special = false;
};

} // namespace zorbel
