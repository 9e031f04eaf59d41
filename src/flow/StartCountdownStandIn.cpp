/*
 * Builds the countdown page and runs it by the game status: Awake sets CountDown, Update counts in
 * unscaled time and then sets Playing, and the next Update sees the change and asks for the page
 * to be unloaded.
 */
#include "flow/StartCountdownStandIn.h"

#include <cmath>
#include <string>

#include "core/Game.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"

namespace zorbel {

namespace {
enum class CountdownText { Go };
constexpr PageText TEXTS[] = {{"countdown_go", "GO!"}};
} // namespace

void StartCountdownStandIn::Build(Scene&) {
    GameObject* canvas = PageKit::PageCanvas("Count Down Canvas", 20);
    auto* countdown = canvas->AddComponent<StartCountdownStandIn>();
    countdown->label = PageKit::Label(PageKit::Safe(canvas), "Count", "3", 260, PageKit::CENTER, {0, 80},
                                      {800, 320}, TextAnchor::MiddleCenter, PageKit::GOLD);
}

void StartCountdownStandIn::Awake() {
    Game::SetStatus(GameStatus::CountDown);
}

void StartCountdownStandIn::Update() {
    if (Game::Status() != GameStatus::CountDown) {
        // Asked once, though Update may run again before the page is gone.
        if (!m_asked) LevelManager::UnloadCountDawnStartGame();
        m_asked = true;
        return;
    }
    m_elapsed += Time::unscaledDeltaTime();
    // Rounded up: at 0.4 s of 3 it shows 3, at 2.2 s it shows 1, and with none left the go text.
    const int left = static_cast<int>(std::ceil(duration - m_elapsed));
    if (label) label->SetText(left > 0 ? std::to_string(left) : std::string(Say(TEXTS, CountdownText::Go)));
    if (m_elapsed >= duration) Game::SetStatus(GameStatus::Playing);
}

} // namespace zorbel
