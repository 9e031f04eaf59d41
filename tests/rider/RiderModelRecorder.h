#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "rider/IPlayerSound.h"
#include "rider/IRiderAnimation.h"
#include "rider/IRiderModel.h"
#include "rider/IRiderRagdoll.h"

namespace zorbel {

/// A test's recorder of what the moves and the health ask of the rider's animation, model, ragdoll and sound:
/// every call as a short text ("WillyEnd", "BoostOn 1", "Ragdoll", "NitroSound 0"). Its sound half serves
/// riders that have no presentation recorder in front of it.
class RiderModelRecorder : public Component,
                           public IRiderAnimation,
                           public IRiderModel,
                           public IRiderRagdoll,
                           public IPlayerSound {
public:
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
    void SetBlinking(bool on) override { calls.emplace_back(on ? "Blink 1" : "Blink 0"); }
    void SetLand() override { calls.emplace_back("Land"); }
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
    void PlayCrashSound() override { calls.emplace_back("CrashSound"); }
    void PostAudioEvent(const std::string& event) override { calls.emplace_back("Audio " + event); }
    void SetNitroSound(bool on) override { calls.emplace_back(on ? "NitroSound 1" : "NitroSound 0"); }
    void CallPhysicItemEvent() override { calls.emplace_back("PhysicItemEvent"); }
    float EnginePitch() const override { return 1.0f; }
};

} // namespace zorbel
