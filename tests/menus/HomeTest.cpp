#include "MenusFixture.h"
#include "engine/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/QuitUI.h"
#include "menus/ServiceAvailability.h"
#include "menus/home/HomeGameModeSelector.h"
#include "menus/home/HomeUI.h"
#include "progress/SaveGameManager.h"
#include "services/GoogleCloud.h"
#include "services/GoogleLogin.h"
#include "services/OnlineServices.h"

namespace zorbel::menustest {
namespace {

using HomeTest = MenusTest;

TEST_F(HomeTest, ItCountsTheProgramRunsThatReachItNotTheVisits) {
    EXPECT_EQ(store->GetInt(HomeUI::APPLICATION_OPENS, 0), 0);
    Open(FlowScenes::HOME);
    EXPECT_EQ(Game::Status(), GameStatus::Home);
    Open(FlowScenes::LEVEL_MENU);
    Open(FlowScenes::HOME);
    EXPECT_EQ(store->GetInt(HomeUI::APPLICATION_OPENS, 0), 1);
}

// Only the Normal mode races so far: play with the other two does nothing; the carousel wraps both ways
// and ignores presses while it slides.
TEST_F(HomeTest, PlayGoesToTheMapOnlyInTheNormalModeAndTheCarouselWraps) {
    Open(FlowScenes::HOME);
    HomeGameModeSelector* modes = GameObject::FindObjectOfType<HomeGameModeSelector>();
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->GetGameMode(), GameMode::Normal);
    modes->OnLeft();
    modes->OnLeft(); // mid-slide: ignored
    EXPECT_EQ(modes->GetGameMode(), GameMode::Route40) << "left from the first is the last";
    ASSERT_TRUE(FramesUntil([&] { return !modes->changeInProgress(); }, 120));
    HomeUI::instance->OnPlay();
    Frames(10);
    EXPECT_FALSE(Loaded(FlowScenes::LEVEL_MENU));
    modes->OnRight();
    ASSERT_TRUE(FramesUntil([&] { return !modes->changeInProgress(); }, 120));
    EXPECT_EQ(modes->GetGameMode(), GameMode::Normal) << "right from the last is the first";
    HomeUI::instance->OnPlay();
    EXPECT_TRUE(FramesUntil([] { return Loaded(FlowScenes::LEVEL_MENU); }, 30));
}

// The page opens with the keys on PLAY; Escape asks before quitting; staying gives the home page back,
// leaving saves and quits.
TEST_F(HomeTest, TheBackKeyAsksBeforeQuittingAndLeavingSavesFirst) {
    Open(FlowScenes::HOME);
    Frame();
    ASSERT_NE(Focused(), nullptr);
    EXPECT_EQ(Focused()->name(), "HomePlayButton");
    Key(KeyCode::Escape);
    ASSERT_TRUE(FramesUntil([] { return QuitUI::instace != nullptr; }, 10));
    Frames(2);
    EXPECT_EQ(Focused()->name(), "QuitContinueButton") << "the prompt opens on its safe answer";
    Key(KeyCode::Escape); // the prompt's back is to stay
    Frames(3);
    EXPECT_FALSE(Loaded(FlowScenes::PROMPT_QUIT));
    EXPECT_EQ(Game::Status(), GameStatus::Home);
    EXPECT_FALSE(Application::isQuitting());

    GamePrefs::SetMoney(4321); // not saved yet
    HomeUI::instance->OnClose();
    Frames(3);
    ASSERT_NE(QuitUI::instace.Get(), nullptr);
    QuitUI::instace->Close();
    EXPECT_TRUE(Application::isQuitting());
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(Stored()->money, 4321u);
}

// While the saves' picker is open the page can't be worked; it comes back with the save manager's word,
// whatever the picker did. Signed out, the picker is not offered.
TEST_F(HomeTest, TheCloudPickerHoldsThePageUntilTheSaveManagerAnswers) {
    Open(FlowScenes::HOME);
    ASSERT_EQ(GoogleLogin::Status(), GoogleLogin::State::Connect);
    HomeUI* home = HomeUI::instance;
    home->OnGoogleCloud();
    EXPECT_TRUE(GoogleCloud::pickerOpen());
    CanvasGroup* controls = home->controlGroups.at(0).Get();
    EXPECT_FALSE(controls->interactable);
    Frames(3);
    EXPECT_FALSE(controls->interactable);
    GoogleCloud::PickerClosed();
    Frames(3);
    EXPECT_TRUE(controls->interactable);
    EXPECT_FALSE(home->waitingForCloud());

    GoogleLogin::Disconnect();
    Frames(2);
    home->OnGoogleCloud();
    EXPECT_FALSE(GoogleCloud::pickerOpen());
    EXPECT_TRUE(controls->interactable);
    auto* saves = Find("HomeCloudButton")->GetComponent<ServiceAvailability>();
    EXPECT_FALSE(saves->button->interactable()) << "signed out, it says so";
    EXPECT_EQ(saves->shown(), "SIGN IN FIRST");
}

// A service the machine does not have shows as unavailable, and can't be pressed into doing nothing.
TEST_F(HomeTest, AButtonWhoseServiceIsAbsentSaysSo) {
    ServiceBackends backends = OnlineServices::Current();
    backends.links = nullptr;
    backends.ads = nullptr;
    OnlineServices::Install(backends);
    Open(FlowScenes::HOME);
    Frame();
    for (const char* name : {"HomeRateButton", "HomeVideoRewardButton"}) {
        auto* state = Find(name)->GetComponent<ServiceAvailability>();
        EXPECT_FALSE(state->button->interactable()) << name;
        EXPECT_EQ(state->shown(), "UNAVAILABLE") << name;
    }
    EXPECT_TRUE(Find("HomeAchievementsButton")->GetComponent<Selectable>()->interactable());
}

} // namespace
} // namespace zorbel::menustest
