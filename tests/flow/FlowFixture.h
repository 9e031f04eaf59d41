#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameSceneFixture.h"
#include "core/GameServices.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "flow/FlowPages.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "flow/LoadingPlayButton.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"

namespace zorbel::flowtest {

/// The level flow over a new progress record (nothing is saved): a level list whose scenes are empty but for
/// a marker object, the flow's own pages, and the stand-ins that note what was asked of the sound and the
/// services.
class FlowTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    explicit FlowTest(std::vector<Level> levelList = DefaultLevels()) {
        progress.Start(nullptr, {});
        for (const Level& level : levelList)
            SceneManager::Register(level.levelName, [name = level.levelName](Scene&) {
                GameObject::Create(name + " marker")->AddComponent<Game>();
            });
        FlowPages::Register();
        {
            Engine::BuildScope build;
            manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
            manager->levels = std::move(levelList);
        }
        Frame(); // the record loads, the manager starts
    }

    static std::vector<Level> DefaultLevels() {
        std::vector<Level> levels;
        for (int i = 0; i < 4; ++i) {
            Level l;
            l.levelName = "L" + std::to_string(i);
            l.maxTime = 100;
            l.unblockSkulls = i;
            levels.push_back(l);
        }
        return levels;
    }

    void Frame(float seconds = DT) { EngineTest::Frame(seconds); }
    void Frames(int count, float seconds = DT) { EngineTest::Frames(count, seconds); }
    /// Runs frames until the condition holds (at most `limit`); false when it never did.
    template <typename Condition>
    bool FramesUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    static bool Loaded(const char* scene) { return SceneManager::IsLoaded(scene); }
    /// How many loaded scenes have that name.
    static int Count(const char* scene) {
        int n = 0;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            if (SceneManager::GetSceneAt(i)->name() == scene) ++n;
        return n;
    }

    /// Loads a level and runs until its play button shows.
    void LoadUntilPlay(const std::string& level) {
        LevelManager::LoadLevel(level);
        // The level is in and the pre-race page offers its play button (a level already loaded is
        // loaded again, so its name alone says nothing).
        ASSERT_TRUE(FramesUntil([&] {
            auto* play = GameObject::FindObjectOfType<LoadingPlayButton>();
            return Loaded(level.c_str()) && play != nullptr && play->isActiveAndEnabled();
        }));
    }

    ProgressBootstrap progress;
    LevelManager* manager = nullptr;
    RecordingGameServices& services = GameServices::StandIn();
    RecordingGameAudio& audio = GameAudio::StandIn();
};

} // namespace zorbel::flowtest
