#include "controls/JoistickButton.h"
#include "ControlsFixture.h"
#include "controls/ControlPage.h"
#include "controls/TiltSteering.h"
#include "progress/GamePrefs.h"
#include "ui/UiFactory.h"

namespace zorbel::controlstest {
namespace {

/// A stick page: a 400-unit track with its knob, on a canvas that follows the height (1 unit a pixel at
/// 1920x1080).
class JoistickButtonTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Screen::SetResolution(1920, 1080);
        Engine::BuildScope build;
        GameObject* canvas = UiFactory::CreateCanvas("Stick Page");
        canvas->AddComponent<JoistickControls>();
        Image* track =
            UiFactory::CreateImage("Track", canvas->transform(), "bar_frame", {0, 0}, {100, 100}, {400, 120});
        Image* knob = UiFactory::CreateImage("Knob", track->transform(), "slider_knob", {0.5f, 0.5f}, {0, 0},
                                             {100, 100});
        knob->rectTransform()->SetPivot({0.5f, 0.5f});
        stick = track->gameObject()->AddComponent<JoistickButton>();
        stick->buttonImage = knob;
    }
    void Finger(Vector2 at, bool down = true) {
        events->Process({{0, at, down}});
        Frame(STEP);
    }
    JoistickButton* stick = nullptr;
};

struct DragCase {
    float dx;   // from the middle of the track, pixels
    float knob; // -1 to 1
};

// Dragged, the knob follows the finger across the track's width (no further), dimmed, and steers like a tilt
// of its place; let go, it goes back to rest.
TEST_F(JoistickButtonTest, TheKnobFollowsTheDragAndSteersLikeATilt) {
    events = EventSystem::current();
    events->readsInput = false;
    Frame(STEP);
    const Vector2 middle{300, 160};
    Finger(middle);
    for (const DragCase& c :
         {DragCase{50, 0.25f}, DragCase{-100, -0.5f}, DragCase{150, 0.75f}, DragCase{400, 1.0f}}) {
        SCOPED_TRACE(c.dx);
        Finger(middle + Vector2(c.dx, 30)); // the height does not matter
        EXPECT_NEAR(stick->knob(), c.knob, 1e-4f);
        EXPECT_FLOAT_EQ(stick->buttonImage->color().a, 0.5f);
        Frame(STEP);
        EXPECT_FLOAT_EQ(player->Steer(), TiltSteering::Steer(c.knob, GamePrefs::Sensibility()));
    }
    Finger(middle + Vector2(400, 30), false);
    Frame(STEP);
    EXPECT_EQ(stick->knob(), 0.0f);
    EXPECT_FLOAT_EQ(stick->buttonImage->color().a, 1.0f);
    EXPECT_EQ(player->Steer(), 0.0f);
}

} // namespace
} // namespace zorbel::controlstest
