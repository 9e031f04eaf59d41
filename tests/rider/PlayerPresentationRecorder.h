#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "rider/IPlayerEffects.h"
#include "rider/IPlayerSound.h"
#include "rider/IRiderModel.h"

namespace zorbel {

/// A test's recorder of what the rider controller asks of its model, sound and effects: every call ("Blink
/// 1", "Land", "CrashSound", "Audio <event>", "NitroSound 1", "PhysicItemEvent") and every effect, so tests
/// can check what was asked. Put it before a RiderModelRecorder and the rider talks to this one. (The crash
/// flag and the achievements' steps go to the rider's progress, RiderProgress::StandIn() in tests.)
class PlayerPresentationRecorder : public Component,
                                   public IRiderModel,
                                   public IPlayerSound,
                                   public IPlayerEffects {
public:
    /// Every presentation call, in order.
    std::vector<std::string> calls;
    /// Every effect asked for, in order: the action and whether it was a stop.
    std::vector<std::pair<PlayerParticlesActions, bool>> actions;
    /// Keep no more than this many entries of each list, so a long race does not grow them without end.
    std::size_t maxEntries = 4096;

    void SetBlinking(bool on) override { Note(on ? "Blink 1" : "Blink 0"); }
    void SetLand() override { Note("Land"); }
    void PlayerDied() override { Note("PlayerDied"); }
    void Resurrect() override { Note("Resurrect"); }
    void PlayCrashSound() override { Note("CrashSound"); }
    void PostAudioEvent(const std::string& event) override { Note("Audio " + event); }
    void SetNitroSound(bool on) override { Note(on ? "NitroSound 1" : "NitroSound 0"); }
    void CallPhysicItemEvent() override { Note("PhysicItemEvent"); }
    float EnginePitch() const override { return 1.0f; }
    void CallAction(PlayerParticlesActions action, bool excit) override {
        if (actions.size() < maxEntries) actions.emplace_back(action, excit);
    }
    void StopAll() override { Note("StopAllEffects"); }

private:
    void Note(std::string call) {
        if (calls.size() < maxEntries) calls.push_back(std::move(call));
    }
};

} // namespace zorbel
