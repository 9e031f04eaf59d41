/*
 * Runs a vehicle's effect slots through play, stop, expiry and pooling, and checks where the
 * effect objects sit meanwhile. A stopped effect waits at the scene root; CallAction moves a free
 * slot's effect back under its part and starts it, and Stop, StopAll, the end of its duration or
 * enabling the vehicle ends it. Listeners are registered per action and hear from each slot that
 * has it. A separate test covers the component that pauses a running effect while it is out of
 * view.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "traffic/EnemyDisableParticleSystem.h"
#include "traffic/EnemyParticles.h"

namespace zorbel::traffictest {
namespace {

using Action = EnemyParticlesAction;
constexpr float STEP = TimeState::FIXED_DELTA_TIME;

/// A vehicle with effect slots under a part "Lamps" and an engine to run frames.
class Particles : public scenetest::GameSceneTest {
protected:
    struct Slot {
        Action action;
        float duration;
        // The last two fields have defaults, so most slots need only an action and a duration.
        bool withSystem = true; // false: an effect object without a particle system
        bool systemInChild = false;
    };

    EnemyParticles* MakeVehicle(const std::vector<Slot>& slots) {
        Engine::BuildScope scope;
        vehicle = GameObject::Create("car");
        vehicle->transform()->SetPosition({10.0f, 0.0f, 50.0f});
        lamps = GameObject::Create("Lamps", vehicle->transform());
        lamps->transform()->SetLocalPosition({0.0f, 1.0f, 2.0f});
        auto* particles = vehicle->AddComponent<EnemyParticles>();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            GameObject* effect = GameObject::Create("slot" + std::to_string(i), lamps->transform());
            // Each slot gets its own x offset, so a test can tell whether an effect came back to
            // its own place under the part.
            effect->transform()->SetLocalPosition({static_cast<float>(i), 0.5f, 0.0f});
            if (slots[i].withSystem) {
                GameObject* holder =
                    slots[i].systemInChild ? GameObject::Create("system", effect->transform()) : effect;
                // Kept from starting by itself, so that a system found playing was started through
                // its slot.
                holder->AddComponent<ParticleSystem>()->main().playOnAwake = false;
            }
            EnemyParticleElement element;
            element.particle = effect;
            element.action = slots[i].action;
            element.duration = slots[i].duration;
            particles->particles.push_back(std::move(element));
        }
        return particles;
    }

    EnemyParticleElement& SlotAt(EnemyParticles* particles, std::size_t i) { return particles->particles[i]; }
    ParticleSystem* SystemOf(EnemyParticles* particles, std::size_t i) {
        return SlotAt(particles, i).particle->GetComponentInChildren<ParticleSystem>(true);
    }
    // Rounds to the nearest whole frame; plain truncation could lose one when the division lands
    // just below a whole number.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / STEP + 0.5f), STEP); }

    GameObject* vehicle = nullptr;
    GameObject* lamps = nullptr;
};

TEST_F(Particles, StoppedEffectsWaitAtTheSceneRootAndPlayUnderTheirPart) {
    EnemyParticles* particles = MakeVehicle({{Action::Break, 1.0f}, {Action::TurnLeft, 1.0f, true, true}});
    for (std::size_t i = 0; i < 2; ++i) {
        const EnemyParticleElement& slot = SlotAt(particles, i);
        // The effects were built under the lamps, so by now the component has moved them to the
        // root and kept the old parent in the slot.
        EXPECT_EQ(slot.particle->transform()->parent(), nullptr);
        EXPECT_EQ(slot.m_parentTransform.Get(), lamps->transform());
        EXPECT_TRUE(SystemOf(particles, i)->isStopped());
        EXPECT_FALSE(slot.IsPlaying());
    }
    GameObject* played = particles->CallAction(Action::TurnLeft);
    ASSERT_EQ(played, SlotAt(particles, 1).particle.Get()) << "found in a child of the effect object";
    EXPECT_EQ(played->transform()->parent(), lamps->transform());
    EXPECT_EQ(played->transform()->localPosition(), Vector3(1.0f, 0.5f, 0.0f));
    EXPECT_TRUE(SystemOf(particles, 1)->isPlaying());
    EXPECT_FALSE(SystemOf(particles, 0)->isPlaying());

    particles->Stop(Action::TurnLeft);
    EXPECT_EQ(played->transform()->parent(), nullptr);
    // The local offset is kept, not the world position. Under the lamps the effect stood at (11,
    // 1.5, 52); at the root the same offset puts it at (1, 0.5, 0).
    EXPECT_EQ(played->transform()->localPosition(), Vector3(1.0f, 0.5f, 0.0f));
    EXPECT_FALSE(SystemOf(particles, 1)->isEmitting());
}

TEST_F(Particles, AnActionPlaysTheFirstFreeSlotAndNothingWhenAllAreBusy) {
    EnemyParticles* particles = MakeVehicle(
        {{Action::Smoke, 1.0f}, {Action::ExplosionDestroy, 1.0f}, {Action::ExplosionDestroy, 1.0f}});
    // Slots are tried in list order. The smoke slot is passed over, then slots 1 and 2 are taken
    // in turn, and a third call finds none free and returns null without restarting one.
    EXPECT_EQ(particles->CallAction(Action::ExplosionDestroy), SlotAt(particles, 1).particle.Get());
    EXPECT_EQ(particles->CallAction(Action::ExplosionDestroy), SlotAt(particles, 2).particle.Get());
    EXPECT_EQ(particles->CallAction(Action::ExplosionDestroy), nullptr);
    EXPECT_FALSE(SlotAt(particles, 0).IsPlaying());
    EXPECT_EQ(particles->CallAction(Action::Spark), nullptr) << "no slot for the action";

    // One Stop frees both slots of the action, so the next call starts again from slot 1.
    particles->Stop(Action::ExplosionDestroy);
    EXPECT_FALSE(particles->IsPlaying(Action::ExplosionDestroy));
    EXPECT_EQ(particles->CallAction(Action::ExplosionDestroy), SlotAt(particles, 1).particle.Get());
}

TEST_F(Particles, SlotsWithoutAnEffectOrASystemAreInert) {
    // The effect object exists but has no particle system, so it can't be played and isn't moved
    // to the root either.
    EnemyParticles* particles = MakeVehicle({{Action::Break, 1.0f, false}});
    particles->particles.push_back({}); // no effect object at all
    particles->particles.back().action = Action::Break;
    EXPECT_EQ(particles->CallAction(Action::Break), nullptr);
    EXPECT_EQ(SlotAt(particles, 0).particle->transform()->parent(), lamps->transform()) << "left alone";
    // Nothing to compare here: the call just has to get past both kinds of empty slot.
    particles->StopAll();
}

TEST_F(Particles, ASlotStopsAfterItsDurationAndAReplayGetsItsFullDuration) {
    // The brake slot starts at 0 s, is stopped at 0.5 s and starts again at 0.75 s. At 1.25 s it
    // must still play, although the first play would have ended at 1 s; its own end is at 1.75 s,
    // so by 1.85 s it is off. The smoke slot runs to 3 s and is checked on both sides of that.
    EnemyParticles* particles = MakeVehicle({{Action::Break, 1.0f}, {Action::Smoke, 3.0f}});
    particles->CallAction(Action::Break);
    particles->CallAction(Action::Smoke);
    Seconds(0.5f);
    particles->Stop(Action::Break);
    Seconds(0.25f);
    particles->CallAction(Action::Break); // played again 0.75 s after the first start
    Seconds(0.5f);
    EXPECT_TRUE(SlotAt(particles, 0).IsPlaying()) << "the first play's stop must not cut the second short";
    Seconds(0.6f);
    EXPECT_FALSE(SlotAt(particles, 0).IsPlaying());
    EXPECT_TRUE(SlotAt(particles, 1).IsPlaying());
    Seconds(1.5f);
    EXPECT_FALSE(SlotAt(particles, 1).IsPlaying());
}

TEST_F(Particles, EventsFollowEverySlotOfTheirActionUntilRemoved) {
    EnemyParticles* particles = MakeVehicle(
        {{Action::ExplosionDestroy, 1.0f}, {Action::ExplosionDestroy, 1.0f}, {Action::Spark, 1.0f}});
    std::vector<std::string> heard;
    // Kept in a variable because removing a listener later takes the same delegate again.
    Delegate<> onPlay = [&] { heard.push_back("play"); };
    Delegate<> onStop = [&] { heard.push_back("stop"); };
    particles->AddEvent(Action::ExplosionDestroy, onPlay, EventPartycleType::OnPlay);
    particles->AddEvent(Action::ExplosionDestroy, onStop, EventPartycleType::OnStop);
    // Two slots of the action play and stop, giving two of each word. The spark slot has no
    // listener and adds nothing.
    particles->CallAction(Action::ExplosionDestroy);
    particles->CallAction(Action::ExplosionDestroy);
    particles->CallAction(Action::Spark);
    particles->StopAll();
    particles->StopAll(); // stopping a stopped slot tells nobody
    EXPECT_EQ(heard, (std::vector<std::string>{"play", "play", "stop", "stop"}));

    heard.clear();
    particles->RemoveEvent(Action::ExplosionDestroy, onPlay, EventPartycleType::OnPlay);
    particles->CallAction(Action::ExplosionDestroy);
    particles->StopAll();
    // One slot was played this time and its play listener is gone, so a single stop is heard.
    EXPECT_EQ(heard, std::vector<std::string>{"stop"});
}

TEST_F(Particles, EnablingTheVehicleStopsEverySlot) {
    // The long durations make sure that it is the enabling that ends the slots, not their running
    // out.
    EnemyParticles* particles = MakeVehicle({{Action::Smoke, 10.0f}, {Action::Spark, 10.0f}});
    particles->CallAction(Action::Smoke);
    particles->CallAction(Action::Spark);
    vehicle->SetActive(false);
    EXPECT_TRUE(SlotAt(particles, 0).IsPlaying()) << "pooling leaves the slots as they were";
    // A vehicle taken from the pool must not show effects from its last use, so becoming active
    // stops the slots and sends their effects to the root.
    vehicle->SetActive(true);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(SlotAt(particles, i).IsPlaying());
        EXPECT_EQ(SlotAt(particles, i).particle->transform()->parent(), nullptr);
    }
}

// An exhaust that runs all the time is paused while nobody sees it; one that was off stays off.
TEST_F(Particles, AnAlwaysOnEffectPausesWhileUnseen) {
    for (bool running : {true, false}) {
        ParticleSystem* system = nullptr;
        EnemyDisableParticleSystem* watcher = nullptr;
        {
            Engine::BuildScope scope;
            GameObject* exhaust = GameObject::Create("exhaust");
            system = exhaust->AddComponent<ParticleSystem>();
            // Set before the build scope ends, so that the system's state and the watcher's
            // remembered flag start out alike.
            system->main().playOnAwake = running;
            watcher = exhaust->AddComponent<EnemyDisableParticleSystem>();
        }
        EXPECT_EQ(watcher->m_isPlaying, running);

        watcher->OnBecameInvisible();
        EXPECT_FALSE(system->isEmitting());
        // The flag must survive the pause. Were it overwritten with the paused state, the effect
        // would not resume on coming back into view.
        EXPECT_EQ(watcher->m_isPlaying, running);
        watcher->OnBecameVisible();
        EXPECT_EQ(system->isEmitting(), running);
        EXPECT_EQ(system->isPlaying(), running);
        EXPECT_EQ(watcher->m_isPlaying, running);
    }
}

} // namespace
} // namespace zorbel::traffictest
