/*
 * Checks the level map from its path arithmetic up to the whole page. The Bezier test needs no
 * scene; the others share a fixture that writes the progress first, opens the page and then keeps
 * pointers to its camera rig and event manager. A test usually moves the camera to a marker, runs
 * a few frames, and sends a click at the marker's projected place, or feeds wheel, drag and key
 * events one frame at a time. Progress changed while the page is open reaches the markers through
 * UpdateLevelSelectedAll.
 */
#include <cmath>

#include "MenusFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "menus/levelmap/Bezier.h"
#include "menus/levelmap/CameraLevelSelected.h"
#include "menus/levelmap/CustomDrag.h"
#include "menus/levelmap/LevelButton.h"
#include "menus/levelmap/LevelButtonFocus.h"
#include "menus/levelmap/LevelEventManager.h"
#include "menus/levelmap/LevelMapScene.h"
#include "menus/levelmap/LevelSelectorTrigger.h"
#include "menus/levelmap/LevelUI.h"

namespace zorbel::menustest {
namespace {

TEST(BezierTest, ADepthPicksTheLastSegmentHoldingItStrictlyAndItsParameterLinearly) {
    Bezier path; // not placed: the path's arithmetic alone
    // Points are taken in fours: depths 0 to 9 and 9 to 18 are two segments, and the ninth point
    // is left without one. The controls are evenly spaced, so x equals the depth asked for: 13.5
    // is (13.5 - 9) / 9 = 0.5 of the second segment, which gives x 13.5. Both ends are excluded,
    // so 9 falls in neither segment, and 25 lies beyond the last whole one.
    path.points = {{0, 0, 0},   {3, 0, 3},   {6, 0, 6},   {9, 0, 9},  {9, 0, 9},
                   {12, 0, 12}, {15, 0, 15}, {18, 0, 18}, {30, 0, 30}};
    EXPECT_FLOAT_EQ(path.Size(), 30.0f) << "first to last point, the lone last one too";
    struct Case {
        float z;
        bool found;
        float x;
    } cases[] = {{4.5f, true, 4.5f}, {13.5f, true, 13.5f}, {0.0f, false, 0}, {9.0f, false, 0},
                 {18.0f, false, 0},  {25.0f, false, 0},    {-1.0f, false, 0}};
    for (const Case& c : cases) {
        Vector3 p;
        // The point is written on failure too: its x comes back infinite, so the result must be
        // checked before p is used.
        EXPECT_EQ(path.GetPoint(c.z, p), c.found) << c.z;
        if (c.found)
            EXPECT_NEAR(p.x, c.x, 1e-4f) << c.z;
        else
            EXPECT_TRUE(std::isinf(p.x)) << c.z;
    }
    // A bent control shows the parameter is the depth's share of the segment, not the curve's length.
    path.points = {{0, 0, 0}, {0, 0, 9}, {10, 0, 9.5f}, {10, 0, 10}};
    // Depth 5 of 0 to 10 gives the parameter 0.5, though the curve there is already at z (3 * 9 +
    // 3 * 9.5 + 10) / 8, about 8.19. The point returned therefore need not lie at the depth asked
    // for.
    Vector3 p;
    ASSERT_TRUE(path.GetPoint(5.0f, p));
    EXPECT_EQ(p,
              Bezier::GetBezierPoint(path.points[0], path.points[1], path.points[2], path.points[3], 0.5f));
}

// Levels 1 to 4 open, 5 needs more skulls than the player has, and a record on level 2.
class LevelMapTest : public MenusTest {
protected:
    LevelMapTest() {
        GamePrefs::SetSkulls(5);
        for (int i = 1; i < 4; ++i)
            GamePrefs::SetLevelStatus(manager->levels[static_cast<std::size_t>(i)].levelName,
                                      LevelStatus::None);
        // Index i holds level i + 1, so 1 to 3 are levels 2 to 4 and index 4 is level 5. Level 4
        // asks for 6 skulls against the player's 5, but its marker goes by the status written
        // here.
        for (int i = 1; i < 5; ++i)
            GamePrefs::SetLevelStatus(manager->levels[static_cast<std::size_t>(i)].levelName,
                                      i < 4 ? LevelStatus::None : LevelStatus::Bloked);
        // Replaces the 8 skulls the default list gives level 5.
        manager->levels[4].unblockSkulls = 20;
        GamePrefs::SetSelectedLevel("Desert02");
        Open(FlowScenes::LEVEL_MENU);
        Frame();
        rig = GameObject::FindObjectOfType<CameraLevelSelected>();
        events = GameObject::FindObjectOfType<LevelEventManager>();
    }
    // Ids count from 1. Returns null for an unknown id, which callers don't check, and needs the
    // map page loaded.
    LevelButton* Marker(int id) {
        for (LevelButton* b : *LevelButton::s_buttons)
            if (b->id == id) return b;
        return nullptr;
    }
    // Projects a point 3 units above the marker's origin through the camera as it stands now, so
    // the result is stale once the camera moves.
    Vector2 OnScreen(LevelButton* marker) {
        const Vector3 s =
            rig->camera()->WorldToScreenPoint(marker->transform()->position() + Vector3(0, 3, 0));
        return {s.x, s.y};
    }
    CameraLevelSelected* rig = nullptr;
    LevelEventManager* events = nullptr;
};

TEST_F(LevelMapTest, MarkersShowTheirStateSkullsAndLimits) {
    ASSERT_EQ(LevelButton::s_buttons->size(), 5u);
    GamePrefs::SetLevelSkull("Desert01", SkullType::Coin); // one skull: the first place
    for (SkullType s : {SkullType::Time, SkullType::Coin, SkullType::Combo})
        GamePrefs::SetLevelSkull("Desert03", s);
    // The two numbers come from different levels: level 3's limit of 5 less the 2 attempts on the
    // selected Desert02 makes the x3 below.
    manager->levels[2].maxAttempts = 5;
    GamePrefs::SetLevelAttemps("Desert02", 2);
    GamePrefs::SetLevelBestTime("Desert02", 71.25f);
    // The markers were drawn when the page opened, before these writes, so they have to be
    // refreshed.
    LevelButton::UpdateLevelSelectedAll();

    LevelButton* first = Marker(1);
    EXPECT_TRUE(first->timeSkullOn->activeSelf());
    EXPECT_FALSE(first->coinSkullOn->activeSelf());
    EXPECT_FALSE(first->comboSkullOn->activeSelf());
    EXPECT_NE(first->timeSkullOn->GetComponent<Image>()->sprite(), first->skullLeftGold);
    LevelButton* third = Marker(3);
    EXPECT_TRUE(third->comboSkullOn->activeSelf());
    EXPECT_EQ(third->timeSkullOn->GetComponent<Image>()->sprite(), third->skullLeftGold) << "all three: gold";
    EXPECT_EQ(third->attempsText->text(), "x3") << "its limit less the selected level's attempts";
    EXPECT_TRUE(Marker(2)->selected->activeSelf());
    EXPECT_FALSE(Marker(1)->selected->activeSelf());
    // 71.25 s is 1 minute and 11.25 s; the single decimal is not rounded up to 11.3.
    EXPECT_EQ(Marker(2)->newRecord->text(), "1:11.2");

    LevelButton* locked = Marker(5);
    EXPECT_TRUE(locked->blocked->activeSelf());
    EXPECT_FALSE(locked->item->activeSelf());
    EXPECT_FALSE(locked->hit->enabled()) << "a blocked marker can't be hit";
    EXPECT_TRUE(locked->skullBlocked->activeSelf());
    EXPECT_EQ(locked->blockSkullNumber->text(), "x20");
    EXPECT_EQ(locked->blockSkullNumberOutline->text(), "x20");
    EXPECT_FALSE(Marker(4)->skullBlocked->activeSelf());
}

TEST_F(LevelMapTest, TwoTapsWithinTheWindowOpenTheGarageAndSlowerOnesOnlySelect) {
    LevelButton* third = Marker(3);
    rig->SetSelectedLevel(third->transform()->position().z);
    Frames(2);
    // The event manager is called directly because the fixture's Click runs 22 frames, about 0.37
    // s, which is too slow for a double tap.
    events->Click(OnScreen(third));
    EXPECT_EQ(GamePrefs::SelectedLevel(), "Desert03");
    EXPECT_TRUE(third->selected->activeSelf());
    Frames(18); // 0.3 s
    events->Click(OnScreen(third));
    Frames(5);
    EXPECT_FALSE(Loaded(FlowScenes::LOADING_SMALL)) << "0.3 s apart is two selections";
    // With the 5 frames above, 23 frames (0.38 s) separate the next tap from the last, so it
    // starts a new pair instead of completing one.
    Frames(18);
    events->Click(OnScreen(third));
    Frames(6); // 0.1 s
    events->Click(OnScreen(third));
    EXPECT_TRUE(FramesUntil([] { return Loaded(FlowScenes::GARAGE); }, 30));
}

TEST_F(LevelMapTest, AGoldBlockedLevelIgnoresTheClickAndOpenGroundTucksThePanelAway) {
    GamePrefs::SetLevelGoldBlock("Desert03", true);
    LevelButton::UpdateLevelSelectedAll();
    LevelButton* third = Marker(3);
    EXPECT_TRUE(third->blockGold->activeSelf());
    rig->SetSelectedLevel(third->transform()->position().z);
    Frames(2);
    events->Click(OnScreen(third));
    // Desert02 is the fixture's selection, so an unchanged value means the click did nothing.
    EXPECT_EQ(GamePrefs::SelectedLevel(), "Desert02");

    LevelButton* second = Marker(2);
    rig->SetSelectedLevel(second->transform()->position().z);
    Frames(2);
    events->Click(OnScreen(second));
    Animator* panel = LevelUI::Instance->animator.Get();
    Frames(40);
    EXPECT_TRUE(panel->GetCurrentAnimatorStateInfo().IsName("Level-Objectives-Shown"));
    // Both texts come from level 2 of the default list: 60 + 1 = 61 s, and 3500 + 1000 = 4500
    // metres.
    EXPECT_EQ(LevelUI::Instance->levelTime->text(), "1:01.0");
    EXPECT_EQ(LevelUI::Instance->roadLength->text(), "ROAD 4.5 KM");
    events->Click({5, 700}); // the sky over the map
    Frames(30);
    EXPECT_TRUE(panel->GetCurrentAnimatorStateInfo().IsName(LevelUI::HIDDEN_STATE));
}

// The camera never travels past the last reachable level, where the fog stands; the wheel scrolls.
TEST_F(LevelMapTest, TheScrollStopsAtTheLastOpenLevelWhereTheFogStands) {
    const float fourth = Marker(4)->transform()->position().z;
    EXPECT_FLOAT_EQ(rig->maxZ(), fourth);
    Vector3 at;
    ASSERT_TRUE(rig->bezier->GetPoint(fourth, at));
    EXPECT_EQ(rig->fog->transform()->position(), at + Vector3(0, CameraLevelSelected::FOG_RISE, 0));

    const float before = rig->ScrollDepth();
    for (int i = 0; i < 3; ++i) {
        // Each notch gets its own input frame: begin it, feed the event, then run the frame that
        // reads it.
        Input::state().BeginFrame(DT);
        Input::state().Feed(MouseWheelEvent{{0, 1}});
        Frame();
    }
    EXPECT_GT(rig->ScrollDepth(), before) << "the wheel away from the player travels on";
    // Asks for 60 units past the limit, so only clamping can bring the depth back to the fourth
    // level.
    rig->SetSelectedLevel(fourth + 60.0f);
    Frames(3);
    EXPECT_NEAR(rig->ScrollDepth(), fourth, 0.01f);
    EXPECT_LE(rig->transform()->position().z, fourth + 0.01f);
}

// A gate's flag spins once each time the camera passes through it, and waits for the next pass.
TEST_F(LevelMapTest, AGatesFlagSpinsOnceAsTheCameraPassesAndThenWaits) {
    Animator* flag = nullptr;
    for (LevelSelectorTrigger* gate : GameObject::FindObjectsOfType<LevelSelectorTrigger>())
        if (gate->gameObject()->name() == "Gate 3") flag = gate->animator.Get();
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(flag->enabled());
    // FINISH is set while the flag rests, cleared when a pass starts the spin and set again at its
    // end.
    EXPECT_TRUE(flag->GetBool(LevelSelectorTrigger::FINISH_ID()));
    rig->SetSelectedLevel(Marker(3)->transform()->position().z);
    ASSERT_TRUE(FramesUntil([&] { return flag->enabled(); }, 30)) << "the camera went through the gate";
    EXPECT_FALSE(flag->GetBool(LevelSelectorTrigger::FINISH_ID()));
    Frames(30);
    EXPECT_NE(flag->transform()->localEulerAngles().y, 0.0f) << "it turns";
    ASSERT_TRUE(FramesUntil([&] { return !flag->enabled(); }, 120));
    EXPECT_TRUE(flag->GetBool(LevelSelectorTrigger::FINISH_ID()));
}

TEST_F(LevelMapTest, TheCompassTurnsWhileDraggedAndWindsDown) {
    GameObject* compass = Find("Compass");
    ASSERT_NE(compass, nullptr);
    const Rect r = compass->GetComponent<RectTransform>()->screenRect();
    Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    Input::state().BeginFrame(DT);
    Input::state().Feed(MouseMoveEvent{at});
    Input::state().Feed(MouseButtonEvent{0, true, at});
    Frame();
    // Twenty moves of 12 pixels, one per frame with the button held, make a drag of 240 pixels.
    for (int i = 0; i < 20; ++i) {
        at.y -= 12;
        Input::state().BeginFrame(DT);
        Input::state().Feed(MouseMoveEvent{at});
        Frame();
    }
    const float turned = compass->transform()->localEulerAngles().z;
    EXPECT_NE(turned, 0.0f);
    Input::state().BeginFrame(DT);
    Input::state().Feed(MouseButtonEvent{0, false, at});
    // The first of these frames takes in the release; the 240 together give the spin 4 s to die
    // away before the angle is sampled twice.
    Frames(240);
    const float settled = compass->transform()->localEulerAngles().z;
    Frames(30);
    EXPECT_NEAR(compass->transform()->localEulerAngles().z, settled, 0.5f) << "let go, it winds down";
}

// The keys reach the markers through their badges: the focus moves along the map, which follows it, and
// Enter on the selected level opens the garage.
TEST_F(LevelMapTest, TheKeysWalkTheMarkersAndChooseOne) {
    EXPECT_EQ(Focused()->name(), "LevelPlayButton") << "the page opens on its main action";
    LevelButtonFocus* badge = nullptr;
    for (LevelButtonFocus* b : GameObject::FindObjectsOfType<LevelButtonFocus>())
        if (b->marker.Get() == Marker(3)) badge = b;
    ASSERT_NE(badge, nullptr);
    // The focus is put on the badge directly, so this covers what focus does to the map, not the
    // arrow keys' route to it.
    EventSystem::current()->SetSelectedGameObject(badge->gameObject());
    Frames(3);
    EXPECT_NEAR(rig->ScrollDepth(), Marker(3)->transform()->position().z, 0.5f) << "the map comes to it";
    // The fixture selected Desert02, so the first press only selects level 3; the second finds it
    // already selected and opens the garage.
    Key(KeyCode::Return);
    EXPECT_EQ(GamePrefs::SelectedLevel(), "Desert03");
    EXPECT_FALSE(Loaded(FlowScenes::LOADING_SMALL));
    Key(KeyCode::Return);
    EXPECT_TRUE(FramesUntil([] { return Loaded(FlowScenes::GARAGE); }, 30));
}

} // namespace
} // namespace zorbel::menustest
