#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>

#include "services/ServicesFixture.h"

#include "controls/ControlScenes.h"
#include "core/LevelFlow.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/FlowPages.h"
#include "flow/FlowScenes.h"
#include "hud/HudScenes.h"
#include "scoring/results/ResultsScene.h"
#include "ui/lang/LanguageManager.h"

// Every page the game shows, in every language and at a narrow and a wide screen: no one-line label's text
// is wider than the box the page gave it (a longer translation shrinks to fit, or the page is fixed).
namespace zorbel::servicestest {
namespace {

using Param = std::tuple<const char*, std::pair<int, int>>; // language, screen size

class PageTextFitTest : public ServicesTest, public ::testing::WithParamInterface<Param> {};

TEST_P(PageTextFitTest, NoLabelIsWiderThanItsBox) {
    const auto [name, size] = GetParam();
    const auto [width, height] = size;
    Screen::SetResolution(width, height);
    LanguageManager::Create(ZORBEL_CONTENT_DIR);
    StartServices(true);
    LanguageManager::instace->SetLanguage(LanguageManager::FromName(name));
    GamePrefs::ForceSave(); // a cloud save, for the saves page to list with its longest line
    LevelFlow::StandIn().level.levelName = "Desert01";
    HudScenes::Register(&FlowPages::DressRaceHud);
    ControlScenes::Register();
    FlowPages::Register();
    ResultsScene::Register(ZORBEL_CONTENT_DIR);

    const char* pages[] = {
        FlowScenes::LOADING_POWERS,
        FlowScenes::LOADING_SMALL,
        FlowScenes::PAUSE,
        FlowScenes::GAME_OVER_TIME,
        FlowScenes::GAME_OVER_HEALTH,
        FlowScenes::PROMPT_RESURRECT,
        FlowScenes::PROMPT_QUIT,
        FlowScenes::ERROR_PAGE,
        FlowScenes::HOME,
        FlowScenes::LEVEL_MENU,
        FlowScenes::GARAGE,
        FlowScenes::CONTROL_HUD,
        FlowScenes::STATS,
        "Control-Arrows",
        "Control-Tilt-Auto",
        "Services-Achievements",
        "Services-Leaderboards",
        "Services-Saves",
        "Sponsor-Card",
        "Prompt-FreeCoins",
    };
    for (const char* page : pages) {
        ASSERT_TRUE(SceneManager::IsRegistered(page)) << page;
        SceneManager::LoadScene(page);
        Frames(3);
        if (std::string_view(page) == "Services-Saves") {
            // The slots are read in the background: wait for the row of the save in use.
            const std::string inUse = *LanguageManager::Lookup("saves_in_use");
            const auto listed = [&] {
                for (const Text* text : GameObject::FindObjectsOfType<Text>())
                    if (text->text().find(inUse) != std::string::npos) return true;
                return false;
            };
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!listed() && std::chrono::steady_clock::now() < giveUp) {
                Frame();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_TRUE(listed()) << "the saves page never listed the save";
        }
        for (const Text* text : GameObject::FindObjectsOfType<Text>()) {
            if (text->text().empty() || text->wrap() || !text->isActiveAndEnabled()) continue;
            const float room = text->rectTransform()->rect().width;
            EXPECT_LE(text->preferredWidth(), room + 1.0f)
                << page << ": \"" << text->text() << "\" (" << text->gameObject()->name() << ") in " << name
                << " at " << width << "x" << height;
        }
    }
}

std::string NameOf(const ::testing::TestParamInfo<Param>& info) {
    const std::pair<int, int> size = std::get<1>(info.param);
    return std::string(std::get<0>(info.param)) + "_" + std::to_string(size.first) + "x" +
           std::to_string(size.second);
}

INSTANTIATE_TEST_SUITE_P(Languages, PageTextFitTest,
                         ::testing::Combine(::testing::Values("en", "es", "fr", "pt"),
                                            ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080})),
                         NameOf);

} // namespace
} // namespace zorbel::servicestest
