#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "rider/IPlayerSound.h"
#include "rider/IRiderModel.h"

namespace zorbel {

/// A test's recorder of what the rider asks of its model, animation, ragdoll, sound and achievements: every
/// call as a short text ("WillyEnd", "BoostOn 1", "Ragdoll", "NitroSound 0", "DeathAchievement 10"). Its
/// sound half serves riders that have no presentation recorder in front of it.
class RiderModelRecorder : public Component, public IRiderModel, public IPlayerSound {
public:
    /// The default of the rider's effects.
    float minSpeedRoadEdgeActive = 30.0f;
    /// Every call, in order.
    std::vector<std::string> calls;
    /// The impulse of the last ragdoll throw.
    Vector3 ragdollForce;
    bool boostOn = false;
    bool ragdollOn = false;

    void WillyEnd() override { calls.emplace_back("WillyEnd"); }
    void WillyFall() override { calls.emplace_back("WillyFall"); }
    void SetBoostOn(bool on) override {
        // Sent every frame; only the changes are worth keeping.
        if (on != boostOn) calls.emplace_back(on ? "BoostOn 1" : "BoostOn 0");
        boostOn = on;
    }
    void PlayerDied() override { calls.emplace_back("PlayerDied"); }
    void Resurrect() override { calls.emplace_back("Resurrect"); }
    void EnableRagdoll(const Vector3& force) override {
        calls.emplace_back("Ragdoll");
        ragdollForce = force;
        ragdollOn = true;
    }
    void DisableRagdoll() override {
        calls.emplace_back("NoRagdoll");
        ragdollOn = false;
    }
    void StopAllEffects() override { calls.emplace_back("StopAllEffects"); }
    void SetNitroSound(bool on) override { calls.emplace_back(on ? "NitroSound 1" : "NitroSound 0"); }
    void PlayCrashSound() override { calls.emplace_back("CrashSound"); }
    void PostAudioEvent(const std::string& event) override { calls.emplace_back("Audio " + event); }
    void CallPhysicItemEvent() override { calls.emplace_back("PhysicItemEvent"); }
    float EnginePitch() const override { return 1.0f; }
    void AdvanceDeathAchievement(int steps) override {
        calls.emplace_back("DeathAchievement " + std::to_string(steps));
    }
    float MinSpeedRoadEdgeActive() const override { return minSpeedRoadEdgeActive; }
};

} // namespace zorbel
