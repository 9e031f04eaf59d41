/*
 * Runs the rating prompt: it takes over the game status while it is up, records the player's
 * answer in the menu preferences and hands the old status back on the way out. Rating and writing
 * set one key, refusing sets the other, and either one makes IsShow false from then on. The close
 * callback is kept in the engine context, not in the prompt, so it can be set before a prompt
 * exists.
 */
#include "menus/prompts/RateUI.h"

#include "core/Game.h"
#include "engine/EngineContext.h"
#include "engine/input/Input.h"
#include "flow/LevelManager.h"
#include "menus/MenuLinks.h"
#include "menus/MenuPrefs.h"
#include "services/EmailService.h"
#include "ui/PageText.h"

namespace zorbel {

namespace {
struct RateState {
    std::function<void()> onClose;
};
enum class Says { Thanks };
constexpr PageText TEXTS[] = {{"rate_thanks", "THANK YOU!"}};
} // namespace

std::function<void()>& RateUI::onClose() {
    return EngineContext::Current().Get<RateState>().onClose;
}

bool RateUI::IsShow() {
    return MenuPrefs::GetInt(KEY_RATE_BLOCK, 0) == 0 && MenuPrefs::GetInt(KEY_RATE_CONFIRM, 0) == 0;
}

void RateUI::Awake() {
    m_status = Game::Status();
    Game::SetStatus(GameStatus::Rate);
    if (m_status == GameStatus::Home)
        if (GameObject* again = showAgainElements.Get()) again->SetActive(false);
    if (Text* t = thanks.Get()) t->SetText("");
}

void RateUI::OnDestroy() {
    // Later has already restored the status by now, so this acts when the prompt goes some other
    // way. A status set by other code since then is left alone.
    if (Game::Status() == GameStatus::Rate) Game::SetStatus(m_status);
}

void RateUI::Update() {
    if (!m_closing && Game::Status() == GameStatus::Rate && Input::GetBackKeyDown()) Close();
}

void RateUI::Closed() {
    if (onClose()) onClose()();
}

void RateUI::Rate() {
    MenuPrefs::Click(gameObject());
    MenuLinks::OpenStorePage();
    MenuPrefs::SetInt(KEY_RATE_CONFIRM, 1);
    if (Text* t = thanks.Get()) t->SetText(Say(TEXTS, Says::Thanks));
    Closed();
}

void RateUI::Feedback() {
    MenuPrefs::Click(gameObject());
    EmailService::OpenFeedback();
    MenuPrefs::SetInt(KEY_RATE_CONFIRM, 1);
    if (Text* t = thanks.Get()) t->SetText(Say(TEXTS, Says::Thanks));
    Closed();
}

void RateUI::Never() {
    MenuPrefs::Click(gameObject());
    MenuPrefs::SetInt(KEY_RATE_BLOCK, 1);
    Closed();
}

void RateUI::Later() {
    if (m_closing) return;
    m_closing = true;
    MenuPrefs::Click(gameObject());
    Game::SetStatus(m_status);
    LevelManager::UnloadRate();
    Closed();
}

} // namespace zorbel
