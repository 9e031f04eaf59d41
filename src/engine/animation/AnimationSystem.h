#pragma once

#include <cstdint>
#include <vector>

#include "engine/Engine.h"

namespace zorbel {

class Animator;

/// Steps every enabled animator of active objects once a frame, after the components' Update and before
/// their LateUpdate, so LateUpdate sees this frame's poses. The engine's instance is made by the first
/// animator that is enabled (Engine::GetSystem<AnimationSystem>()).
class AnimationSystem : public EngineSystem {
public:
    AnimationSystem() = default;
    ~AnimationSystem() override;

    /// Steps all animators by the frame's time (scaled or real, per animator). Runs at most once per frame:
    /// a second call in the same frame does nothing.
    void TickFrame(const TimeState& time);
    /// Steps all animators by explicit times, whatever the frame (benchmarks, tools).
    void Tick(float deltaTime, float unscaledDeltaTime);

    int animatorCount() const;
    /// The engine's slot after Update and the routines: steps every animator by this frame's time.
    void Update(float deltaTime) override;
    void ComponentDestroyed(Component& component) override;

private:
    friend class Animator;
    void Add(Animator* animator);
    void Remove(Animator* animator);

    std::vector<Animator*> m_animators; // registration order; null slots are swept after a tick
    std::uint64_t m_lastFrame = ~std::uint64_t{0};
    int m_ticking = 0;
};

} // namespace zorbel
