#pragma once

#include <vector>

#include "core/RaceState.h"
#include "engine/ContextValue.h"
#include "ui/UI/GameButton.h"

namespace zorbel {

/// A steering arrow. Held, it swings the steer shared by all arrows to its side, from 0.7 of full lock at
/// once to full lock after a second; with no arrow held the steer returns quickly to the centre. The shared
/// steer belongs to the race: every race, and every life after a resurrection, starts straight.
class ArrowButton : public UI::GameButton {
    struct SteerTag;
    struct InstancesTag;

public:
    enum class Direction { Left = 0, Right = 1 };

    /// Held steer at once and after a second, as shares of full lock.
    static constexpr float START_STEER = 0.7f;
    static constexpr float FULL_STEER = 1.0f;
    /// Rates of the swing towards a side and of the return to the centre, per second.
    static constexpr float HOLD_RATE = 111.0f;
    static constexpr float RETURN_RATE = 30.0f;

    /// The steer of every arrow, -1 to 1.
    static constexpr RaceValue<float, SteerTag> s_steer{0.0f};
    /// Every arrow alive.
    static constexpr ContextValue<std::vector<ArrowButton*>, InstancesTag> s_instances{};

    Direction direction = Direction::Left;

    /// Any arrow is held down (by a finger, the mouse, a key or a pad).
    static bool IsInstacePressed();

    bool press() const { return m_press; }
    /// Seconds this arrow has been held.
    float heldSeconds() const { return m_damp; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Press() override { m_press = true; }
    void Release() override { m_press = false; }
    void OnDisable() override;

private:
    bool m_press = false;
    float m_damp = 0.0f;
};

} // namespace zorbel
