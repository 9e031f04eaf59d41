#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "RaceBenchScene.h"
#include "controls/ControlLayout.h"
#include "controls/ControlScenes.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "hud/BonusUI.h"
#include "hud/HealthBarUI.h"
#include "hud/HudLayout.h"
#include "hud/HudScenes.h"
#include "hud/NewGameUI/InGameUI.h"
#include "hud/RPMArrowUI.h"
#include "hud/RoadLenghtUI.h"
#include "progress/GamePrefs.h"
#include "rider/Player.h"
#include "ui/UiFactory.h"
#include "ui/text/AtlasText.h"

namespace zorbel {
namespace {

using Clock = std::chrono::steady_clock;

// When the overlays' part of a frame begins and ends, in the update and the late update: a probe is the
// first thing of the HUD's scene and another the last of the control layout's, which run one after the other.
struct ProbeTimes {
    Clock::time_point updateStart, updateEnd, lateStart, lateEnd;
    double Seconds() const {
        return std::chrono::duration<double>(updateEnd - updateStart).count() +
               std::chrono::duration<double>(lateEnd - lateStart).count();
    }
};

class ProbeStart : public Component {
public:
    ProbeTimes* times = nullptr;
    void Update() override { times->updateStart = Clock::now(); }
    void LateUpdate() override { times->lateStart = Clock::now(); }
};

class ProbeEnd : public Component {
public:
    ProbeTimes* times = nullptr;
    void Update() override { times->updateEnd = Clock::now(); }
    void LateUpdate() override { times->lateEnd = Clock::now(); }
};

// Every element of both HUD generations: the placed HUD, and the composite displays and the canvas HUD's
// texts on top of it.
void AddComposites(GameObject* hud) {
    Transform* root = hud->transform();
    auto text = [&](const std::string& name) {
        return UiFactory::CreateElement(name, root, {0.5f, 0.5f}, {0, 0}, {10, 10})
            ->AddComponent<AtlasText>();
    };
    auto image = [&](const std::string& name) {
        return UiFactory::CreateImage(name, root, "white", {0.5f, 0.5f}, {0, 0}, {10, 10});
    };
    GameObject* go = GameObject::Create("Composites", root);
    auto* rpm = go->AddComponent<RPMArrowUI>();
    rpm->speed = text("composite speed");
    rpm->odometer = text("composite odometer");
    rpm->rmpArrow = image("composite needle");
    go->AddComponent<RoadLenghtUI>()->distanceToRoad = text("composite road");
    auto* health = go->AddComponent<HealthBarUI>();
    health->health = image("composite health");
    health->helmet = image("composite helmet");
    auto* bonus = go->AddComponent<BonusUI>();
    bonus->bonus = text("composite bonus");
    bonus->combo = text("composite combo");
    auto* canvasHud = go->AddComponent<NewGameUI::InGameUI>();
    canvasHud->time = text("canvas clock");
    canvasHud->money = text("canvas coins");
    canvasHud->willy = image("canvas wheelie");
    canvasHud->willyEmptyBar = image("canvas wheelie empty");
}

/// A race on Desert01 with the HUD (both generations) and a control layout between two probes.
class OverlayBench {
public:
    explicit OverlayBench(const char* layout, bool autopilot)
        : m_race("Desert01", [this, layout] {
              HudScenes::Register(); // the countdowns; the HUD is ours
              SceneManager::Register(HudScenes::CONTROL_HUD, [this](Scene&) {
                  GameObject::Create("probe start")->AddComponent<ProbeStart>()->times = &m_times;
                  AddComposites(HudLayout::Build());
              });
              ControlScenes::Register();
              const bool arrows = std::string(layout).find("Arrows") != std::string::npos;
              const bool automatic = std::string(layout).find("Auto") != std::string::npos;
              SceneManager::Register(layout, [this, arrows, automatic](Scene&) {
                  ControlLayout::Build(
                      arrows ? ControlLayout::Steering::Arrows : ControlLayout::Steering::Tilt, automatic);
                  GameObject::Create("probe end")->AddComponent<ProbeEnd>()->times = &m_times;
              });
              GamePrefs::SetControlMode(arrows ? ControlModeType::Arrows : ControlModeType::Accelerometer);
              GamePrefs::SetIsAccelerateEnable(automatic);
          }) {
        // The race's overlays, as the level flow lays them over a race started from its pre-race page.
        SceneManager::LoadScene(HudScenes::CONTROL_HUD, LoadSceneMode::Additive);
        SceneManager::LoadScene(layout, LoadSceneMode::Additive);
        SceneManager::LoadScene(HudScenes::COUNT_DOWN, LoadSceneMode::Additive);
        if (autopilot)
            m_race.Ride();
        else
            m_race.engine().Frame(RaceBenchScene::FRAME);
        while (Game::Status() != GameStatus::Playing && Time::frameCount() < 400)
            m_race.engine().Frame(RaceBenchScene::FRAME);
        m_race.engine().RunFrames(60);
        for (AtlasText* text : GameObject::FindObjectsOfType<AtlasText>(true))
            m_texts.push_back({text, {}, 0});
    }

    /// One frame; false once the race is off.
    bool Frame(benchmark::State& state) {
        for (Text& t : m_texts) {
            t.before = t.text->text;
            t.builds = t.text->rebuildCount();
        }
        Input::BeginFrame(RaceBenchScene::FRAME);
        for (const InputEvent& e : m_pending)
            Input::state().Feed(e);
        m_pending.clear();
        if (!m_race.Frame(state)) return false;
        state.SetIterationTime(m_times.Seconds());
        // A text's mesh may be rebuilt in the frame after its text changed (headless, the next gathering of
        // the UI rebuilds it): count changes and rebuilds over the run, not frame by frame.
        for (const Text& t : m_texts) {
            m_rebuilds += static_cast<long>(t.text->rebuildCount() - t.builds);
            if (t.text->text != t.before) ++m_changes;
        }
        ++m_frames;
        return true;
    }
    /// Input for the next frame.
    void Feed(const InputEvent& event) { m_pending.push_back(event); }
    void Report(benchmark::State& state) const {
        state.counters["texts"] = static_cast<double>(m_texts.size());
        state.counters["rebuilds_per_frame"] = m_frames ? static_cast<double>(m_rebuilds) / m_frames : 0.0;
        // Rebuilds beyond the changes shown (the last frame's change may still be waiting for its rebuild).
        state.counters["wasted_rebuilds"] = static_cast<double>(std::max(0L, m_rebuilds - m_changes));
    }

private:
    struct Text {
        AtlasText* text;
        std::string before;
        std::uint64_t builds;
    };
    ProbeTimes m_times;
    std::vector<InputEvent> m_pending;
    RaceBenchScene m_race;
    std::vector<Text> m_texts;
    long m_rebuilds = 0, m_changes = 0, m_frames = 0;
};

// The HUD and the control layout's share of a race frame, with the autopilot riding (the layout watches).
void BM_HudControls_Autopilot(benchmark::State& state) {
    OverlayBench bench(ControlScenes::ARROWS, true);
    for (auto _ : state)
        if (!bench.Frame(state)) break;
    bench.Report(state);
}
BENCHMARK(BM_HudControls_Autopilot)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The same with the player at the keys: the throttle held, the arrows pressed in turn, so every button's
// path that writes to the rider runs.
void BM_HudControls_Keys(benchmark::State& state) {
    OverlayBench bench(ControlScenes::ARROWS, false);
    bench.Feed(KeyEvent{KeyCode::W, true});
    int frame = 0;
    for (auto _ : state) {
        const KeyCode key = (frame / 20) % 2 ? KeyCode::LeftArrow : KeyCode::RightArrow;
        if (frame % 20 == 0) bench.Feed(KeyEvent{key, true});
        if (frame % 20 == 5) bench.Feed(KeyEvent{key, false});
        ++frame;
        if (!bench.Frame(state)) break;
    }
    bench.Report(state);
}
BENCHMARK(BM_HudControls_Keys)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

// From a key going down to the rider's input: the frames it takes (0: the frame that reads the key), and
// the time of that frame.
void BM_InputLatency(benchmark::State& state) {
    OverlayBench bench(ControlScenes::ARROWS, false);
    Player* rider = Player::instance;
    int late = 0, worst = 0;
    bool down = false;
    for (auto _ : state) {
        down = !down;
        bench.Feed(KeyEvent{KeyCode::S, down});
        const auto start = Clock::now();
        if (!bench.Frame(state)) break;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        late = rider && rider->Brake() == down ? 0 : 1;
        worst = std::max(worst, late);
    }
    state.counters["frames_late_worst"] = worst;
}
BENCHMARK(BM_InputLatency)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
} // namespace zorbel
