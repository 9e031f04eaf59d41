#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "progress/SkullType.h"

namespace zorbel {

/// On an animation state of a skull: near the end of each pass (normalised time above 0.9) it sets the
/// animator's "change" to whether the last race won the skull of its `type`, so the graph can go on to the
/// lit or the dark ending. Content names it {"type": "SkullStateBehaviour", "skull": "Time"} (or the
/// skull's number, 0 Combo, 1 Time, 2 Coin).
class SkullStateBehaviour final : public StateMachineBehaviour {
public:
    static constexpr const char* NAME = "SkullStateBehaviour";
    /// The normalised time after which the flag is handed on.
    static constexpr float CHANGE_AFTER = 0.9f;
    /// The animation parameter "change".
    static inline const int CHANGE_ID = Animator::StringToHash("change");

    explicit SkullStateBehaviour(SkullType skull) : type(skull) {}

    SkullType type;

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace zorbel
