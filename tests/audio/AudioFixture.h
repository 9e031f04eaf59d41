#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/MusicInLevel.h"
#include "audio/MusicManager.h"
#include "core/Game.h"
#include "core/GameSceneFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "progress/GamePrefs.h"

namespace zorbel::audiotest {

/// A clip of `seconds` of a quiet tone (the null backend only keeps its time).
inline std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds, bool streamed = false) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 44100), 0);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(1000.0 * std::sin(i * 0.05));
    return AudioClip::FromSamples(name, std::move(samples), 1, 44100, streamed);
}

/// The game's sound on the engine's silent backend, with the progress record's settings behind it and the
/// game's own mixer groups and parameters.
class AudioGameTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 0.05f;

    AudioGameTest() {
        prefs = GameObject::Create("GamePrefs")->AddComponent<GamePrefs>();
        Frame(0.0f); // the facade takes its record when it starts; tests write their settings after that
        EXPECT_TRUE(audio.mixer().Load(R"({"groups": [{"name": "Music"}, {"name": "MusicIngame"},
            {"name": "SFX"}, {"name": "Engine", "parent": "SFX"}, {"name": "UI"}],
            "parameters": {"Music Volume": "Music", "Music Ingame Volume": "MusicIngame", "SFX Volume": "SFX",
            "UI Volume": "UI"}})",
                                       "test mixer"));
    }

    /// A mixer parameter's value now.
    float Param(const char* name) {
        float db = 1.0f;
        EXPECT_TRUE(audio.mixer().GetFloat(name, db)) << name;
        return db;
    }
    AudioManager* MakeAudioManager() {
        return GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    }
    /// The music manager with `menu` as its menu music (and nothing else unless the test adds it).
    MusicManager* MakeMusicManager(MusicManager::Music menu = {}) {
        GameObject* go = GameObject::Create("MusicManager");
        Engine::BuildScope build;
        auto* m = go->AddComponent<MusicManager>();
        m->menuMusic = std::move(menu);
        return m;
    }
    /// The race's playlist of `clips`, awake with them.
    MusicInLevel* MakePlaylist(std::vector<std::shared_ptr<AudioClip>> clips, bool random = false) {
        GameObject* go = GameObject::Create("race");
        Engine::BuildScope build;
        auto* m = go->AddComponent<MusicInLevel>();
        m->clips = std::move(clips);
        m->random = random;
        return m;
    }
    void Frame(float seconds = DT) { EngineTest::Frame(seconds); }
    void Frames(int count, float seconds = DT) { EngineTest::Frames(count, seconds); }
    /// Runs frames until `seconds` have passed.
    void RunFor(float seconds, float dt = DT) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            Frame(dt);
    }

    AudioSystem& audio = engine().GetSystem<AudioSystem>();
    GamePrefs* prefs = nullptr;
};

} // namespace zorbel::audiotest
