/*
 * Steps the registered animators in registration order, each with scaled or real time as it asks.
 * Animators can come and go while a tick runs, so a removal then leaves a null slot, and the list
 * is compacted when the outermost tick ends. Each animator points back to its system, and that
 * link is cleared on removal or when the system goes first.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace zorbel {

AnimationSystem::~AnimationSystem() {
    for (Animator* a : m_animators)
        if (a) a->m_system = nullptr;
}

// The stored frame starts at the largest value, so frame 0 is stepped too.
void AnimationSystem::TickFrame(const TimeState& time) {
    if (time.frameCount == m_lastFrame) return;
    m_lastFrame = time.frameCount;
    Tick(time.deltaTime, time.unscaledDeltaTime);
}

void AnimationSystem::Tick(float deltaTime, float unscaledDeltaTime) {
    // A counter, not a flag: a Tick called within a tick must not sweep slots the outer loop still
    // indexes.
    ++m_ticking;
    // Animators enabled during the tick (by a behaviour or an event listener) start on the next one.
    std::size_t n = m_animators.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = m_animators[i];
        if (!a || !a->isActiveAndEnabled() || a->IsDestroying()) continue;
        a->Step(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
    }
    if (--m_ticking == 0) std::erase(m_animators, nullptr);
}

void AnimationSystem::Update(float /*deltaTime*/) {
    // The frame's clock gives the real time as well, for animators that ignore the time scale.
    if (Engine* engine = Engine::TryCurrent()) TickFrame(engine->time());
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(std::count_if(m_animators.begin(), m_animators.end(),
                                          [](const Animator* a) { return a != nullptr; }));
}

void AnimationSystem::ComponentDestroyed(Component& component) {
    if (auto* a = dynamic_cast<Animator*>(&component)) Remove(a);
}

void AnimationSystem::Add(Animator* animator) {
    if (std::find(m_animators.begin(), m_animators.end(), animator) == m_animators.end())
        m_animators.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    auto it = std::find(m_animators.begin(), m_animators.end(), animator);
    if (it == m_animators.end()) return;
    if (m_ticking > 0)
        *it = nullptr;
    else
        m_animators.erase(it);
    animator->m_system = nullptr;
}

} // namespace zorbel
