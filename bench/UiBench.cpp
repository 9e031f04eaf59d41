#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FirstSelected.h"
#include "engine/ui/UISystem.h"
#include "ui/FButton.h"
#include "ui/UI/BarControl.h"
#include "ui/UiFactory.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

// A race HUD's worth of widgets: a top bar with counters, four bars with icons, control buttons with icons
// and labels, a row of power slots: 60 elements from the UI atlas and the label font.
struct Hud {
    Engine engine;
    std::vector<UI::BarControl*> bars;
    std::vector<Text*> counters;
    SpriteBatch batch;

    Hud() {
        Log::SetConsoleLevel(LogLevel::Error);
        // The resolution is shared by the whole process, so this also undoes the width of 2400 or
        // 2500 that BM_UiHudRelayout leaves behind.
        Screen::SetResolution(2400, 1080);
        engine.GetSystem<RenderSystem>().SetBackend(std::make_shared<NullRenderBackend>());
        Engine::BuildScope build;
        GameObject* canvas = UiFactory::CreateCanvas("HUD");
        Transform* root = canvas->transform();
        // Counts the elements by hand, so each block must add exactly what it creates: 1 + 8 + 12
        // + 18 = 39 before the power slots.
        int made = 0;
        Image* top = UiFactory::CreateImage("Top", root, "panel", {0.5f, 1}, {0, -10}, {1400, 100});
        ++made;
        for (int i = 0; i < 4; ++i) { // counters: icon + number
            UiFactory::CreateImage("Icon", top->transform(), "icon_coin", {0, 0.5f}, {40.0f + i * 340, 0},
                                   {70, 70});
            counters.push_back(UiFactory::CreateText("Count", top->transform(), "0", 44, {0, 0.5f},
                                                     {120.0f + i * 340, 0}, {200, 60}, TextAnchor::MiddleLeft,
                                                     Color::white, 3.0f));
            made += 2;
        }
        for (int i = 0; i < 4; ++i) { // bars: icon, frame, fill
            UiFactory::CreateImage("Bar Icon", root, "icon_health", {0, 1}, {20, -140.0f - i * 80}, {64, 64});
            Image* frame = UiFactory::CreateImage("Frame", root, "bar_frame", {0, 1}, {100, -146.0f - i * 80},
                                                  {360, 52});
            Image* fill = UiFactory::CreateImage("Fill", frame->transform(), "bar_fill", {0, 0.5f}, {10, 0},
                                                 {340, 32}, Color::red);
            fill->SetType(Image::Type::Filled);
            bars.push_back(fill->gameObject()->AddComponent<UI::BarControl>());
            made += 3;
        }
        const char* icons[] = {"icon_arrow_left",  "icon_arrow_right",      "icon_nitro",
                               "icon_pedal_brake", "icon_pedal_accelerate", "icon_shield"};
        for (int i = 0; i < 6; ++i) { // control buttons: button, icon, label
            // The last three buttons mirror the first three by anchoring to the right edge with a
            // negative offset: i = 1 sits at 240 and i = 4 at -240.
            const bool right = i >= 3;
            Image* b = UiFactory::CreateImage(
                "Button", root, right ? "button_round_green" : "button_round_blue", {right ? 1.0f : 0.0f, 0},
                {(right ? -1.0f : 1.0f) * (40 + (i % 3) * 200), 40}, {170, 170});
            UiFactory::CreateImage("Icon", b->transform(), icons[i], {0.5f, 0.5f}, {0, 0}, {96, 96});
            UiFactory::CreateText("Label", b->transform(), "HOLD", 26, {0.5f, 1}, {0, 30}, {160, 36});
            made += 3;
        }
        // Starts at 39 and adds 3 a slot, so seven slots reach exactly 60.
        while (made < 60) { // power slots with stock counters
            // `made` grows by 3, which shares no factor with 7, so the remainders 4, 0, 3, 6, 2,
            // 5, 1 give each slot its own column.
            Image* slot = UiFactory::CreateImage("Slot", root, "panel_light", {1, 1},
                                                 {-40.0f - (made % 7) * 130, -140}, {110, 110});
            UiFactory::CreateImage("Power", slot->transform(), "icon_ufo", {0.5f, 0.5f}, {0, 0}, {80, 80});
            counters.push_back(UiFactory::CreateText("Stock", slot->transform(), "3", 30, {1, 0}, {-8, 8},
                                                     {50, 40}, TextAnchor::LowerRight, Color::white, 2.0f));
            made += 3;
        }
    }
    void Frame() {
        UISystem& ui = UISystem::Of(engine);
        // The batch is emptied first because Draw is handed the same one every frame, and Update
        // comes before Draw so that the drawing reflects the values just set.
        batch.Clear();
        ui.Update();
        ui.Draw(batch);
    }
};

// The HUD as it is most frames: bars moving, numbers still.
void BM_UiHudFrame(benchmark::State& state) {
    Hud hud;
    hud.Frame();
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.016f;
        // Values swing between 0.1 and 0.9, one radian apart from bar to bar, so the bars keep
        // moving without reaching empty or full.
        for (std::size_t i = 0; i < hud.bars.size(); ++i)
            hud.bars[i]->SetValue(0.5f + 0.4f * std::sin(t + static_cast<float>(i)));
        hud.Frame();
        benchmark::DoNotOptimize(hud.batch.vertices().data());
    }
    state.counters["draw_calls"] = static_cast<double>(hud.batch.runs().size());
    state.counters["quads"] = static_cast<double>(hud.batch.quadCount());
}
BENCHMARK(BM_UiHudFrame);

// Nothing changes: layout and meshes come from the caches.
void BM_UiHudFrameStill(benchmark::State& state) {
    Hud hud;
    hud.Frame();
    for (auto _ : state) {
        hud.Frame();
        benchmark::DoNotOptimize(hud.batch.vertices().data());
    }
    state.counters["draw_calls"] = static_cast<double>(hud.batch.runs().size());
}
BENCHMARK(BM_UiHudFrameStill);

// Worst case: every counter changes and the window is resized, so everything is laid out and rebuilt.
void BM_UiHudRelayout(benchmark::State& state) {
    Hud hud;
    hud.Frame();
    int n = 0;
    for (auto _ : state) {
        ++n;
        // `n` is already 1 here, so the widths run 2500, 2400, 2500 and so on. Starting from the
        // 2400 set by Hud, each pass is a real change of size; an unchanged width would not force
        // the new layout.
        Screen::SetResolution(2400 + (n % 2) * 100, 1080);
        // Covers 11 texts, the four counters of the top bar and the seven slot stocks, and `n`
        // gives them a new string on each pass.
        for (Text* c : hud.counters)
            c->SetText(std::to_string(n));
        hud.Frame();
        benchmark::DoNotOptimize(hud.batch.vertices().data());
    }
    state.counters["draw_calls"] = static_cast<double>(hud.batch.runs().size());
}
BENCHMARK(BM_UiHudRelayout);

// A menu page as the player works it from the keys: a title, a back button and a 6 x 5 grid of level buttons,
// each with a label and a focus ring. Whole engine frames (every button's update, the event system, the
// canvas pass), with the input frame started as the main loop does.
struct Menu {
    static constexpr float DT = 1.0f / 60.0f;
    Engine engine;
    EventSystem* events = nullptr;

    Menu() {
        Log::SetConsoleLevel(LogLevel::Error);
        Screen::SetResolution(1920, 1080);
        engine.GetSystem<RenderSystem>().SetBackend(std::make_shared<NullRenderBackend>());
        Input::state(); // made before the first frame, as the main loop does
        Engine::BuildScope build;
        GameObject* canvas = UiFactory::CreateCanvas("Levels");
        Transform* root = canvas->transform();
        UiFactory::CreateText("Title", root, "CHOOSE A LEVEL", 60, {0.5f, 1}, {0, -60}, {900, 80});
        UiFactory::CreateImage("Back", root, "button_round_red", {0, 1}, {40, -40}, {120, 120})
            ->gameObject()
            ->AddComponent<FButton>();
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 6; ++col) {
                Image* b = UiFactory::CreateImage("Level", root, "button_pill_blue", {0.5f, 0.5f},
                                                  {(col - 2.5f) * 280.0f, 260.0f - row * 150.0f}, {240, 110});
                auto* button = b->gameObject()->AddComponent<FButton>();
                Image* ring = UiFactory::CreateImage("Ring", b->transform(), "focus_ring", {0.5f, 0.5f},
                                                     {0, 0}, {268, 138});
                ring->SetRaycastTarget(false);
                button->SetFocusGraphic(ring);
                UiFactory::CreateText("Label", b->transform(), std::to_string(row * 6 + col + 1), 48,
                                      {0.5f, 0.5f}, {0, 0}, {200, 90});
                if (row == 0 && col == 0) b->gameObject()->AddComponent<FirstSelected>();
            }
        events =
            EventSystem::current() ? EventSystem::current() : GameObject::FindObjectOfType<EventSystem>();
    }
    /// One frame; `key` goes down in it (None: nothing new is pressed, and the last key is let go).
    void Frame(KeyCode key, KeyCode& held) {
        Input::BeginFrame(DT);
        if (held != KeyCode::None) Input::state().Feed(KeyEvent{held, false});
        held = key;
        if (key != KeyCode::None) Input::state().Feed(KeyEvent{key, true});
        engine.Frame(DT);
    }
};

// Navigation on: an arrow every eighth frame, walking the grid round and round.
void RunMenu(benchmark::State& state, bool navigation) {
    Menu menu;
    menu.events->sendNavigationEvents = navigation;
    const KeyCode walk[] = {KeyCode::RightArrow, KeyCode::RightArrow, KeyCode::DownArrow,
                            KeyCode::LeftArrow,  KeyCode::LeftArrow,  KeyCode::UpArrow};
    KeyCode held = KeyCode::None;
    menu.Frame(KeyCode::None, held);
    std::size_t frame = 0, moves = 0;
    const GameObject* last = menu.events->currentSelectedGameObject();
    for (auto _ : state) {
        menu.Frame(frame % 8 == 0 ? walk[(frame / 8) % 6] : KeyCode::None, held);
        ++frame;
        const GameObject* now = menu.events->currentSelectedGameObject();
        if (now != last) ++moves;
        last = now;
    }
    state.counters["focus_moves"] = static_cast<double>(moves);
}

void BM_UiMenuFrameNavigating(benchmark::State& state) {
    RunMenu(state, true);
}
BENCHMARK(BM_UiMenuFrameNavigating);

// The same page with navigation off: the difference is what the focus costs a frame.
void BM_UiMenuFrameNoNavigation(benchmark::State& state) {
    RunMenu(state, false);
}
BENCHMARK(BM_UiMenuFrameNoNavigation);

} // namespace
} // namespace zorbel
