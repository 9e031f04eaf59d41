/*
 * Times 100 animators that share one controller, each driving three looping curves on a child
 * object. One benchmark ticks the animation system directly, the other runs whole engine frames
 * over the same scene. Both run one frame before the loop, which keeps first-frame work out of the
 * figures.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"

namespace zorbel {
namespace {

// A looping clip with three curves on a child, like a pickup's spin and bob.
std::shared_ptr<AnimatorController> SpinBob() {
    auto clip = std::make_shared<AnimationClip>("SpinBob", 2.0f, AnimationClip::WrapMode::Loop);
    // 360 degrees over the clip's 2 seconds is 3 degrees per 1/60 s tick. Like the two curves
    // below, it ends where it began, so the loop has no jump.
    clip->SetCurve("Item", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 2, 360));
    clip->SetCurve("Item", "localPosition.y", AnimationCurve({{0, 0.8f}, {1, 0.95f}, {2, 0.8f}}));
    clip->SetCurve("Item", "localScale.x", AnimationCurve({{0, 1.0f}, {1, 1.1f}, {2, 1.0f}}));
    auto c = std::make_shared<AnimatorController>("Bench");
    c->AddTrigger("go");
    c->AddState("Spin", clip);
    c->AddState("Other", clip);
    c->AddTransition("Spin", "Other")->AddCondition(AnimatorConditionMode::If, 0, "go");
    return c;
}

void Populate(int count) {
    auto controller = SpinBob();
    for (int i = 0; i < count; ++i) {
        GameObject* root = GameObject::Create("Pickup");
        // The name must match the "Item" path given to SetCurve, or the curves would have no
        // target.
        GameObject::Create("Item", root->transform());
        auto* animator = root->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
}

// The animation step alone: 100 animators, three curves each.
void BM_Animation_Step_100Animators3Curves(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Populate(100);
    engine.Frame(1.0f / 60.0f);
    AnimationSystem& system = engine.GetSystem<AnimationSystem>();
    for (auto _ : state)
        system.Tick(1.0f / 60.0f, 1.0f / 60.0f);
    // 100 matches the count given to Populate, so the rate reads as animators per second.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Animation_Step_100Animators3Curves);

// A whole headless engine frame with the same 100 animators (the frame's own cost included).
void BM_Animation_EngineFrame_100Animators3Curves(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Populate(100);
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state)
        engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_Animation_EngineFrame_100Animators3Curves);

} // namespace
} // namespace zorbel
