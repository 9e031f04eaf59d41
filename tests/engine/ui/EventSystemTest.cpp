/*
 * Drives the UI event system with hand-made pointers and checks the exact order of the events that
 * objects receive. Each Pointers call is one frame: it lists the pointers present, processes them,
 * then runs the frame, and a finger absent from the list counts as lifted. Recorders append to one
 * shared log which TakePointer empties, so an expectation covers just the events since the
 * previous take. At the fixture's 1920x1080 the canvas scale is 1, so rectangles and pointer
 * positions use the same numbers. The last test feeds Input events instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFixture.h"

namespace zorbel::enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, TheTopmostGraphicTakesThePointerAndNothingFallsThrough) {
    // Under spans 100 to 300 and Over 150 to 350 on both axes, so (175, 175) lies in both, while
    // (120, 120), used further down, lies in Under alone.
    Target("Under", {100, 100}, {200, 200});
    Target("Over", {150, 150}, {200, 200}); // drawn later: on top
    Pointers({P(-1, 175, 175)});
    // The mouse stays listed with down=false, so it still hovers after the click and no Exit is
    // logged; a finger would be dropped from the list and get one.
    Pointers({P(-1, 175, 175, false)});
    EXPECT_THAT(TakePointer(), ElementsAre("Over.Enter#-1", "Over.Down#-1", "Over.Up#-1", "Over.Click#-1"));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(-1));

    // A plain panel on top has no handlers, but it still owns the pointer: the buttons under it hear nothing.
    GameObject* panel = Element("Panel", {0, 0}, {0, 0}, {1920, 1080});
    Image* panelImage = panel->AddComponent<Image>();
    Pointers({P(-1, 175, 175)});
    Pointers({P(-1, 175, 175, false)});
    EXPECT_THAT(TakePointer(), ElementsAre("Over.Exit#-1"));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(-1));

    panelImage->SetRaycastTarget(false);
    Pointers({P(-1, 120, 120)});
    EXPECT_THAT(TakePointer(), ElementsAre("Under.Enter#-1", "Under.Down#-1"));
    // Move and release arrive in one frame, so the log shows neither BeginDrag nor Drag although
    // the pointer travelled far.
    Pointers({P(-1, 1000, 1000, false)});
    EXPECT_THAT(TakePointer(), ElementsAre("Under.Exit#-1", "Under.Up#-1")); // released off it: no click
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(-1));
}

TEST_F(EventSystemTest, CanvasGroupsLetTouchesThroughOrMakeControlsInert) {
    Target("Under", {100, 100}, {200, 200});
    GameObject* over = Target("Over", {100, 100}, {200, 200});
    auto* group = over->AddComponent<CanvasGroup>();
    // Both targets cover the same rectangle, so Over would win by draw order; this flag takes it
    // out of hit testing.
    group->blocksRaycasts = false;
    Pointers({P(0, 150, 150)});
    Pointers({});
    EXPECT_THAT(TakePointer(),
                ElementsAre("Under.Enter#0", "Under.Down#0", "Under.Up#0", "Under.Click#0", "Under.Exit#0"));

    GameObject* buttonGo = Element("Button", {0, 0}, {500, 100}, {200, 100});
    buttonGo->AddComponent<Image>();
    auto* button = buttonGo->AddComponent<Button>();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    auto* buttonGroup = buttonGo->AddComponent<CanvasGroup>();
    buttonGroup->interactable = false;
    Pointers({P(0, 550, 150)});
    Pointers({});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
    buttonGroup->interactable = true;
    Pointers({P(0, 550, 150)});
    Pointers({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TwoFingersHoldTwoButtonsAtOnce) {
    auto makeButton = [&](const std::string& name, float x) {
        GameObject* go = Target(name, {x, 100}, {200, 200});
        return go->AddComponent<Button>();
    };
    Button* brake = makeButton("Brake", 100);
    Button* gas = makeButton("Gas", 1500);
    Pointers({P(0, 150, 150)});
    Pointers({P(0, 150, 150), P(1, 1550, 150)});
    EXPECT_TRUE(brake->IsPressed());
    EXPECT_TRUE(gas->IsPressed());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(1));
    Pointers({P(1, 1553, 152)}); // finger 0 lifted; finger 1 wobbles inside the drag threshold
    EXPECT_FALSE(brake->IsPressed());
    EXPECT_TRUE(gas->IsPressed());
    // Gas logs no BeginDrag for its move of (3, 2), and lifting finger 0 adds nothing to finger
    // 1's events: press state is kept per pointer id.
    EXPECT_THAT(TakePointer(), ElementsAre("Brake.Enter#0", "Brake.Down#0", "Gas.Enter#1", "Gas.Down#1",
                                           "Brake.Up#0", "Brake.Click#0", "Brake.Exit#0"));
    Pointers({});
    EXPECT_FALSE(gas->IsPressed());
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndReportsDeltas) {
    auto* stick = Target("Stick", {100, 100}, {400, 400})->GetComponent<PointerRecorder>();
    Pointers({P(3, 200, 200)});
    Pointers({P(3, 204, 200)}); // inside the threshold: still a press
    // The first Drag delta runs from the previous position, not from the press: 230 - 204 = 26.
    // With (30, 10) from the next frame, dragged totals (56, 10); the 4 units moved inside the
    // threshold are left out.
    Pointers({P(3, 230, 200)});
    Pointers({P(3, 260, 210)});
    const PointerEventData* data = events->pointer(3);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->pressPosition, Vector2(200, 200));
    EXPECT_TRUE(data->dragging);
    Pointers({});
    EXPECT_THAT(TakePointer(),
                ElementsAre("Stick.Enter#3", "Stick.Down#3", "Stick.BeginDrag#3", "Stick.Drag#3",
                            "Stick.Drag#3", "Stick.Up#3", "Stick.EndDrag#3", "Stick.Exit#3"));
    EXPECT_EQ(stick->dragged, Vector2(56, 10)); // no click after a drag
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchyAndFingersSlideOff) {
    GameObject* row = Element("Row", {0, 0}, {100, 100}, {400, 100});
    row->AddComponent<PointerRecorder>(&m_pointerEvents);
    // Left covers screen x 100 to 300 and Right 300 to 500. Row has no graphic, so it is entered
    // through its children: parent first on the way in, child first on the way out, and no
    // Row.Exit when moving between siblings.
    Target("Left", {0, 0}, {200, 100}, row);
    Target("Right", {200, 0}, {200, 100}, row);
    Pointers({P(-1, 150, 150, false)});
    Pointers({P(-1, 350, 150, false)});
    Pointers({P(-1, 900, 150, false)});
    EXPECT_THAT(TakePointer(), ElementsAre("Row.Enter#-1", "Left.Enter#-1", "Left.Exit#-1", "Right.Enter#-1",
                                           "Right.Exit#-1", "Row.Exit#-1"));

    // A finger that slides off a button while down: it leaves (and drags, the recorder being draggable),
    // then its lift goes to the button it pressed, with no click.
    Pointers({P(2, 150, 150)});
    Pointers({P(2, 900, 150)});
    Pointers({});
    EXPECT_THAT(TakePointer(),
                ElementsAre("Row.Enter#2", "Left.Enter#2", "Left.Down#2", "Left.Exit#2", "Row.Exit#2",
                            "Left.BeginDrag#2", "Left.Drag#2", "Left.Up#2", "Left.EndDrag#2"));
}

TEST_F(EventSystemTest, SortOrderMasksAndTouchTargetsDecideWhatIsHit) {
    // A second canvas drawn first (lower order) is under this one.
    GameObject* back = GameObject::Create("Back Canvas");
    back->AddComponent<RectTransform>();
    back->AddComponent<Canvas>()->SetSortingOrder(-1);
    GameObject* behind = GameObject::Create("Behind", back->transform());
    behind->AddComponent<RectTransform>()->Place({0, 0}, {0, 0}, {300, 300});
    behind->AddComponent<Image>();
    behind->AddComponent<PointerRecorder>(&m_pointerEvents);
    Target("Front", {0, 0}, {300, 300});
    canvas->SetSortingOrder(5);
    // Behind and Front both cover (10, 10), so the canvas order of 5 against -1 is what keeps
    // Behind silent.
    Pointers({P(0, 10, 10)});
    Pointers({});
    EXPECT_THAT(TakePointer(),
                ElementsAre("Front.Enter#0", "Front.Down#0", "Front.Up#0", "Front.Click#0", "Front.Exit#0"));

    // Inside a mask only the visible part catches touches.
    GameObject* view = Element("View", {0, 0}, {1000, 0}, {200, 200});
    // Row runs from x 1000 to 1600 but the view ends at 1200, so x 1150 is visible and x 1400 is
    // not. The two touches below must therefore log one set of events.
    view->AddComponent<RectMask>();
    Target("Row", {0, 0}, {600, 100}, view);
    Pointers({P(0, 1150, 50)});
    Pointers({});
    Pointers({P(0, 1400, 50)}); // on the row, but clipped away
    Pointers({});
    EXPECT_THAT(TakePointer(),
                ElementsAre("Row.Enter#0", "Row.Down#0", "Row.Up#0", "Row.Click#0", "Row.Exit#0"));

    // A small icon made finger-sized.
    GameObject* icon = Target("Icon", {1600, 600}, {40, 40});
    Pointers({P(0, 1580, 590)});
    Pointers({});
    EXPECT_THAT(TakePointer(), IsEmpty());
    // The icon spans 1600 to 1640 by 600 to 640. A 100x100 area around its centre spans 1570 to
    // 1670 by 570 to 670, which takes in (1580, 590).
    icon->GetComponent<Image>()->SetMinTouchSize({100, 100});
    Pointers({P(0, 1580, 590)});
    Pointers({});
    EXPECT_EQ(TakePointer().size(), 5u);
}

TEST_F(EventSystemTest, ReadsTheMouseOnADesktopAndFingersOnATouchScreen) {
    events->readsInput = true;
    GameObject* go = Target("Button", {100, 100}, {200, 200});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    auto step = [&](std::initializer_list<InputEvent> feed) {
        // BeginFrame has to come before the feed, so that the events count for the frame that
        // Frame() then runs.
        Input::BeginFrame(FRAME);
        for (const InputEvent& e : feed)
            Input::state().Feed(e);
        Frame();
    };
    step({MouseMoveEvent{{150, 150}}, MouseButtonEvent{0, true, {150, 150}}});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(-1));
    EXPECT_TRUE(
        EventSystem::IsPointerOverGameObject(InputState::MOUSE_FINGER_ID)); // the mouse's stand-in finger
    step({MouseButtonEvent{0, false, {150, 150}}});
    EXPECT_EQ(clicks, 1);

    step({FingerEvent{777, FingerAction::Down, {120, 120}}});
    EXPECT_TRUE(button->IsPressed());
    // The id is read from Input while the touch is live; the raw id 777 isn't assumed to be the
    // one the event system uses.
    const int finger = Input::GetTouch(0).fingerId;
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(finger));
    step({FingerEvent{777, FingerAction::Up, {120, 120}}});
    step({});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->IsPressed());
}

} // namespace
} // namespace zorbel::enginetest
