/*
 * Shows the results page without a ride by putting in place what a finished race leaves behind. A
 * temporary progress record comes first, then the level with a still camera, then a rider whose
 * stats and money hold a run picked by the seed. The static Game state is set before LevelDone is
 * broadcast, and the results scene is laid on top last. One view mode then runs the frames:
 * screenshot, benchmark, headless or window, tested in that order.
 */
#include "app/gallery/ResultsPreview.h"

#include <algorithm>

#include "app/LevelCatalog.h"
#include "app/view/NoDisplay.h"
#include "app/view/RoadTourCamera.h"
#include "app/view/ViewOptions.h"
#include "app/view/ViewRunner.h"
#include "app/view/WorldLook.h"
#include "core/Game.h"
#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "progress/GamePrefs.h"
#include "scoring/MoneyManager.h"
#include "scoring/Stats.h"
#include "scoring/results/ResultsScene.h"

namespace zorbel {

namespace {

// Where along the road the camera stands: far enough in for scenery on both sides.
constexpr float CAMERA_DISTANCE = 420.0f;

struct Run {
    float time;
    int coins;
    int combos;
};

// The stand-in run against the level's goals: all met, the time missed, or none.
Run RunFor(const Level& level, std::uint64_t variant) {
    // A time goal of 20 or less counts as unset and 90 is used. With minTime 60 the default run
    // takes 53.45 and seeds 2 and 3 take 66.55.
    const float goal = level.minTime > 20.0f ? level.minTime : 90.0f;
    // A negative coin goal becomes 0, so no run pays a negative amount. With a goal of 100, seeds
    // 1 and 2 earn 140 and seed 3 earns 50.
    const int coins = std::max(level.minCoins, 0);
    switch (variant) {
    case 2:
        return {goal + 6.55f, coins + 40, level.minCombo + 7};
    case 3:
        return {goal + 6.55f, coins / 2, level.minCombo / 2};
    default:
        return {goal - 6.55f, coins + 40, level.minCombo + 7};
    }
}

} // namespace

int ResultsPreview::Run(Engine& engine, const CommandLine& options, const LevelCatalog& catalog) {
    FixedLevelFlow& flow = LevelFlow::StandIn();
    const std::vector<Level>& levels = catalog.levels();
    const auto at = std::find_if(levels.begin(), levels.end(),
                                 [&](const Level& l) { return l.levelName == flow.level.levelName; });
    // The end test comes first because at + 1 is not valid on end(). For the last level, or a name
    // the catalog lacks, flow.next stays as it was.
    if (at != levels.end() && at + 1 != levels.end()) flow.next = *(at + 1);

    // A record of the preview's own, never saved: the page pays and saves into it as it would after a race.
    {
        Engine::BuildScope build;
        GameObject* prefs = GameObject::Create("GamePrefs");
        prefs->AddComponent<GamePrefs>();
        // The record has to outlive the loading of the level's scene further down.
        Object::DontDestroyOnLoad(prefs);
    }
    engine.Frame(TimeState::FIXED_DELTA_TIME);
    GamePrefs::SetMoney(12080);
    GamePrefs::SetSkulls(7);
    if (!flow.next.levelName.empty()) GamePrefs::SetLevelStatus(flow.next.levelName, LevelStatus::None);

    catalog.RegisterScenes();
    SceneManager::LoadScene(flow.level.levelName);
    {
        Engine::BuildScope build;
        GameObject* rig = GameObject::Create("Main Camera");
        rig->SetTag("MainCamera");
        Camera* camera = rig->AddComponent<Camera>();
        auto* tour = rig->AddComponent<RoadTourCamera>();
        // Zero speed holds the tour camera at CAMERA_DISTANCE instead of travelling along the
        // road.
        tour->SetSpeed(0.0f);
        tour->SetDistance(CAMERA_DISTANCE);
        camera->SetFarClipPlane(flow.level.cameraClipingDistance);
        auto definition = catalog.FindDefinition(flow.level.levelName);
        WorldLook::For(definition ? WorldName(definition->world) : WorldLook::FALLBACK_WORLD).Apply(camera);
    }
    GameObject* rider = GameObject::Create("Max");
    Stats* stats = rider->AddComponent<Stats>();
    MoneyManager* money = rider->AddComponent<MoneyManager>();
    engine.Frame(TimeState::FIXED_DELTA_TIME);

    // The struct keyword is needed: inside this method plain Run names the method itself. No seed
    // counts as 1, which takes the default branch.
    const struct Run run = RunFor(flow.level, options.seed.value_or(1));
    money->AddMoney(run.coins);
    stats->SetCombos(run.combos);
    Game::transcurrentTime = run.time;
    Game::SetStatus(GameStatus::LevelDone);
    Hermes::Broadcast(HermesEvent::LevelDone); // the coin counter banks the run, as at the finish
    // Additive loading keeps the level and its camera under the page.
    SceneManager::LoadScene(ResultsScene::SCENE_NAME, LoadSceneMode::Additive);
    Log::Info(Log::Cat("Results of a stand-in run on ", flow.level.levelName, " (nothing is saved)"));

    ViewOptions view = ViewOptions::From(options, {});
    if (options.screenshot) return ViewRunner::RunScreenshot(engine, view);
    if (options.benchRender) return ViewRunner::RunBenchRender(engine, view);
    if (options.headless) {
        const std::int64_t frames = options.frames.value_or(CommandLine::DEFAULT_HEADLESS_FRAMES);
        for (std::int64_t i = 0; i < frames; ++i)
            engine.Frame(TimeState::FIXED_DELTA_TIME);
    } else if (ViewRunner::RunWindowed(engine, view) == ViewRunner::NO_DISPLAY) {
        NoDisplay::Say();
        return 1;
    }
    return 0;
}

} // namespace zorbel
