/*
 * Tests the ways off the results page: what each button asks of the level flow, which level is
 * left selected, and where the keyboard focus starts. Each test begins with a finished race, opens
 * the page, acts on it, and reads the requests recorded by the fixture's flow and services. The
 * prefs outlive a page, so tests that open several put the selected level and the next level's
 * status back between them.
 */
#include "ResultsFixture.h"

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/FButton.h"

namespace zorbel::resultstest {
namespace {

class WaysOnTest : public ResultsTest {
protected:
    WaysOnTest() {
        Finish(83.45f, 150, 30);
        GamePrefs::SetSelectedLevel(LEVEL);
    }
    /// Presses the button by its object's name, as a driver does.
    void Press(const char* name) {
        GameObject* go = GameObject::Find(name);
        // A failed assertion here leaves only Press, not the test that called it, which carries on
        // with its own checks.
        ASSERT_NE(go, nullptr) << name;
        FButton* button = go->GetComponent<FButton>();
        ASSERT_NE(button, nullptr) << name;
        button->Press();
    }
};

TEST_F(WaysOnTest, EachButtonAsksTheLevelFlowForItsWayOn) {
    struct Case {
        const char* button;
        const char* request;
        const char* selected;
    };
    const Case cases[] = {
        {"ContinueButton", "LoadLevelSelected", NEXT}, // the next level, open, becomes the one selected
        {"RestartButton", "ReloadLevel", LEVEL},
        {"StoreButton", "LoadStore", LEVEL},
        {"NextLevelButton", "LoadNextLevel", NEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ShowPage();
        // Opening the page already records service calls, such as the win, so both lists are
        // emptied after ShowPage and hold just what the button causes.
        flow.requests.clear();
        services.calls.clear();
        // The Continue case leaves the next level selected; without this reset the Restart case,
        // which expects the current level, would start from the wrong one.
        GamePrefs::SetSelectedLevel(LEVEL);
        Press(c.button);
        EXPECT_EQ(flow.requests, std::vector<std::string>{c.request});
        EXPECT_EQ(services.calls, std::vector<std::string>{"Interstitial"});
        EXPECT_EQ(GamePrefs::SelectedLevel(), c.selected);
        // The page is on its way out: no other button does anything now.
        for (const char* other : {"ContinueButton", "RestartButton", "StoreButton", "NextLevelButton"})
            Press(other);
        EXPECT_EQ(flow.requests.size(), 1u);
        ClosePage();
    }
}

TEST_F(WaysOnTest, AClickOnAButtonActsAtTheLowPointOfItsBounce) {
    ShowPage();
    Frame();
    GameObject* restart = GameObject::Find("RestartButton");
    ASSERT_NE(restart, nullptr);
    const Rect r = restart->GetComponent<RectTransform>()->screenRect();
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);
    const Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // A click is a press and then a release at the same point, here the button's centre. Unlike
    // Press, which acts at once, it makes no request until frames have run and the bounce has
    // reached its low point.
    events->Process({{EventSystem::MOUSE_POINTER_ID, at, true}});
    events->Process({{EventSystem::MOUSE_POINTER_ID, at, false}});
    EXPECT_TRUE(flow.requests.empty());
    Frames(20);
    EXPECT_EQ(flow.requests, std::vector<std::string>{"ReloadLevel"});
}

TEST_F(WaysOnTest, ABlockedOrMissingNextLevelOffersNoWayThere) {
    struct Case {
        const char* name;
        const char* next;
        bool blocked;
    };
    const Case cases[] = {{"blocked", NEXT, true}, {"the last level", "", false}, {"itself", LEVEL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flow.next.levelName = c.next;
        if (c.blocked) GamePrefs::SetLevelStatus(NEXT, LevelStatus::Bloked);
        StatsUI* ui = ShowPage();
        EXPECT_FALSE(ui->nextLevelButton->activeSelf());
        flow.requests.clear();
        // Called directly, past the hidden button, it must do nothing and leave the page open. If
        // it marked the page as leaving, OnContinue below would be ignored.
        ui->OnNextLevel();
        EXPECT_TRUE(flow.requests.empty());
        EXPECT_FALSE(ui->leaving());
        ui->OnContinue(); // the level map, without selecting a blocked level
        EXPECT_EQ(flow.requests, std::vector<std::string>{"LoadLevelSelected"});
        // All three cases come out at the current level: the blocked one isn't selected, the empty
        // name selects nothing, and the last one names the current level itself.
        EXPECT_EQ(GamePrefs::SelectedLevel(), c.blocked ? LEVEL : (c.next[0] ? c.next : LEVEL));
        GamePrefs::SetSelectedLevel(LEVEL);
        // The status stays in the prefs, so it is cleared here; otherwise the later cases would
        // run with the next level still blocked.
        GamePrefs::SetLevelStatus(NEXT, LevelStatus::None);
        ClosePage();
    }
}

TEST_F(WaysOnTest, TheKeysStartOnTheNextLevelOrWhenItIsShutOnTheLevelMap) {
    ShowPage();
    PlayTimeline();
    GameObject* focus = EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->name(), "NextLevelButton");
    ClosePage();

    // The status is set before the page opens, because the page has already decided whether to
    // offer the next level by the time ShowPage returns.
    GamePrefs::SetLevelStatus(NEXT, LevelStatus::Bloked);
    ShowPage();
    PlayTimeline();
    // The focus is fetched again, since the object found earlier belonged to the page that was
    // closed.
    focus = EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->name(), "ContinueButton");
}

} // namespace
} // namespace zorbel::resultstest
