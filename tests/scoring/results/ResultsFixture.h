#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameSceneFixture.h"
#include "core/GameServices.h"
#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "progress/GamePrefs.h"
#include "scoring/MoneyManager.h"
#include "scoring/Stats.h"
#include "scoring/results/ResultsScene.h"
#include "scoring/results/StatsTimelinePlayer.h"
#include "scoring/results/StatsUI.h"

namespace zorbel::resultstest {

/// A finished race as the results page finds it: a progress record, a level with its goals and the next
/// one, and a rider carrying the run's statistics and coin counter. Finish() ends the race the way the
/// finish line does; ShowPage() lays the "Stats" page over it.
class ResultsTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 1.0f / 60.0f;
    static constexpr const char* LEVEL = "Canyon01";
    static constexpr const char* NEXT = "Canyon02";
    static constexpr std::uint64_t MONEY_BEFORE = 5000;

    ResultsTest() {
        flow.level.levelName = LEVEL;
        flow.level.minCombo = 20;
        flow.level.minCoins = 100;
        flow.level.minTime = 90.0f;
        flow.next.levelName = NEXT;
        GameObject* go = GameObject::Create("GamePrefs");
        prefs = go->AddComponent<GamePrefs>();
        Object::DontDestroyOnLoad(go); // the record outlives every race, as the game's does
        Game::SetStatus(GameStatus::Playing);
        Frame(); // the record loads
        GamePrefs::SetMoney(MONEY_BEFORE);
        GamePrefs::SetLevelStatus(NEXT, LevelStatus::None);
    }

    /// A new race: a new race scene replaces the old one (and the page over it), without a rider yet.
    void NewRace() {
        SceneManager::Register("Race", [](Scene&) {});
        SceneManager::LoadScene("Race");
        Frame();
        stats = nullptr;
        money = nullptr;
        Game::SetStatus(GameStatus::Playing);
    }
    /// The rider with the run's parts; `withMoney` false leaves the coin counter out.
    void MakeRider(bool withMoney = true) {
        GameObject* go = GameObject::Create("Max");
        stats = go->AddComponent<Stats>();
        if (withMoney) money = go->AddComponent<MoneyManager>();
        Frame();
    }
    /// Ends a race of `time` seconds with `coins` and `combos` as the finish line does: the coin counter
    /// banks the run and the status becomes LevelDone.
    void Finish(float time, int coins, int combos) {
        if (!stats) MakeRider();
        if (money) money->AddMoney(coins);
        stats->SetCombos(combos);
        Game::transcurrentTime = time;
        Hermes::Broadcast(HermesEvent::GameWin);
        Hermes::Broadcast(HermesEvent::LevelDone);
        Game::SetStatus(GameStatus::LevelDone);
        Frame(); // the level flow waits a moment before it lays the page over the race
    }
    /// Lays the page over the race and runs its start.
    StatsUI* ShowPage() {
        if (!SceneManager::IsRegistered(ResultsScene::SCENE_NAME)) ResultsScene::Register();
        SceneManager::LoadScene(ResultsScene::SCENE_NAME, LoadSceneMode::Additive);
        Frame();
        StatsUI* ui = nullptr;
        for (StatsUI* page : GameObject::FindObjectsOfType<StatsUI>())
            ui = page; // the newest
        return ui;
    }
    /// Takes the page off again.
    void ClosePage() {
        SceneManager::UnloadSceneAsync(ResultsScene::SCENE_NAME);
        Frame();
    }
    /// Plays the page's timeline to its end, and a little more for the counts to land.
    void PlayTimeline() {
        auto* player = GameObject::FindObjectOfType<StatsTimelinePlayer>();
        ASSERT_NE(player, nullptr);
        const int frames = int((player->timeline.length() + 2.0f) / DT);
        Frames(frames, DT);
    }

    void Frame(float seconds = DT) { EngineTest::Frame(seconds); }
    void Frames(int count, float seconds = DT) { EngineTest::Frames(count, seconds); }

    FixedLevelFlow& flow = LevelFlow::StandIn();
    RecordingGameAudio& audio = GameAudio::StandIn();
    RecordingGameServices& services = GameServices::StandIn();
    GamePrefs* prefs = nullptr;
    Stats* stats = nullptr;
    MoneyManager* money = nullptr;
};

} // namespace zorbel::resultstest
