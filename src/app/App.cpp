#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/AppAudio.h"
#include "app/CampaignRunner.h"
#include "app/InstallLayout.h"
#include "app/LevelCatalog.h"
#include "app/LevelValidator.h"
#include "app/ProgressReport.h"
#include "app/RaceDirector.h"
#include "app/RaceRunEnd.h"
#include "app/gallery/PausePreview.h"
#include "app/gallery/SceneRunner.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "app/race/RaceResult.h"
#include "app/services/ServiceBridges.h"
#include "app/view/GraphicsQuality.h"
#include "app/view/NoDisplay.h"
#include "app/view/ViewRunner.h"
#include "controls/ControlScenes.h"
#include "core/Game.h"
#include "core/GameLayers.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/math/Random.h"
#include "flow/FlowPages.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "flow/RecordRiderProgress.h"
#include "hud/HudScenes.h"
#include "menus/garage/GarageScene.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/KeyValueStore.h"
#include "platform/QuitSignals.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"
#include "rider/RiderBehaviours.h"
#include "scoring/results/ResultsScene.h"
#include "scoring/results/ScoringBehaviours.h"
#include "services/ServicesBootstrap.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

namespace {
// Frames the simulator goes on after the run reached its end, so the results page pays its bonuses and
// the record is saved.
constexpr int END_FRAMES = 120;

bool Playable(const std::string& levelName) {
    return !HasFlag(GamePrefs::GetLevelStatus(levelName), LevelStatus::Bloked) &&
           !GamePrefs::GetLevelGoldBlock(levelName);
}
// The player quit (a quit button) or the system asked the game to end.
bool Quitting() {
    return Application::isQuitting() || QuitSignals::Received() != 0;
}
// The pause page is looked at over a race of its own (PausePreview), not shown alone.
bool PausePreviewAsked(const CommandLine& options) {
    return options.scene && *options.scene == FlowScenes::PAUSE;
}
} // namespace

int App::Run() {
    // Asked for a window with no display to open it on: say what works instead of failing at the window.
    if (NoDisplay::WantsWindow(m_options) && !NoDisplay::DisplayNamed()) {
        NoDisplay::Say();
        return 1;
    }
    QuitSignals::Install();
    std::filesystem::path contentDir = m_options.contentDir.value_or(InstallLayout::ContentDir());
    Log::Info(
        Log::Cat("Content from ", contentDir.string(), ", sounds from ", AppAudio::SoundDir().string()));

    // Progress and settings: without a usable store the game still runs, it just can't keep anything.
    std::filesystem::path dataDir = DataDirectory::Resolve(m_options.dataDir);
    const std::filesystem::path storeFile = dataDir / KeyValueStore::DEFAULT_FILE_NAME;
    std::unique_ptr<KeyValueStore> store;
    // The progress report only reads: a data folder that has never been used is reported empty, not made.
    std::error_code noFile;
    const bool reportOnly = m_options.showProgress && !std::filesystem::exists(storeFile, noFile);
    // One copy of the game to a data folder: a second would overwrite the first one's progress with its own.
    std::unique_ptr<DataDirectoryLock> lock;
    if (!reportOnly && DataDirectory::Ensure(dataDir)) {
        if (!m_options.showProgress) {
            lock = std::make_unique<DataDirectoryLock>(dataDir);
            if (lock->state() == DataDirectoryLock::State::InUse) {
                const std::string holder = lock->detail().empty() ? "" : " (process " + lock->detail() + ")";
                std::fprintf(
                    stderr,
                    "zorbel: the data folder %s is in use by another copy of the game%s; quit that one "
                    "first, or give this one its own folder with --data-dir\n",
                    dataDir.string().c_str(), holder.c_str());
                return 1;
            }
            if (lock->state() == DataDirectoryLock::State::Unavailable)
                Log::Warning(Log::Cat("The data folder can't be locked (", lock->detail(), ")"));
        }
        store = KeyValueStore::Open(storeFile);
    }
    if (!store && !reportOnly)
        Log::Error(
            Log::Cat("No settings store in ", dataDir.string(), ": nothing will be saved this session"));

    // Every level is read and checked before anything runs: a broken file is a content bug to fix, not
    // something to race on.
    LevelCatalog catalog = LevelCatalog::Load(contentDir);
    if (!catalog.ok()) {
        for (const std::string& error : catalog.errors())
            std::fprintf(stderr, "zorbel: %s\n", error.c_str());
        std::fprintf(stderr, "zorbel: the levels in %s can't be used\n", contentDir.string().c_str());
        return 2;
    }
    if (m_options.showProgress) return ProgressReport::Print(store.get(), catalog);
    if (m_options.validateLevels) return LevelValidator::Run(m_options, catalog, contentDir);

    int exitCode = 0;
    {
        // Everything the game keeps beyond the store lives in the engine and ends with it.
        Engine engine;
        // A preview's race keeps nothing: the player's record stays as it was.
        std::optional<PausePreview::ScratchStore> scratch;
        if (PausePreviewAsked(m_options)) scratch.emplace();
        exitCode = RunInEngine(engine, catalog, scratch ? scratch->get() : store.get(), dataDir, contentDir);
    }
    if (store) store->Save();
    return exitCode;
}

int App::RunInEngine(Engine& engine, const LevelCatalog& catalog, KeyValueStore* store,
                     const std::filesystem::path& dataDir, const std::filesystem::path& contentDir) {
    GameLayers::Register();
    RiderBehaviours::Register();
    GraphicsQuality::Apply(m_options.quality.value_or(GraphicsQuality::Load(store)));
    ScoringBehaviours::Register();
    ResultsScene::Register(contentDir);
    if (m_options.seed) Random::InitState(*m_options.seed);
    RaceAssembly::Configure(contentDir);
    RacePowers::Configure(contentDir, m_options.powers);
    // The rider reads its saved upgrades and raises the race's statistics flags through the record.
    RiderProgress::Install(&EngineContext::Current().Get<RecordRiderProgress>());
    // The texts' languages, before the record whose load picks one of them.
    if (m_options.language) LanguageManager::languageForThisRun = *m_options.language;
    LanguageManager::Create(contentDir);

    const bool pausePreview = PausePreviewAsked(m_options);
    if (m_options.scene && !pausePreview) {
        // A scene shown alone stands on the --level, or the first level, for what it reads of a level.
        LevelFlow::StandIn().level =
            catalog.Find(m_options.level.value_or(catalog.levels().front().levelName)).value_or(Level{});
        return SceneRunner::Run(engine, m_options, catalog, store, dataDir);
    }

    if (m_options.level && !catalog.Find(*m_options.level)) {
        std::string names;
        for (const Level& l : catalog.levels())
            names += (names.empty() ? "" : ", ") + l.levelName;
        std::fprintf(stderr, "zorbel: no level named '%s' (levels: %s)\n", m_options.level->c_str(),
                     names.c_str());
        return 2;
    }

    // The online services on this machine's local backends, then the save manager and the progress facade
    // over them, and the level flow: all live from the first frame to the last.
    ServicesBootstrap services;
    ServicesBootstrap::Options serviceOptions;
    serviceOptions.contentDir = contentDir;
    services.Start(store, dataDir, serviceOptions);
    ServiceBridges bridges;
    bridges.Install();
    ProgressBootstrap progress;
    PrefsHooks hooks;
    hooks.switchLanguage = &LanguageManager::Apply;
    progress.Start(store, dataDir, services.ProgressOptions(std::move(hooks)));
    catalog.RegisterScenes(true);
    // The race's HUD carries the page controller; the layouts and the HUD come before the flow's pages, whose
    // stand-ins fill only the names still free.
    HudScenes::Register(&FlowPages::DressRaceHud);
    ControlScenes::Register();
    GarageScene::Register(contentDir, &RaceAssembly::DressStore);
    FlowPages::Register();
    // The power shop of the pre-race page reads the powers' prices before the first race has made them.
    RacePowers::EnsureManager(contentDir);
    if (m_options.control)
        LevelManager::controlsForThisRun = *ControlScenes::SceneForOption(*m_options.control);
    {
        Engine::BuildScope build;
        auto* manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        manager->levels = catalog.levels();
    }
    engine.Frame(0.0f); // the record loads and the managers start
    // The sound reads the player's volumes and mutes from the record.
    AppAudio::Start(m_options, m_options.headless || m_options.screenshot || m_options.benchRender,
                    contentDir);

    const bool simulator = m_options.headless && m_options.autopilot && !m_options.frames && !pausePreview;
    // The campaign's races are the autopilot's, whatever the command line said of it.
    m_options.autopilot = m_options.autopilot || m_options.campaign;
    auto* director = GameObject::Create("RaceDirector")->AddComponent<RaceDirector>();
    director->driver = m_options.autopilot || pausePreview ? RaceDriver::Autopilot : RaceDriver::Desktop;
    director->seed = m_options.seed.value_or(1);
    director->simulate = m_options.autopilot || pausePreview;
    if (m_options.botGoal)
        director->goal = *m_options.botGoal == "coins"    ? RaceBot::Goal::Coins
                         : *m_options.botGoal == "combos" ? RaceBot::Goal::Combos
                                                          : RaceBot::Goal::Time;
    if (m_options.motorcycle) {
        // As the garage would leave it: owned and selected.
        GamePrefs::UnlockShip(PlayerMotocycle(*m_options.motorcycle));
        GamePrefs::SetSelectedShip(PlayerMotocycle(*m_options.motorcycle));
    }
    for (const Level& l : catalog.levels())
        director->levelNames.push_back(l.levelName);

    if (m_options.level || pausePreview) {
        const std::string name = m_options.level.value_or(catalog.levels().front().levelName);
        if (!m_options.unlockAll && !pausePreview && !Playable(name)) {
            std::fprintf(stderr,
                         "zorbel: the level '%s' is locked in this progress (finish the levels before it, "
                         "or use --unlock-all)\n",
                         name.c_str());
            return 2;
        }
        GamePrefs::SetSelectedLevel(name);
        LevelManager::LoadLevel(name);
    } else {
        SceneManager::LoadScene(FlowScenes::HOME);
    }

    const Level level = catalog.Find(m_options.level.value_or(catalog.levels().front().levelName)).value();
    const std::uint64_t moneyBefore = GamePrefs::Money();
    const LevelStatus nextBefore =
        GamePrefs::GetLevelStatus(catalog
                                      .levels()[std::min<std::size_t>(LevelManager::CurrentLevelIndex() + 1,
                                                                      catalog.levels().size() - 1)]
                                      .levelName);

    ViewOptions view = ViewOptions::From(m_options, dataDir);
    view.onFocusChanged = [&progress, &services](bool focused) {
        if (focused) return;
        progress.OnFocusLost();
        services.OnFocusLost();
    };
    const bool headless = m_options.headless;
    const std::int64_t frames = m_options.frames.value_or(CommandLine::DEFAULT_HEADLESS_FRAMES);
    int exitCode = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    // The pause preview races to its pause first; its --frames are the race's, not the picture's.
    if (pausePreview) view.frames = m_options.screenshot ? PausePreview::SETTLE_FRAMES : 0;
    if (pausePreview &&
        !PausePreview::RunToPause(engine, m_options.frames.value_or(PausePreview::DEFAULT_FRAMES))) {
        exitCode = 1;
    } else if (m_options.screenshot) {
        exitCode = ViewRunner::RunScreenshot(engine, view);
    } else if (m_options.benchRender) {
        exitCode = ViewRunner::RunBenchRender(engine, view);
    } else if (m_options.campaign && m_options.headless) {
        exitCode = CampaignRunner::Play(engine, *director, catalog, contentDir, m_options.races,
                                        m_options.seed.value_or(1));
    } else if (simulator) {
        // The race simulator: one whole race through the pages, as fast as the machine goes.
        const float limit = m_options.maxSeconds.value_or(static_cast<float>(level.maxTime) + 30.0f);
        Log::Info(Log::Cat("Simulating ", level.levelName, " for at most ", limit, " s of racing"));
        const std::int64_t frameCap = static_cast<std::int64_t>((limit + 90.0f) * 60.0f);
        int after = -1;
        for (std::int64_t i = 0; i < frameCap && after != 0 && !Quitting(); ++i) {
            engine.Frame(TimeState::FIXED_DELTA_TIME);
            if (after > 0) {
                --after;
            } else if (director->ended() || RaceRunEnd::NoPageComes()) {
                after = END_FRAMES;
            } else if (Game::transcurrentTime >= limit) {
                break;
            }
        }
    } else {
        if (!headless && ViewRunner::RunWindowed(engine, view) == ViewRunner::NO_DISPLAY) {
            NoDisplay::Say(); // a display was named, but no window opened on it
            exitCode = 1;
        }
        if (headless) {
            Log::Info(Log::Cat("Running headless for ", frames, " frames"));
            bool announced = false;
            for (std::int64_t i = 1; i < frames && !Quitting(); ++i) {
                engine.Frame(TimeState::FIXED_DELTA_TIME);
                if (!announced && director->ended()) {
                    const RaceResult* result = RaceAssembly::Result();
                    Log::Info(Log::Cat("The race is over: ", result ? result->result() : ""));
                    announced = true;
                }
            }
        }
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    if (m_options.json && !m_options.campaign) {
        const RaceResult* result = RaceAssembly::Result();
        const PlayerShield* shield =
            Player::instance ? Player::instance->GetComponent<PlayerShield>() : nullptr;
        std::string outcome = result ? result->result() : "";
        std::string cause = result ? result->cause() : "";
        if (outcome.empty() && simulator) {
            outcome = "timeout"; // the simulator's own limit ran out first
            cause = "MaxSeconds";
        }
        const std::string& name = LevelManager::CurrentLevel().levelName;
        const std::string& next = LevelManager::NextLevel().levelName;
        nlohmann::ordered_json summary;
        summary["level"] = name;
        summary["seed"] = m_options.seed.value_or(1);
        summary["result"] = outcome;
        summary["cause"] = cause;
        summary["race_time"] = Game::transcurrentTime.Get();
        summary["frames"] = static_cast<std::int64_t>(Time::frameCount());
        summary["wall_seconds"] = wallSeconds;
        summary["distance"] = result ? result->distance() : 0.0f;
        summary["top_speed"] = result ? result->topSpeed() : 0.0f;
        summary["crashes"] = result ? result->crashes() : 0;
        summary["vehicles_spawned"] = result ? result->vehiclesSpawned() : 0;
        summary["vehicles_wrecked"] = result ? result->vehiclesWrecked() : 0;
        summary["crashes_traffic"] = result ? result->crashesTraffic() : 0;
        summary["powers_fired"] = result ? result->powersFired() : 0;
        summary["vehicles_destroyed"] = result ? result->vehiclesDestroyed() : 0;
        const RaceResult::ScoringCounts scoring = result ? result->scoring() : RaceResult::ScoringCounts{};
        summary["coins"] = scoring.coins;
        summary["combos"] = scoring.combos;
        summary["overtakes"] = scoring.overtakes;
        summary["close_overtakes"] = scoring.closeOvertakes;
        summary["pickups"] = scoring.pickups;
        summary["health"] = shield ? shield->Health : 0.0f;
        const bool finished = outcome == "finished";
        summary["skulls"] = {{"combo", finished && GamePrefs::LastSkullCombo()},
                             {"time", finished && GamePrefs::LastSkullTime()},
                             {"coin", finished && GamePrefs::lastSkullCoin()}};
        const std::uint64_t moneyAfter = GamePrefs::Money();
        const std::uint64_t banked = finished ? static_cast<std::uint64_t>(std::max(scoring.coins, 0)) : 0;
        summary["bonus"] = moneyAfter > moneyBefore + banked ? moneyAfter - moneyBefore - banked : 0;
        summary["money"] = moneyAfter;
        summary["skulls_total"] = GamePrefs::Skulls();
        summary["next_unlocked"] = next != name && HasFlag(nextBefore, LevelStatus::Bloked) &&
                                   !HasFlag(GamePrefs::GetLevelStatus(next), LevelStatus::Bloked);
        summary["pages"] = director->pages();
        summary["ramp_jumps"] = RaceRunEnd::RampJumps();
        summary["status"] = ToString(Game::Status());
        summary["timeLeft"] = Game::TimeElapsed();
        std::printf("%s\n", summary.dump().c_str());
    }
    if (const int signal = QuitSignals::Received())
        Log::Info(Log::Cat("Quitting on ", QuitSignals::Name(signal), "; saving the progress"));
    if (!AppAudio::Finish(m_options) && exitCode == 0) exitCode = 1;
    progress.OnQuit();
    services.OnQuit();
    return exitCode;
}

} // namespace zorbel
