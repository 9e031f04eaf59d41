#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/AnimationCurve.h"

namespace zorbel::enginetest {

/// Writes "<label>.Enter@t", "<label>.Update@t" and "<label>.Exit@t" (t = normalised time, two decimals).
class RecordingBehaviour : public StateMachineBehaviour {
public:
    RecordingBehaviour(Events* events, std::string label) : m_events(events), m_label(std::move(label)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Note("Enter", info); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { Note("Update", info); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Note("Exit", info); }

private:
    void Note(const char* what, const AnimatorStateInfo& info) {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f", info.normalizedTime);
        m_events->push_back(m_label + "." + what + "@" + time);
    }
    Events* m_events;
    std::string m_label;
};

/// A clip of `length` seconds driving `property` of `path` linearly from `from` to `to`.
inline std::shared_ptr<AnimationClip> Ramp(std::string name, float length, std::string path,
                                           std::string property, float from, float to,
                                           AnimationClip::WrapMode wrap = AnimationClip::WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
    clip->SetCurve(std::move(path), std::move(property), AnimationCurve::Linear(0, from, length, to));
    return clip;
}

/// A clip with no curves, only a length.
inline std::shared_ptr<AnimationClip> Empty(std::string name, float length,
                                            AnimationClip::WrapMode wrap = AnimationClip::WrapMode::Once) {
    return std::make_shared<AnimationClip>(std::move(name), length, wrap);
}

/// An engine per test plus graph-building shortcuts. Animators are stepped by hand with Step(dt) unless a
/// test runs engine frames.
class AnimationTest : public EngineTest {
protected:
    /// Adds a recording behaviour labelled with the state's name to `state`.
    void Record(AnimatorState& state) {
        Events* events = &m_events;
        std::string label = state.name;
        state.AddBehaviourFactory(
            [events, label] { return std::make_unique<RecordingBehaviour>(events, label); });
    }

    /// An object named `name` with an animator playing `controller`.
    Animator* MakeAnimator(std::shared_ptr<const AnimatorController> controller,
                           const std::string& name = "Car") {
        GameObject* go = GameObject::Create(name);
        auto* animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }

    static bool InState(const Animator& a, const char* state) {
        return a.GetCurrentAnimatorStateInfo().IsName(state);
    }
};

} // namespace zorbel::enginetest
