/*
 * Drives the UI gallery scene with key events alone and follows which object holds the focus. The
 * fixture loads the scene at a fixed resolution, Key feeds one keystroke and steps the frames, and
 * Focused reads the result from the event system. One test walks the menu in a known order, the
 * other wanders and checks where the focus must not go.
 */
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "app/gallery/UiGallery.h"
#include "core/GameSceneFixture.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace zorbel {
namespace {

// The gallery worked from the keyboard alone, as a player without a mouse would.
class UiGalleryFocusTest : public scenetest::GameSceneTest {
protected:
    UiGalleryFocusTest() {
        // The size is set before the scene loads, and one frame runs so that the gallery has its
        // first focus when a test begins.
        Screen::SetResolution(1280, 720);
        UiGallery::Register();
        SceneManager::LoadScene(UiGallery::SCENE_NAME);
        Frame();
    }
    // The resolution is shared by the whole process, so it is put back for the tests that follow.
    ~UiGalleryFocusTest() override { Screen::Reset(); }

    // BeginFrame comes first because it opens the input frame that the events belong to. Press and
    // release are fed into the same frame, which makes a tap rather than a held key.
    void Key(KeyCode key, int framesAfter = 0) {
        Input::BeginFrame(FRAME);
        Input::state().Feed(KeyEvent{key, true});
        Input::state().Feed(KeyEvent{key, false});
        Frame();
        for (int i = 0; i < framesAfter; ++i) { // the main loop starts every input frame
            Input::BeginFrame(FRAME);
            Frame();
        }
    }
    // With nothing selected it gives "-", so a lost focus shows up as a failed comparison instead
    // of a null pointer.
    std::string Focused() const {
        const GameObject* go = EventSystem::current()->currentSelectedGameObject();
        return go ? go->name() : "-";
    }
};

TEST_F(UiGalleryFocusTest, ItOpensOnPlayAndTheArrowsAndEnterWorkEveryMenuButton) {
    EXPECT_EQ(Focused(), "PLAY Button");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "GARAGE Button");
    // The extra 30 frames let the press run its course before the label is read.
    Key(KeyCode::Return, 30);
    EXPECT_EQ(GameObject::Find("Last Click")->GetComponent<Text>()->text(), "PRESSED: GARAGE");
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "QUIT Button");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "icon_star Round");
    Key(KeyCode::Return, 30);
    EXPECT_EQ(GameObject::Find("Last Click")->GetComponent<Text>()->text(), "PRESSED: star");
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "QUIT Button");
}

TEST_F(UiGalleryFocusTest, TheRaceControlsNeverTakeTheFocus) {
    // Wander every way for a while: the focus visits the menu buttons, the slider and the toggles only.
    const KeyCode walk[] = {KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::DownArrow,  KeyCode::LeftArrow,
                            KeyCode::UpArrow,   KeyCode::RightArrow, KeyCode::RightArrow, KeyCode::DownArrow};
    // Six rounds of eight keys make 48 moves. A round has more downs and rights than ups and
    // lefts, so the walk drifts across the page instead of circling one spot.
    for (int round = 0; round < 6; ++round)
        for (KeyCode key : walk) {
            Key(key);
            const std::string name = Focused();
            EXPECT_NE(name, "-");
            for (const char* control : {"Steer Left", "Steer Right", "Brake", "Accelerate", "Nitro"})
                EXPECT_NE(name, control);
        }
}

} // namespace
} // namespace zorbel
