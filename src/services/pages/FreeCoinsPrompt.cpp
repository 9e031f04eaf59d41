/*
 * Registers a builder for the prompt's scene and lays the prompt out in code when the scene is
 * built. Build puts an overlay canvas down first, then a panel on it, then the coin, the texts and
 * two pills on the panel. It keeps no state and wires no callbacks: each pill carries its own
 * button component, whose Press does the work.
 */
#include "services/pages/FreeCoinsPrompt.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/RewardMoeny.h"
#include "services/pages/FreeCoinsCancelButton.h"
#include "services/pages/FreeCoinsShowRewardButton.h"
#include "services/pages/ServicePageKit.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"

namespace zorbel {

namespace {

// The members stand in the same order as the entries of TEXTS, so add or move both together.
enum class PromptText { Title, Offer, Coins, Watch, NoThanks };
constexpr PageText TEXTS[] = {
    {"free_coins_title", "FREE COINS"},
    {"free_coins_offer", "Watch a short card from our sponsor and the coins are yours."},
    {"free_coins_amount", "+{0}"},
    {"free_coins_watch", "WATCH"},
    {"free_coins_no_thanks", "NO THANKS"},
};

// Builds a pill much like ServicePageKit::Button, but adds the button class B, which brings its
// own Press, instead of a PageButton with a callback.
template <typename B>
B* PillOf(Transform* parent, const std::string& label, const std::string& hue, Vector2 position) {
    Image* image = UiFactory::CreateImage(label + " Button", parent, "button_pill_" + hue, {0.5f, 0.0f},
                                          position, {360, 100});
    image->rectTransform()->SetPivot({0.5f, 0.5f});
    // Set again after the pivot moved to the middle, so that `position` is the pill's centre.
    image->rectTransform()->SetAnchoredPosition(position);
    ServicePageKit::Label(image->transform(), label, 42, {0.5f, 0.5f}, {0, 3}, {360, 100},
                          TextAnchor::MiddleCenter, Color::white, 3.0f);
    return image->gameObject()->AddComponent<B>();
}

} // namespace

void FreeCoinsPrompt::Register() {
    SceneManager::Register(RewardMoeny::PROMPT_SCENE, &FreeCoinsPrompt::Build);
}

void FreeCoinsPrompt::Build(Scene&) {
    GameObject* canvas = ServicePageKit::Overlay("Free Coins", ServicePageKit::PAGE_ORDER);
    Transform* panel = ServicePageKit::Panel(canvas->transform(), Say(TEXTS, PromptText::Title), {980, 640});
    Image* coin = UiFactory::CreateImage("Coin", panel, "icon_coin", {0.5f, 1.0f}, {-120, -120}, {160, 160});
    coin->rectTransform()->SetPivot({0.5f, 1.0f});
    coin->SetRaycastTarget(false);
    std::string amount = Say(TEXTS, PromptText::Coins);
    // The amount follows REWARD_COINS: 2000 coins read "+2.000". The 3 is the length of "{0}",
    // which the text must contain in every language.
    amount.replace(amount.find("{0}"), 3, ServicePageKit::Count(RewardMoeny::REWARD_COINS));
    ServicePageKit::Label(panel, amount, 90, {0.5f, 1.0f}, {90, -145}, {320, 110}, TextAnchor::MiddleLeft,
                          ServicePageKit::GOLD, 5.0f);
    Text* offer = ServicePageKit::Label(panel, Say(TEXTS, PromptText::Offer), 36, {0.5f, 1.0f}, {0, -340},
                                        {820, 110}, TextAnchor::MiddleCenter, ServicePageKit::SOFT, 2.0f);
    offer->SetWrap(true);
    PillOf<FreeCoinsShowRewardButton>(panel, Say(TEXTS, PromptText::Watch), "green", {-200, 96});
    PillOf<FreeCoinsCancelButton>(panel, Say(TEXTS, PromptText::NoThanks), "red", {200, 96});
}

} // namespace zorbel
