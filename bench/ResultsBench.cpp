#include <benchmark/benchmark.h>

#include <memory>

#include "core/Game.h"
#include "core/GameLayers.h"
#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/UISystem.h"
#include "progress/GamePrefs.h"
#include "scoring/MoneyManager.h"
#include "scoring/Stats.h"
#include "scoring/results/ResultsArt.h"
#include "scoring/results/ResultsScene.h"
#include "scoring/results/StatsAnimationCoins.h"
#include "scoring/results/StatsUI.h"
#include "scoring/results/StatsUpdateText.h"

namespace zorbel {
namespace {

constexpr float DT = 1.0f / 60.0f;

// A race just finished on a wide phone screen, with no 3D behind it: the results page's own cost.
struct FinishedRace {
    Engine engine;
    StatsUI* ui = nullptr;

    FinishedRace() {
        Log::SetConsoleLevel(LogLevel::Error);
        GameLayers::Register();
        Screen::SetResolution(2400, 1080);
        engine.GetSystem<RenderSystem>().SetBackend(std::make_shared<NullRenderBackend>());
        FixedLevelFlow& flow = LevelFlow::StandIn();
        flow.level.levelName = "Bench01";
        flow.level.minTime = 120.0f;
        flow.next.levelName = "Bench02";
        GameObject::Create("GamePrefs")->AddComponent<GamePrefs>();
        GameObject* rider = GameObject::Create("Max");
        Stats* stats = rider->AddComponent<Stats>();
        MoneyManager* money = rider->AddComponent<MoneyManager>();
        engine.Frame(DT);
        GamePrefs::SetMoney(48250);
        money->AddMoney(2400);
        stats->SetCombos(64);
        Game::transcurrentTime = 98.7f;
        Hermes::Broadcast(HermesEvent::LevelDone);
        ResultsScene::Register();
    }

    /// Lays the page over the race and plays its timeline for `playTo` seconds.
    void Show(float playTo) {
        SceneManager::LoadScene(ResultsScene::SCENE_NAME, LoadSceneMode::Additive);
        engine.Frame(DT);
        ui = GameObject::FindObjectOfType<StatsUI>();
        engine.RunFrames(int(playTo / DT), DT);
    }

    // Keeps every count and stream going, as at the page's busiest moment.
    void KeepLive() {
        if (!ui->animatedCoins->running()) ui->animatedCoins->Play();
        for (StatsAnimationCoins* s :
             {ui->animatedCoinA.Get(), ui->animatedCoinB.Get(), ui->animatedCoinC.Get()})
            if (!s->running()) s->Play();
        if (!ui->totalMoneyText->active())
            ui->totalMoneyText->SetText(ui->totalMoneyText->number() + 300, true, true);
        if (!ui->moneyText->active())
            ui->moneyText->SetText(ui->moneyText->number() == 0 ? 2400 : 0, true, true);
    }
};

// A frame of the page with both money counts running and all four coin streams in the air.
void BM_ResultsPageFrame(benchmark::State& state) {
    FinishedRace race;
    race.Show(3.2f); // the run's coins have flown, the first skull pays
    std::size_t flying = 0;
    for (auto _ : state) {
        race.KeepLive();
        race.engine.Frame(DT);
        const StatsUI& ui = *race.ui;
        flying = ui.animatedCoins->animatedObjects().size() + ui.animatedCoinA->animatedObjects().size() +
                 ui.animatedCoinB->animatedObjects().size() + ui.animatedCoinC->animatedObjects().size();
    }
    SpriteBatch batch;
    UISystem::Of(race.engine).Draw(batch);
    state.counters["coins_flying"] = static_cast<double>(flying);
    state.counters["draw_calls"] = static_cast<double>(batch.runs().size());
    state.counters["quads"] = static_cast<double>(batch.quadCount());
}
BENCHMARK(BM_ResultsPageFrame)->Unit(benchmark::kMicrosecond);

// The page's first showing in an engine, from the scene load through its first frame; arg 1: its pictures
// and fonts painted beforehand (ResultsScene::Prepare, as while a level loads), arg 0: painted on the spot.
void BM_ResultsPageFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto race = std::make_unique<FinishedRace>();
        if (state.range(0)) ResultsScene::Prepare();
        state.ResumeTiming();
        race->Show(0.0f);
        benchmark::DoNotOptimize(race->ui);
        state.PauseTiming();
        race.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResultsPageFirstShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Painting the page's pictures, once per engine.
void BM_ResultsArtPaint(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    for (auto _ : state) {
        Engine engine;
        benchmark::DoNotOptimize(ResultsArt::Get().texture().get());
    }
}
BENCHMARK(BM_ResultsArtPaint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
