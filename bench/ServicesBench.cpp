// What the online services cost the game thread: each call the game makes during a race or in the menus,
// the per-frame step that takes their answers in, and the cloud slot's durable write of a full record.

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "../tests/progress/ProgressFixtures.h"
#include "core/GameLayers.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/KeyValueStore.h"
#include "platform/services/FolderCloudSlots.h"
#include "platform/services/MainLoopQueue.h"
#include "progress/GameDataNrbf.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"
#include "progress/SaveGameManager.h"
#include "scoring/ScoringServices.h"
#include "services/Analytics.h"
#include "services/GPGSIds.h"
#include "services/GoogleAchievements.h"
#include "services/GoogleCloud.h"
#include "services/GoogleLeaderboard.h"
#include "services/GoogleLogin.h"
#include "services/GoogleQuest.h"
#include "services/PrivacyConsent.h"
#include "services/ServicesBootstrap.h"

#ifndef ZORBEL_CONTENT_DIR
#define ZORBEL_CONTENT_DIR "content"
#endif

namespace zorbel {
namespace {

// The services started as the game starts them, signed in, with the player's consent, over a store in a
// throwaway folder.
class ServicesBench {
public:
    ServicesBench() {
        Log::SetConsoleLevel(LogLevel::Error);
        m_folder =
            std::filesystem::temp_directory_path() / ("zorbel-bench-services-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        m_store = KeyValueStore::Open(m_folder / KeyValueStore::DEFAULT_FILE_NAME);
        m_engine = std::make_unique<Engine>();
        GameLayers::Register();
        if (m_store) m_store->SetInt(PrivacyConsent::KEY_GDPR, 1);
        ServicesBootstrap::Options options;
        options.contentDir = ZORBEL_CONTENT_DIR;
        options.linkProgram = "true";
        m_services.Start(m_store.get(), m_folder, options);
        m_progress.Start(m_store.get(), m_folder, m_services.ProgressOptions());
        m_engine->RunFrames(3);
    }
    ~ServicesBench() {
        m_engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    bool ok() const { return m_store && GoogleLogin::Status() == GoogleLogin::State::Connect; }
    Engine& engine() { return *m_engine; }
    ServicesBootstrap& services() { return m_services; }
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    ServicesBootstrap m_services;
    ProgressBootstrap m_progress;
    std::unique_ptr<Engine> m_engine; // last: the engine goes first
};

// Answers build up between frames as they would: the queue is drained every 60 calls.
template <typename Call>
void RunCalls(benchmark::State& state, Call call) {
    ServicesBench bench;
    if (!bench.ok()) return state.SkipWithError("the services did not start");
    int n = 0;
    for (auto _ : state) {
        call(n);
        if (++n % 60 == 0) {
            state.PauseTiming();
            bench.services().queue().Drain();
            state.ResumeTiming();
        }
    }
}

void BM_ServicesUnlockAchievement(benchmark::State& state) {
    const char* keys[] = {GPGSIds::achievement_x_10, GPGSIds::achievement_x_25,
                          GPGSIds::achievement_millionaire};
    RunCalls(state, [&](int n) { GoogleAchievements::Unlock(keys[n % 3]); });
}
BENCHMARK(BM_ServicesUnlockAchievement);

void BM_ServicesIncrementStepAchievement(benchmark::State& state) {
    RunCalls(state,
             [](int n) { GoogleAchievements::Increment(GPGSIds::achievement_tough_guy, n % 199 + 1); });
}
BENCHMARK(BM_ServicesIncrementStepAchievement);

void BM_ServicesOvertakeEvent(benchmark::State& state) {
    RunCalls(state, [](int) { ScoringServices::Current().IncrementOvertakeEvent(1); });
}
BENCHMARK(BM_ServicesOvertakeEvent);

void BM_ServicesReportLevelBoards(benchmark::State& state) {
    // Fifty finished levels: every board gets a score.
    ServicesBench bench;
    if (!bench.ok()) return state.SkipWithError("the services did not start");
    std::vector<std::string> levels;
    for (int i = 0; i < 50; ++i) {
        levels.push_back("Level-" + std::to_string(i));
        GamePrefs::SetLevelStatus(levels.back(), LevelStatus::Completed);
        GamePrefs::SetLevelLastTime(levels.back(), 90.0f + float(i));
    }
    int n = 0;
    for (auto _ : state) {
        GoogleLeaderboard::ReportLevelBoards(levels);
        if (++n % 60 == 0) {
            state.PauseTiming();
            bench.services().queue().Drain();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ServicesReportLevelBoards);

// An analytics event with consent: one JSON line appended to the player's file.
void BM_ServicesAnalyticsDeath(benchmark::State& state) {
    RunCalls(state, [](int n) {
        Analytics::Death("CityNight01", DeathCause(n % 3), "Moto_Falcon", n % 2 == 0, n % 10, 61.5f);
    });
}
BENCHMARK(BM_ServicesAnalyticsDeath);

// A cloud write handed to the slot's worker (the bytes of a full record made beforehand).
void BM_ServicesCloudWriteRequest(benchmark::State& state) {
    ServicesBench bench;
    if (!bench.ok()) return state.SkipWithError("the services did not start");
    const std::vector<std::uint8_t> bytes = GameDataNrbf::Write(progresstest::FullRecord(10, 50));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> copy = bytes;
        state.ResumeTiming();
        GoogleCloud::Write("bench-slot", std::move(copy), 123.0f, "bench");
        state.PauseTiming();
        bench.services().cloud()->WaitIdle();
        bench.services().queue().Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServicesCloudWriteRequest)->Unit(benchmark::kMicrosecond);

// The services' per-frame step with a frame's worth of answers waiting (an unlock, a step, a score).
void BM_ServicesFrameStep(benchmark::State& state) {
    ServicesBench bench;
    if (!bench.ok()) return state.SkipWithError("the services did not start");
    for (auto _ : state) {
        state.PauseTiming();
        GoogleAchievements::Unlock(GPGSIds::achievement_x_50);
        GoogleAchievements::Increment(GPGSIds::achievement_crash_dummy, 5);
        GoogleLeaderboard::Report(GPGSIds::leaderboard_big_city_day_time, 400000);
        state.ResumeTiming();
        bench.services().queue().Drain();
    }
}
BENCHMARK(BM_ServicesFrameStep);

// Opening the achievements page: the call, and the page built at the next frame's scene step (a menu action,
// not a per-frame cost).
void BM_ServicesAchievementsPageOpen(benchmark::State& state) {
    ServicesBench bench;
    if (!bench.ok()) return state.SkipWithError("the services did not start");
    for (auto _ : state) {
        GoogleAchievements::ShowUI();
        bench.engine().Frame(TimeState::FIXED_DELTA_TIME);
        state.PauseTiming();
        SceneManager::UnloadSceneAsync(GoogleAchievements::SCENE_NAME);
        bench.engine().Frame(TimeState::FIXED_DELTA_TIME);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServicesAchievementsPageOpen)->Unit(benchmark::kMicrosecond);

// The slot's own durable write of a long-played record, as the worker does it off the game thread.
void BM_CloudSlotCommitFullRecord(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorbel-bench-slots-" + std::to_string(::getpid()));
    const std::vector<std::uint8_t> bytes = GameDataNrbf::Write(progresstest::FullRecord(10, 50));
    float played = 0.0f;
    for (auto _ : state) {
        const auto r = FolderCloudSlots::CommitNow(folder, "bench-slot", bytes, "Save game At now",
                                                   played += 1.0f, 1700000000);
        if (!r.ok()) return state.SkipWithError(r.detail.c_str());
    }
    state.SetLabel(std::to_string(bytes.size()) + " record bytes");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_CloudSlotCommitFullRecord)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
