#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FirstSelected.h"
#include "engine/ui/NavigationFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace zorbel::enginetest {
namespace {

using D = MoveDirection;

struct Hop {
    const char* from;
    D direction;
    const char* to; // the same as `from` when nothing lies that way
};

class SpatialNavigationTest : public NavigationTest {
protected:
    // From each control, one arrow: where the focus lands.
    void Expect(const std::vector<Hop>& hops) {
        for (const Hop& hop : hops) {
            SCOPED_TRACE(std::string(hop.from) + " " + DirectionName(hop.direction));
            GameObject* from = GameObject::Find(hop.from);
            ASSERT_NE(from, nullptr);
            ASSERT_TRUE(events->SetSelectedGameObject(from));
            Tap(Arrow(hop.direction));
            EXPECT_EQ(Focused(), hop.to);
        }
    }
};

TEST_F(SpatialNavigationTest, OnAGridEachArrowGoesToTheNeighbourThatWay) {
    // Three rows of three, 160 x 80 with 40 px between columns and rows; r0 is the top row.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            MakeButton("r" + std::to_string(r) + "c" + std::to_string(c),
                       Rect(200.0f + c * 200.0f, 800.0f - r * 120.0f, 160, 80));
    Step();
    EXPECT_EQ(Focused(), "r0c0"); // no page mark: the top-left control
    Expect({{"r0c0", D::Right, "r0c1"},
            {"r0c0", D::Down, "r1c0"},
            {"r0c0", D::Left, "r0c0"},
            {"r0c0", D::Up, "r0c0"},
            {"r1c1", D::Up, "r0c1"},
            {"r1c1", D::Down, "r2c1"},
            {"r1c1", D::Left, "r1c0"},
            {"r1c1", D::Right, "r1c2"},
            {"r0c2", D::Left, "r0c1"},
            {"r0c2", D::Right, "r0c2"},
            {"r2c0", D::Up, "r1c0"},
            {"r2c2", D::Down, "r2c2"},
            {"r2c2", D::Left, "r2c1"},
            {"r2c1", D::Up, "r1c1"}});
}

TEST_F(SpatialNavigationTest, OnAnIrregularPageTheNearestControlThatWayWins) {
    // A garage-like page: back at the top left, a big preview with arrows either side, buy under it, play
    // at the bottom right, a coin counter at the top right.
    MakeButton("Back", Rect(40, 960, 120, 80));
    MakeButton("Coins", Rect(1700, 960, 180, 80));
    MakeButton("Bike", Rect(660, 400, 600, 500));
    MakeButton("Prev", Rect(500, 600, 100, 100));
    MakeButton("Next", Rect(1320, 600, 100, 100));
    MakeButton("Buy", Rect(810, 250, 300, 100));
    MakeButton("Play", Rect(1500, 40, 300, 120));
    Step();
    EXPECT_EQ(Focused(), "Back");
    Expect({{"Bike", D::Left, "Prev"},
            {"Bike", D::Right, "Next"},
            {"Bike", D::Down, "Buy"},
            {"Prev", D::Right, "Bike"},
            {"Next", D::Left, "Bike"},
            {"Prev", D::Up, "Back"},
            {"Back", D::Down, "Prev"},
            {"Buy", D::Up, "Bike"},
            {"Buy", D::Right, "Play"},
            {"Play", D::Left, "Buy"},
            {"Play", D::Up, "Next"},
            {"Coins", D::Up, "Coins"},
            {"Back", D::Left, "Back"}});
}

TEST_F(SpatialNavigationTest, HiddenInertAndOptedOutControlsAreSkippedAndNeverFocused) {
    struct Way {
        const char* name;
        std::function<void(Button&)> hide;
    };
    const Way ways[] = {
        {"inactive", [](Button& b) { b.gameObject()->SetActive(false); }},
        {"disabled", [](Button& b) { b.SetEnabled(false); }},
        {"not interactable", [](Button& b) { b.SetInteractable(false); }},
        {"inert group", [](Button& b) { b.gameObject()->AddComponent<CanvasGroup>()->interactable = false; }},
        {"faded out", [](Button& b) { b.gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f; }},
        {"opted out", [](Button& b) { b.navigation = Selectable::Navigation::None; }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The hidden one is the page's marked first control and its top-left one: still never focused.
        GameObject* page = Element("Page", {0, 0}, {0, 0}, {1920, 1080});
        Button* hidden = MakeButton("Hidden", Rect(100, 900, 160, 80), page);
        hidden->gameObject()->AddComponent<FirstSelected>();
        MakeButton("A", Rect(100, 500, 160, 80), page);
        MakeButton("B", Rect(500, 500, 160, 80), page);
        MakeButton("C", Rect(900, 500, 160, 80), page);
        Button* middle = GameObject::Find("B")->GetComponent<Button>();
        way.hide(*hidden);
        way.hide(*middle);
        Step();
        EXPECT_EQ(Focused(), "A");
        Tap(KeyCode::RightArrow);
        EXPECT_EQ(Focused(), "C");
        Tap(KeyCode::UpArrow);
        EXPECT_EQ(Focused(), "C");
        EXPECT_FALSE(events->SetSelectedGameObject(middle->gameObject()));
        EXPECT_EQ(Focused(), "C");
        Object::DestroyImmediate(page);
        Step();
        EXPECT_EQ(Focused(), "-");
    }
}

TEST_F(SpatialNavigationTest, APageStartsOnItsMarkedControlElseItsTopLeftOne) {
    struct Layout {
        const char* name;
        std::vector<std::pair<const char*, Rect>> buttons;
        const char* marked; // null: none
        const char* first;
    };
    const Layout layouts[] = {
        {"column", {{"Low", Rect(800, 200, 300, 80)}, {"High", Rect(800, 700, 300, 80)}}, nullptr, "High"},
        {"row", {{"Right", Rect(1200, 500, 200, 80)}, {"Left", Rect(300, 500, 200, 80)}}, nullptr, "Left"},
        // A taller button beside a short one whose top is a little higher: the same row, the left one.
        {"ragged row",
         {{"Tall", Rect(300, 400, 200, 300)}, {"Short", Rect(700, 620, 200, 100)}},
         nullptr,
         "Tall"},
        // A far-left control low down loses to the top row.
        {"top row first",
         {{"Corner", Rect(20, 60, 120, 80)}, {"Title", Rect(900, 900, 300, 80)}},
         nullptr,
         "Title"},
        {"marked", {{"Quit", Rect(100, 900, 200, 80)}, {"Play", Rect(800, 400, 400, 160)}}, "Play", "Play"},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        GameObject* page = Element("Page", {0, 0}, {0, 0}, {1920, 1080});
        for (const auto& [name, rect] : layout.buttons) {
            Button* b = MakeButton(name, rect, page);
            if (layout.marked && std::string(layout.marked) == name)
                b->gameObject()->AddComponent<FirstSelected>();
        }
        Step();
        EXPECT_EQ(Focused(), layout.first);
        Object::DestroyImmediate(page);
        Step();
    }
}

TEST_F(SpatialNavigationTest, TheFocusLivesOnTheTopCanvasAndComesBackWhenItGoes) {
    MakeButton("Home Play", Rect(800, 600, 300, 100));
    MakeButton("Home Garage", Rect(800, 400, 300, 100));
    Step();
    EXPECT_EQ(Focused(), "Home Play");
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Home Garage");

    // A page loaded over it (a later canvas at the same sorting order) takes the focus, and the arrows stay
    // on it even towards the page below.
    GameObject* prompt = MakeCanvas("Prompt");
    MakeButton("Prompt Yes", Rect(600, 300, 200, 100), prompt);
    MakeButton("Prompt No", Rect(1000, 300, 200, 100), prompt)->gameObject()->AddComponent<FirstSelected>();
    Step();
    EXPECT_EQ(Focused(), "Prompt No");
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "Prompt No");
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "Prompt Yes");

    // A canvas on top with nothing that may take the focus (a race HUD's opted-out controls) doesn't count.
    GameObject* hud = MakeCanvas("HUD", 10);
    MakeButton("HUD Gas", Rect(1700, 40, 160, 160), hud)->navigation = Selectable::Navigation::None;
    Step();
    EXPECT_EQ(Focused(), "Prompt Yes");

    // A canvas made earlier but sorted higher is on top.
    GameObject* front = MakeCanvas("Front", 5);
    MakeButton("Front OK", Rect(900, 100, 200, 80), front);
    Step();
    EXPECT_EQ(Focused(), "Front OK");

    // Closing the pages gives each page under back the control it had, not its first one.
    Object::DestroyImmediate(front);
    Step();
    EXPECT_EQ(Focused(), "Prompt Yes");
    Object::DestroyImmediate(prompt);
    Step();
    EXPECT_EQ(Focused(), "Home Garage");
}

TEST_F(SpatialNavigationTest, TheFocusSurvivesItsControlBeingDestroyed) {
    MakeButton("Left", Rect(100, 500, 160, 80));
    Button* middle = MakeButton("Middle", Rect(500, 500, 160, 80));
    MakeButton("Right", Rect(800, 500, 160, 80)); // nearer to the middle than Left is
    Step();
    events->SetSelectedGameObject(middle->gameObject());
    Object::Destroy(middle->gameObject());
    Step(); // gone at the end of this frame
    Step();
    EXPECT_EQ(Focused(), "Right");
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "Left");

    // Destroyed together with everything else on its page: no focus, and the next control to appear has it.
    Object::DestroyImmediate(GameObject::Find("Left"));
    Object::DestroyImmediate(GameObject::Find("Right"));
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "-");
    MakeButton("Late", Rect(300, 300, 160, 80));
    Step();
    EXPECT_EQ(Focused(), "Late");
}

TEST_F(SpatialNavigationTest, AControlHiddenWhileFocusedHandsTheFocusToItsNeighbour) {
    Button* top = MakeButton("Top", Rect(800, 700, 300, 100));
    MakeButton("Bottom", Rect(800, 300, 300, 100));
    Step();
    ASSERT_EQ(Focused(), "Top");
    EXPECT_TRUE(top->IsSelected());
    top->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "Bottom");
    EXPECT_FALSE(top->IsSelected()); // it dropped its focus look while hidden
    top->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Focused(), "Bottom");
    EXPECT_EQ(top->currentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(SpatialNavigationTest, MovingIntoAScrollListBringsTheFocusedItemIntoView) {
    // A viewport 400 px tall over a column of ten 100 px items, 20 px apart.
    GameObject* viewport = Element("Viewport", {0, 0}, {700, 200}, {400, 400});
    viewport->AddComponent<Image>();
    viewport->AddComponent<RectMask>();
    GameObject* content = Element("Content", {0, 1}, {0, 0}, {400, 1200}, viewport); // pinned to its top
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->SetContent(content->GetComponent<RectTransform>());
    std::vector<Button*> items;
    for (int i = 0; i < 10; ++i)
        items.push_back(
            MakeButton("Item " + std::to_string(i), Rect(20, 1100.0f - i * 120.0f, 360, 100), content));
    Step();
    ASSERT_EQ(Focused(), "Item 0");
    const Rect view = viewport->GetComponent<RectTransform>()->screenRect();
    for (int i = 1; i < 10; ++i) {
        Tap(KeyCode::DownArrow);
        ASSERT_EQ(Focused(), "Item " + std::to_string(i));
        const Rect r = items[static_cast<std::size_t>(i)]->GetComponent<RectTransform>()->screenRect();
        EXPECT_GE(r.y, view.y - 0.5f) << i;
        EXPECT_LE(r.yMax(), view.yMax() + 0.5f) << i;
    }
    for (int i = 8; i >= 0; --i)
        Tap(KeyCode::UpArrow);
    const Rect first = items[0]->GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(first.yMax(), view.yMax(), 0.5f); // scrolled back to the top, where it started
}

} // namespace
} // namespace zorbel::enginetest
