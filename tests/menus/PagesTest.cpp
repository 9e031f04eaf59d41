/*
 * Opens the menu pages in the test engine, singly or one laid over another, and checks what a
 * player meets there: the control that has the focus, texts that fit, and what a press changes.
 * The first test walks a table of pages at two window sizes and measures the visible texts with
 * one helper. The others follow a single page through presses and frames. State passes through the
 * store, the preferences and the game status, which the tests set before a page opens or read
 * after a press.
 */
#include <cmath>

#include "MenusFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/prompts/MuteAudioUI.h"
#include "menus/prompts/PrompNotCoins.h"
#include "menus/prompts/RateUI.h"
#include "menus/settings/SettingsTabs.h"
#include "services/RewardMoeny.h"

namespace zorbel::menustest {
namespace {

using PagesTest = MenusTest;

// Every text shown fits its box: one line within its width, wrapped ones within their height.
std::vector<std::string> Overflowing() {
    std::vector<std::string> out;
    for (const Text* text : GameObject::FindObjectsOfType<Text>()) {
        // Empty texts, and those whose canvas groups bring their alpha to zero, show nothing and
        // are not measured.
        if (text->text().empty() || CanvasGroup::EffectFor(*text).alpha <= 0.0f) continue;
        const Rect box = text->rectTransform()->rect();
        const float wide = text->preferredWidth();
        const float lineHeight = text->fontSize() * 1.25f;
        // Estimates the wrapped lines from the width the text would take unbroken: 450 units in a
        // box of 200 give ceil(2.25) = 3 lines, which at font size 20 need 3 * 25 = 75 units of
        // height. The floor of 1 keeps a box of zero width from dividing by zero.
        const float lines = text->wrap() ? std::ceil(wide / std::max(box.width, 1.0f)) : 1.0f;
        // Two units of overrun are allowed, so those 75 units still pass in a box 73 high.
        const bool fits = text->wrap() ? lines * lineHeight <= box.height + 2.0f : wide <= box.width + 2.0f;
        if (!fits)
            out.push_back(text->gameObject()->name() + " '" + text->text() + "' " + std::to_string(wide) +
                          " > " + std::to_string(box.width));
    }
    return out;
}

struct Page {
    const char* name;
    const char* scene;   // loaded alone
    const char* overlay; // laid over it, or null
    int tab;             // the settings' tab shown, or -1
    const char* focus;   // the control the keys start on, or null
};

// Each page opens on its main action, and nothing it says runs out of its box, on a small window and a
// wide phone alike.
TEST_F(PagesTest, EveryPageOpensOnItsMainActionAndNoTextOverflowsAtEitherScreenSize) {
    // A row with a tab needs the CONFIGURATION overlay, because the SettingsTabs found for it is
    // used unchecked. The rows for tabs 1 to 3 leave the focus null, so only their texts are
    // checked.
    const Page pages[] = {
        {"start-up", FlowScenes::STARTUP, nullptr, -1, "GDPRAcceptButton"},
        {"home", FlowScenes::HOME, nullptr, -1, "HomePlayButton"},
        {"level map", FlowScenes::LEVEL_MENU, nullptr, -1, "LevelPlayButton"},
        {"settings", FlowScenes::HOME, FlowScenes::CONFIGURATION, -1, "SettingsSoundTab"},
        {"settings display", FlowScenes::HOME, FlowScenes::CONFIGURATION, 1, nullptr},
        {"settings controls", FlowScenes::HOME, FlowScenes::CONFIGURATION, 2, nullptr},
        {"settings keys", FlowScenes::HOME, FlowScenes::CONFIGURATION, 3, nullptr},
        {"controls", FlowScenes::HOME, FlowScenes::CONTROLS, -1, "SelectControlConfirmButton"},
        {"first controls", FlowScenes::HOME, FlowScenes::CONTROLS_START, -1, "SelectControlStartButton"},
        {"controls help", FlowScenes::HOME, FlowScenes::CONTROLS_HELP, -1, "ControlsHelpConfirmButton"},
        {"rate", FlowScenes::LEVEL_MENU, FlowScenes::PROMPT_RATE, -1, "RateStoreButton"},
        {"not enough coins", FlowScenes::HOME, FlowScenes::PROMPT, -1, "PrompNotCoinsCancelButton"},
        {"tutorial arrows", FlowScenes::HOME, FlowScenes::TUTORIAL_ARROWS, -1, "TutorialNextButton"},
        {"tutorial arrows auto", FlowScenes::HOME, FlowScenes::TUTORIAL_ARROWS_AUTO, -1,
         "TutorialNextButton"},
        {"tutorial tilt", FlowScenes::HOME, FlowScenes::TUTORIAL_TILT, -1, "TutorialNextButton"},
        {"tutorial tilt auto", FlowScenes::HOME, FlowScenes::TUTORIAL_TILT_AUTO, -1, "TutorialNextButton"},
    };
    store->SetInt(PrivacyConsent::KEY_GDPR, 0); // a first start: the prompt is asked
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}})
        for (const Page& page : pages) {
            SCOPED_TRACE(std::string(page.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
            // The size is set before the scene loads, so the page under test is built for it
            // instead of being resized while open.
            Screen::SetResolution(w, h);
            Open(page.scene);
            if (page.overlay) Over(page.overlay);
            if (page.tab >= 0) GameObject::FindObjectOfType<SettingsTabs>()->Show(page.tab);
            Frames(2);
            if (page.focus) {
                // No focus at all compares as an empty name, which fails the check readably
                // instead of dereferencing null.
                EXPECT_EQ(Focused() ? Focused()->name() : "", page.focus);
            }
            // Comparing with an empty list makes a failure print the texts that overflow.
            EXPECT_EQ(Overflowing(), std::vector<std::string>{});
            // A tutorial's later pages say more: each is checked too.
            if (GameObject* tutorialPages = GameObject::Find("Pages"))
                for (const char* p : {"Page 2", "Page 3", "Page 4"}) {
                    // Nothing here hides the earlier pages again. An object called Pages must have
                    // all three children, since the result of Find is used unchecked.
                    tutorialPages->transform()->Find(p)->gameObject()->SetActive(true);
                    Frame();
                    EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << p;
                }
        }
}

TEST_F(PagesTest, TheRatingPromptKeepsItsAnswersAndItsNeverIsNotOfferedFromHome) {
    EXPECT_TRUE(RateUI::IsShow());
    Open(FlowScenes::HOME);
    Over(FlowScenes::PROMPT_RATE);
    EXPECT_EQ(Game::Status(), GameStatus::Rate);
    EXPECT_EQ(Find("RateNeverButton"), nullptr) << "hidden over the home page";
    int closes = 0;
    // Runs for the answer and again for the closing, so the count goes 0, 1, 2.
    RateUI::onClose() = [&closes] { ++closes; };
    Click(Find("RateFeedbackButton"));
    EXPECT_EQ(store->GetInt(RateUI::KEY_RATE_CONFIRM), 1);
    EXPECT_FALSE(RateUI::IsShow());
    EXPECT_TRUE(Loaded(FlowScenes::PROMPT_RATE)) << "an answer does not close it";
    EXPECT_EQ(closes, 1);
    Click(Find("RateLaterButton"));
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::PROMPT_RATE));
    EXPECT_EQ(Game::Status(), GameStatus::Home);
    EXPECT_EQ(closes, 2);
    // The callback refers to a local variable, so it has to be removed before the test returns; a
    // later close would otherwise write to a dead count.
    RateUI::onClose() = nullptr;

    // The feedback answer has already made IsShow false, yet the prompt opens, because the test
    // loads its scene directly.
    Open(FlowScenes::LEVEL_MENU);
    Over(FlowScenes::PROMPT_RATE);
    ASSERT_NE(Find("RateNeverButton"), nullptr);
    Click(Find("RateNeverButton"));
    EXPECT_EQ(store->GetInt(RateUI::KEY_RATE_BLOCK), 1);
}

// While the not-enough-coins prompt is open the free coins' rest counts down; the back key closes it.
TEST_F(PagesTest, TheNotEnoughCoinsPromptCountsTheRestDownAndCloses) {
    RewardMoeny::Pay(); // a ten-minute rest from now
    // The open prompt is expected to move this stored stamp forward. With the stamp one lower,
    // even a return to what Pay wrote counts as later: 1000 becomes 999, and 1000 is greater.
    GamePrefs::SetStartTicksRewardCoins(GamePrefs::StartTicksRewardCoins() - 1);
    const std::int64_t start = GamePrefs::StartTicksRewardCoins();
    Open(FlowScenes::HOME);
    Over(FlowScenes::PROMPT);
    Frames(2);
    EXPECT_GT(GamePrefs::StartTicksRewardCoins(), start);
    Key(KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::PROMPT));
}

TEST_F(PagesTest, TheMusicButtonSwapsTheMuteAndShowsWhatAPressWouldDo) {
    auto sheet = std::make_shared<Texture>("Sheet", 4, 4, std::vector<std::uint8_t>(64, 255));
    auto on = Sprite::Create("On", sheet, Rect(0, 0, 1, 1));
    auto off = Sprite::Create("Off", sheet, Rect(1, 1, 1, 1));
    Open(FlowScenes::HOME);
    MuteAudioUI* mute = nullptr;
    {
        // No frame runs between the end of this scope and the first check, so the button must set
        // itself up as the scope closes. Both sprites therefore have to be assigned inside it.
        Engine::BuildScope build;
        GameObject* go = GameObject::Create("Mute", Find("Controls")->transform());
        go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {100, 100});
        go->AddComponent<Image>();
        mute = go->AddComponent<MuteAudioUI>();
        mute->on = on;
        mute->off = off;
    }
    // The music starts unmuted, so a press would turn it off and the off sprite shows; once muted,
    // the on sprite does.
    EXPECT_EQ(mute->muteImage->sprite(), off);
    mute->Press();
    EXPECT_TRUE(GamePrefs::MusicMute());
    EXPECT_EQ(mute->muteImage->sprite(), on);
}

} // namespace
} // namespace zorbel::menustest
