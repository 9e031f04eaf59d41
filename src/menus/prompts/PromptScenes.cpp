/*
 * Builds two prompt pages from the shared page kit, keeping no state between calls. Both follow
 * one path: a canvas with a backdrop, the page's component on that canvas, a panel with texts and
 * buttons, and last the hand-over of the texts to PageLabels. The page component is created before
 * the buttons because their press handlers capture it. Buttons that depend on a link or a service
 * also pass through Honest, which ties them to an availability check.
 */
#include "menus/prompts/PromptScenes.h"
#include "menus/PageLabels.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/MenuLinks.h"
#include "menus/ServiceAvailability.h"
#include "menus/prompts/PrompNotCoins.h"
#include "menus/prompts/RateUI.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"
#include "services/pages/HomeVideoRewardButton.h"
#include "ui/ActionButton.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"

namespace zorbel {

namespace {

using namespace PageKit;

// Both prompts share this list and TEXTS, whose rows stand in the same order; insert a new entry
// at the same place in each.
enum class Says {
    RateTitle,
    RateQuestion,
    Rate,
    Feedback,
    Never,
    Later,
    CoinsTitle,
    CoinsText,
    FreeCoins,
    Cancel,
    Unavailable
};
constexpr PageText TEXTS[] = {
    {"rate_title", "ENJOYING ZORBEL?"},
    {"rate_question", "A few stars or a line from you keep the roads open."},
    {"rate_rate", "RATE IT"},
    {"rate_feedback", "WRITE TO US"},
    {"rate_never", "DON'T ASK AGAIN"},
    {"rate_later", "LATER"},
    {"prompt_coins_title", "NOT ENOUGH COINS"},
    {"prompt_coins_text", "Win races for coins, or watch a sponsor's card for free ones."},
    {"prompt_free_coins", "FREE COINS"},
    {"prompt_cancel", "CANCEL"},
    {"prompt_unavailable", "UNAVAILABLE"},
};
const char* T(Says id) {
    return Say(TEXTS, id);
}

// Ties a button to a check of whether its service is there. The check is passed on as a function,
// not as a result, so it can be asked again after the page is built. The label is given a second
// time so the normal caption can be told from the "unavailable" one.
void Honest(Selectable* button, std::function<bool()> present, const std::string& label) {
    auto* state = button->gameObject()->AddComponent<ServiceAvailability>();
    state->button = button;
    // The caption is whichever Text the search finds below the button. The free coins button
    // already has its time line as well when it gets here, so the order of its children matters.
    state->caption = button->GetComponentInChildren<Text>();
    state->present = std::move(present);
    state->label = label;
    state->absentLabel = T(Says::Unavailable);
}

} // namespace

void PromptScenes::BuildRate(Scene& scene) {
    GameObject* canvas = PageCanvas("Rate Canvas", 40);
    Backdrop(canvas->transform(), 0.7f);
    auto* page = canvas->AddComponent<RateUI>();
    Transform* panel = Panel(Safe(canvas), T(Says::RateTitle), {0, 0}, {1160, 760});
    Label(panel, "Question", T(Says::RateQuestion), 40, TOP, {0, -140}, {1060, 110}, TextAnchor::MiddleCenter,
          SOFT)
        ->SetWrap(true);
    page->thanks = Label(panel, "Thanks", "", 44, TOP, {0, -235}, {1000, 60}, TextAnchor::MiddleCenter, GOLD);
    // This button and the next are 460 wide with their positions 520 apart, which leaves a gap of
    // 60 between them.
    auto* rate = First(PillButton<ActionButton>(panel, "RateStoreButton", T(Says::Rate), "green", TOP,
                                                {-260, -350}, {460, 120}));
    // The handler holds a bare pointer to the page, so the page component must live as long as the
    // button can be pressed.
    rate->onPress = [page] { page->Rate(); };
    Honest(
        rate, [] { return MenuLinks::CanOpenLinks() && !OnlineServices::Catalogue().links().store.empty(); },
        T(Says::Rate));
    auto* mail = PillButton<ActionButton>(panel, "RateFeedbackButton", T(Says::Feedback), "blue", TOP,
                                          {260, -350}, {460, 120});
    mail->onPress = [page] { page->Feedback(); };
    Honest(
        mail,
        [] { return MenuLinks::CanOpenLinks() && !OnlineServices::Catalogue().links().feedback.empty(); },
        T(Says::Feedback));
    // The "don't ask again" button gets a container of its own, handed to the page below, so it
    // can be shown or hidden without touching "later", which hangs directly on the panel.
    GameObject* again = UiFactory::CreateStretched("Show Again", panel);
    PillButton<ActionButton>(again->transform(), "RateNeverButton", T(Says::Never), "red", BOTTOM,
                             {-260, 110}, {460, 110})
        ->onPress = [page] { page->Never(); };
    page->showAgainElements = again;
    PillButton<ActionButton>(panel, "RateLaterButton", T(Says::Later), "orange", BOTTOM, {260, 110},
                             {460, 110})
        ->onPress = [page] { page->Later(); };
    PageLabels::Follow(scene, TEXTS);
}

void PromptScenes::BuildNotCoins(Scene& scene) {
    GameObject* canvas = PageCanvas("Not Coins Canvas", 40);
    Backdrop(canvas->transform(), 0.7f);
    auto* page = canvas->AddComponent<PrompNotCoins>();
    Transform* panel = Panel(Safe(canvas), T(Says::CoinsTitle), {0, 0}, {1100, 620});
    Label(panel, "Text", T(Says::CoinsText), 40, TOP, {0, -150}, {1000, 120}, TextAnchor::MiddleCenter, SOFT)
        ->SetWrap(true);
    // Unlike the other buttons here, this one gets no press handler: its behaviour comes from its
    // own type, and the page isn't involved.
    auto* coins = PillButton<HomeVideoRewardButton>(panel, "HomeVideoRewardButton", T(Says::FreeCoins),
                                                    "green", BOTTOM, {260, 110}, {440, 120});
    // The group sits on the button's own object, so it covers the caption and the time line
    // together.
    coins->parent = coins->gameObject()->AddComponent<CanvasGroup>();
    coins->timeText = Label(coins->transform(), "Time", "", 28, BOTTOM, {0, -28}, {300, 40},
                            TextAnchor::MiddleCenter, Color::white);
    Honest(
        coins, [] { return OnlineServices::Current().ads != nullptr; }, T(Says::FreeCoins));
    First(PillButton<ActionButton>(panel, "PrompNotCoinsCancelButton", T(Says::Cancel), "red", BOTTOM,
                                   {-260, 110}, {440, 120}))
        ->onPress = [page] { page->Cancel(); };
    PageLabels::Follow(scene, TEXTS);
}

} // namespace zorbel
