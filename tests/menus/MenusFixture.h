#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/ControlScenes.h"
#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameSceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/FlowPages.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "menus/MenuScenes.h"
#include "platform/KeyValueStore.h"
#include "progress/GamePrefs.h"
#include "progress/LocalStorage.h"
#include "progress/ProgressBootstrap.h"
#include "services/PrivacyConsent.h"
#include "services/ServicesBootstrap.h"

namespace zorbel::menustest {

/// The front end over the game's services on their local backends and a progress record in a throwaway
/// data folder, as the app starts them: the flow with a level list whose scenes hold only a marker, the
/// menus' scenes and the flow's pages (the garage is the flow's stand-in). Links go to `true`.
class MenusTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    explicit MenusTest(std::vector<Level> levelList = DefaultLevels(5), bool consent = true) {
        Screen::SetResolution(1280, 720);
        store = KeyValueStore::Open(folder.Path() / "prefs.sqlite3");
        if (consent) store->SetInt(PrivacyConsent::KEY_GDPR, 1);
        ServicesBootstrap::Options options;
        options.contentDir = ZORBEL_CONTENT_DIR;
        options.linkProgram = "true";
        services.Start(store.get(), folder.Path(), options);
        progress.Start(store.get(), folder.Path(), services.ProgressOptions());
        for (const Level& level : levelList)
            SceneManager::Register(level.levelName, [name = level.levelName](Scene&) {
                GameObject::Create(name + " marker")->AddComponent<Game>();
            });
        ControlScenes::Register();
        MenuScenes::Register(ZORBEL_CONTENT_DIR);
        FlowPages::Register();
        {
            Engine::BuildScope build;
            manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
            manager->levels = std::move(levelList);
        }
        Frames(2); // the record loads, the manager starts, the sign-in is answered
    }
    ~MenusTest() override {
        EndEngine(); // the engine's objects go before the services they use
        Screen::Reset();
    }

    static std::vector<Level> DefaultLevels(int count = 5) {
        std::vector<Level> levels;
        for (int i = 0; i < count; ++i) {
            Level l;
            l.levelName = "Desert0" + std::to_string(i + 1);
            l.maxTime = 100;
            l.minTime = 60.0f + static_cast<float>(i);
            l.minCoins = 100 * (i + 1);
            l.minCombo = 3 + i;
            l.roadLength = 3500.0f + 1000.0f * static_cast<float>(i); // metres, as the levels give it
            l.unblockSkulls = i * 2;
            levels.push_back(l);
        }
        return levels;
    }

    void Frame(float seconds = DT) { EngineTest::Frame(seconds); }
    void Frames(int count, float seconds = DT) { EngineTest::Frames(count, seconds); }
    template <typename Condition>
    bool FramesUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    static bool Loaded(const char* scene) { return SceneManager::IsLoaded(scene); }

    /// Loads a page alone (through the flow, as a player gets there) and runs until it is in.
    void Open(const char* scene) {
        SceneManager::LoadScene(scene);
        Frames(2);
    }
    /// Lays a page over the current ones and runs until it is in.
    void Over(const char* scene) {
        SceneManager::LoadScene(scene, LoadSceneMode::Additive);
        Frames(2);
    }

    /// A key pressed for one frame and let go in the next.
    void Key(KeyCode key) {
        Input::state().BeginFrame(DT);
        Input::state().Feed(KeyEvent{key, true});
        Frame();
        Input::state().BeginFrame(DT);
        Input::state().Feed(KeyEvent{key, false});
        Frame();
    }
    /// A click of the mouse at a screen point (a finger's tap).
    void ClickAt(Vector2 at) {
        Input::state().BeginFrame(DT);
        Input::state().Feed(MouseMoveEvent{at});
        Input::state().Feed(MouseButtonEvent{0, true, at});
        Frame();
        Input::state().BeginFrame(DT);
        Input::state().Feed(MouseButtonEvent{0, false, at});
        Frame();
    }
    /// Clicks the middle of a control and lets its bounce play out, as a player's click does.
    void Click(GameObject* control) {
        ASSERT_NE(control, nullptr);
        const Rect r = control->GetComponent<RectTransform>()->screenRect();
        ClickAt({r.x + r.width / 2, r.y + r.height / 2});
        Frames(20);
    }
    /// The object of that name on a loaded page (active ones only).
    static GameObject* Find(const std::string& name) { return GameObject::Find(name); }
    static GameObject* Focused() {
        EventSystem* events = EventSystem::current();
        return events ? events->currentSelectedGameObject() : nullptr;
    }
    /// The record as the store holds it now.
    std::shared_ptr<GameData> Stored() { return LocalStorage(*store).Load(); }

    TempFolder folder;
    std::unique_ptr<KeyValueStore> store;
    ServicesBootstrap services;
    ProgressBootstrap progress;
    LevelManager* manager = nullptr;
    RecordingGameAudio& audio = GameAudio::StandIn();
};

} // namespace zorbel::menustest
