/*
 * Checks which control layout the player's settings select, and whether the buttons and the HUD
 * fit the screen. Both fitting tests set a resolution and safe-area insets, load one layout
 * through the fixture, which also runs a frame, then collect rectangles in screen pixels and
 * compare them with the safe area and with each other. Object searches span the loaded scenes, so
 * each layout is unloaded and a frame run before the next one loads. Resolution and insets are
 * global: the fixture sets the resolution before each test, while these tests clear the insets
 * themselves at their end.
 */
#include "ControlsFixture.h"
#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/UISystem.h"
#include "hud/HudScenes.h"
#include "progress/GamePrefs.h"

namespace zorbel::controlstest {
namespace {

class ControlScenesTest : public ControlsTest {};

struct ChoiceCase {
    ControlModeType mode;
    bool automatic;
    const char* scene;
};

// The last row casts a raw 7 into the mode: a value matching neither of the modes above it must
// fall back to the tilt layout.
TEST_F(ControlScenesTest, TheSettingsChooseOneOfTheFourLayouts) {
    for (const ChoiceCase& c : {ChoiceCase{ControlModeType::Accelerometer, false, ControlScenes::TILT},
                                ChoiceCase{ControlModeType::Accelerometer, true, ControlScenes::TILT_AUTO},
                                ChoiceCase{ControlModeType::Arrows, false, ControlScenes::ARROWS},
                                ChoiceCase{ControlModeType::Arrows, true, ControlScenes::ARROWS_AUTO},
                                ChoiceCase{static_cast<ControlModeType>(7), false, ControlScenes::TILT}}) {
        GamePrefs::SetControlMode(c.mode);
        GamePrefs::SetIsAccelerateEnable(c.automatic);
        EXPECT_STREQ(ControlScenes::SceneForSettings(), c.scene);
    }
    // A known option gives a result to dereference; an unknown one gives an empty result that
    // tests false, so callers must check before dereferencing.
    EXPECT_STREQ(*ControlScenes::SceneForOption("arrows-auto"), ControlScenes::ARROWS_AUTO);
    EXPECT_FALSE(ControlScenes::SceneForOption("joystick"));
}

/// Where a graphic draws on the screen: its mesh's corners (an atlas text's glyphs reach beyond its
/// element), or its element when it draws nothing.
Rect Drawn(Graphic& g) {
    const UIMesh& mesh = g.mesh();
    const Affine2 toScreen = g.rectTransform()->localToScreen();
    // With no vertices the loop below would leave lo and hi at their start values, a rectangle
    // with a width of -2e9.
    if (mesh.vertexCount() == 0) return g.rectTransform()->screenRect();
    // The corners start inverted and far off the screen, so the first vertex replaces both.
    // Vertices at x 10, 50 and 30 end with lo.x 10 and hi.x 50, a width of 40.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const UIVertex& v : mesh.vertices()) {
        const Vector2 p = toScreen.Apply(v.position);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct ScreenCase {
    int width, height;
    Vector4 insets; // the safe area's left, bottom, right, top
};

// On a 16:9 and a 20:9 screen, with and without a notch, every button of every layout lies inside the safe
// area, in the lower 40 % that the giant hand leaves to the controls, clear of every other button.
TEST_F(ControlScenesTest, EveryButtonFitsTheSafeAreaLowDownAndApart) {
    // Both slots are stocked before the first Load, because the buttons start in the frame that
    // Load runs.
    SetSlot(0, BoostType::UFO, true, 2);
    SetSlot(1, BoostType::Nitro, true, 2);
    for (const ScreenCase& screen :
         {ScreenCase{1280, 720, {}}, ScreenCase{2400, 1080, {}}, ScreenCase{2400, 1080, {110, 0, 110, 0}}}) {
        Screen::SetResolution(screen.width, screen.height);
        SafeArea::SetScreenInsets(screen.insets);
        for (const char* scene : ControlScenes::ALL) {
            SCOPED_TRACE(testing::Message() << scene << " at " << screen.width << "x" << screen.height);
            Load(scene);
            Frame(STEP);
            std::vector<Rect> rects;
            for (UI::GameButton* b : GameObject::FindObjectsOfType<UI::GameButton>(true)) {
                const Rect r = b->GetComponent<RectTransform>()->screenRect();
                // Half a pixel absorbs rounding. With the notch a button must start at 109.5 or
                // later and end by 2400 - 110 + 0.5 = 2290.5.
                EXPECT_GE(r.x, screen.insets.x - 0.5f) << b->name();
                EXPECT_LE(r.x + r.width, screen.width - screen.insets.z + 0.5f) << b->name();
                EXPECT_GE(r.y, 0.0f) << b->name();
                // That is 288 pixels on a screen 720 high and 432 on one 1080 high.
                EXPECT_LE(r.y + r.height, 0.4f * screen.height) << b->name();
                // Rectangles overlap only when they do so on both axes, and the strict comparisons
                // let edges touch. Comparing with the earlier buttons alone covers each pair once.
                for (const Rect& other : rects)
                    EXPECT_FALSE(r.x < other.x + other.width && other.x < r.x + r.width &&
                                 r.y < other.y + other.height && other.y < r.y + r.height)
                        << b->name() << " overlaps another button";
                rects.push_back(r);
            }
            // Without a minimum, a layout that lost its buttons would pass, as the loop would have
            // nothing to check.
            EXPECT_GE(rects.size(), 7u);
            SceneManager::UnloadSceneAsync(scene);
            Frame(STEP);
        }
    }
    SafeArea::SetScreenInsets({});
}

// The HUD, on the same screens, stays inside the safe area and clear of every control button.
TEST_F(ControlScenesTest, TheHudFitsTheSafeAreaClearOfTheButtons) {
    HudScenes::Register();
    // The HUD is loaded once and stays while the layouts come and go beside it.
    SceneManager::LoadScene(HudScenes::CONTROL_HUD, LoadSceneMode::Additive);
    Scene* hud = SceneManager::GetSceneByName(HudScenes::CONTROL_HUD);
    ASSERT_NE(hud, nullptr);
    for (const ScreenCase& screen :
         {ScreenCase{1280, 720, {}}, ScreenCase{2400, 1080, {}}, ScreenCase{2400, 1080, {110, 0, 110, 0}}}) {
        Screen::SetResolution(screen.width, screen.height);
        SafeArea::SetScreenInsets(screen.insets);
        for (const char* scene : ControlScenes::ALL) {
            SCOPED_TRACE(testing::Message() << scene << " at " << screen.width << "x" << screen.height);
            Load(scene);
            std::vector<Rect> buttons;
            for (UI::GameButton* b : GameObject::FindObjectsOfType<UI::GameButton>(true))
                buttons.push_back(b->GetComponent<RectTransform>()->screenRect());
            int checked = 0;
            for (Graphic* g : GameObject::FindObjectsOfType<Graphic>()) {
                // The search also finds the layout's own graphics, which lie on their buttons and
                // would fail the overlap check, so the scene pointer filters them out.
                if (g->gameObject()->scene() != hud || !g->isActiveAndEnabled()) continue;
                ++checked;
                const Rect r = Drawn(*g);
                // The tolerance is a whole pixel here, and the HUD may use the full height of the
                // screen, not just the lower part.
                EXPECT_GE(r.x, screen.insets.x - 1.0f) << g->name();
                EXPECT_LE(r.x + r.width, screen.width - screen.insets.z + 1.0f) << g->name();
                EXPECT_GE(r.y, -1.0f) << g->name();
                EXPECT_LE(r.y + r.height, screen.height + 1.0f) << g->name();
                for (const Rect& b : buttons)
                    EXPECT_FALSE(r.x < b.x + b.width && b.x < r.x + r.width && r.y < b.y + b.height &&
                                 b.y < r.y + r.height)
                        << g->name() << " lies under a button";
            }
            // Keeps the filter above from skipping everything and letting the test pass unchecked.
            EXPECT_GT(checked, 10);
            SceneManager::UnloadSceneAsync(scene);
            Frame(STEP);
        }
    }
    SafeArea::SetScreenInsets({});
}

} // namespace
} // namespace zorbel::controlstest
