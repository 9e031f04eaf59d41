#pragma once

#include "engine/ui/MoveDirection.h"

namespace zorbel {

class InputState;

/// Turns the keys and pads into menu moves: the arrows, a pad's d-pad or its left stick. A press moves at
/// once; held, it moves again after `repeatDelay` and then every `repeatInterval` (unscaled seconds), as
/// menus do. The stick counts once it is pushed past `stickThreshold` (after the pad's own dead zone) and
/// lets go a little below it, so a stick resting near the line does not stutter.
class NavigationInput {
public:
    float repeatDelay = 0.4f;
    float repeatInterval = 0.12f;
    float stickThreshold = 0.5f;

    /// The move to make this frame (None most frames), `deltaSeconds` after the last call.
    MoveDirection Step(const InputState& input, float deltaSeconds);
    /// Enter, keypad Enter or a pad's A went down this frame. Escape is the back key, never a submit.
    static bool SubmitDown(const InputState& input);
    /// Forgets what is held: the next press moves at once.
    void Reset();

private:
    MoveDirection StickDirection(const InputState& input) const;

    MoveDirection m_held = MoveDirection::None;
    MoveDirection m_stick = MoveDirection::None;
    float m_wait = 0.0f;
};

} // namespace zorbel
