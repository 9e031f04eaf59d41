/*
 * Builds the whole home page in code and wires it to HomeUI. Build makes the canvas and HomeUI
 * first, because the carousel, the mute sprites and the button handlers all need that pointer,
 * then fills one control group from top to bottom. Presses go from a button's onPress to a HomeUI
 * method, while the service buttons also get a ServiceAvailability that is given conditions to
 * judge them by. The words come from a single table, which the labels are filled from and which is
 * passed on at the end.
 */
#include "menus/home/HomeScene.h"
#include "menus/PageLabels.h"

#include "audio/HomeAudioManager.h"
#include "audio/UI/MuteButton.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "menus/ServiceAvailability.h"
#include "menus/buttons/ConfigurationButton.h"
#include "menus/home/HomeGameModeSelector.h"
#include "menus/home/HomeLoginImage.h"
#include "menus/home/HomeUI.h"
#include "menus/home/MuteIcon.h"
#include "platform/services/LinkOpener.h"
#include "progress/GamePrefs.h"
#include "services/AdsController.h"
#include "services/GoogleLogin.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"
#include "services/pages/HomeVideoRewardButton.h"
#include "ui/ActionButton.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"
#include "ui/StringUtility.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {

using namespace PageKit;

// The enumerators stand in the same order as the rows of TEXTS, so a new text goes in at the same
// place in both.
enum class Says {
    Play,
    Garage,
    ModeNormal,
    ModeNormalDetail,
    ModeRoute66,
    ModeRoute40,
    ComingSoon,
    SignIn,
    SignOut,
    Achievements,
    Leaderboards,
    Saves,
    Rate,
    FreeCoins,
    Unavailable,
    SignInFirst,
    NoCard,
    Settings,
    Music,
    Quit,
};
constexpr PageText TEXTS[] = {
    {"home_play", "PLAY"},
    {"home_garage", "GARAGE"},
    {"home_mode_normal", "ROAD RACE"},
    {"home_mode_normal_detail", "Five worlds, one clock"},
    {"home_mode_route66", "ROUTE 66"},
    {"home_mode_route40", "ROUTE 40"},
    {"home_coming_soon", "COMING SOON"},
    {"home_sign_in", "SIGN IN"},
    {"home_sign_out", "PROFILE"},
    {"home_achievements", "TROPHIES"},
    {"home_leaderboards", "BOARDS"},
    {"home_saves", "SAVES"},
    {"home_rate", "RATE"},
    {"home_free_coins", "FREE COINS"},
    {"home_unavailable", "UNAVAILABLE"},
    {"home_sign_in_first", "SIGN IN FIRST"},
    {"home_no_card", "NOT READY"},
    {"home_settings", "SETTINGS"},
    {"home_music", "MUSIC"},
    {"home_quit", "QUIT"},
};

const char* T(Says id) {
    return Say(TEXTS, id);
}

// Anything but Connect counts as signed out. The sign-in caption and the buttons that need an
// account share this test.
bool SignedIn() {
    return GoogleLogin::Status() == GoogleLogin::State::Connect;
}

// A round button with its caption under it; the caption is what a service's availability rewrites.
template <typename B>
B* Round(Transform* parent, const std::string& name, const std::string& icon, const std::string& hue,
         Vector2 anchor, Vector2 at, const std::string& caption, Text** captionOut = nullptr,
         float size = 120) {
    B* button = RoundButton<B>(parent, name, icon, hue, anchor, at, size);
    // The caption sits half the button's size plus 26 below the button's position: 86 for the
    // default size of 120, 81 for the buttons of 110.
    Text* text = Label(parent, name + " Caption", caption, 26, anchor, at + Vector2(0, -size * 0.5f - 26),
                       {230, 40}, TextAnchor::MiddleCenter, SOFT);
    text->rectTransform()->SetPivot(CENTER);
    // Handed back only on request: the top row passes null because its captions stay as they are,
    // while the bottom row needs the text for Availability.
    if (captionOut) *captionOut = text;
    return button;
}

// Ties a service button to the conditions it depends on: `present` says whether the service exists
// here at all, `ready` whether it can be used at this moment, and each has its own caption for
// when it fails. The absent caption is the same for all services, so it is set here. The state is
// returned so that a caller can add more, as the sign-in button does with liveLabel.
ServiceAvailability* Availability(Selectable* button, Text* caption, std::function<bool()> present,
                                  std::function<bool()> ready, const std::string& label,
                                  const std::string& waitLabel) {
    auto* state = button->gameObject()->AddComponent<ServiceAvailability>();
    state->button = button;
    state->caption = caption;
    state->present = std::move(present);
    state->ready = std::move(ready);
    state->label = label;
    state->absentLabel = T(Says::Unavailable);
    state->waitLabel = waitLabel;
    return state;
}

// Lays out the window the cards slide through, the three anchors the selector measures from, one
// card for each mode and the two arrows. The anchors and cards are children of the masked box; the
// arrows are children of the root, since at 520 either side they lie outside the box, which ends
// at 410, and the mask would cut them off.
void Carousel(Transform* root, HomeUI* home) {
    GameObject* box = UiFactory::CreateElement("Game Modes", root, CENTER, {0, 150}, {820, 230});
    UiFactory::Rect(box)->SetPivot(CENTER);
    UiFactory::Rect(box)->SetAnchoredPosition({0, 150});
    // Clips the cards to the box, so a card waiting at a side anchor is out of sight.
    box->AddComponent<RectMask>();
    auto* selector = box->AddComponent<HomeGameModeSelector>();
    home->m_gameModeSelector = selector;
    // The side anchors are one box width from the centre. A card 700 wide centred at 820 begins at
    // 470, past the box's edge at 410, so it enters and leaves completely hidden.
    for (auto [name, x] :
         {std::pair{"Left", -820.0f}, std::pair{"Center", 0.0f}, std::pair{"Right", 820.0f}}) {
        GameObject* anchor = UiFactory::CreateElement(std::string(name) + " Anchor", box->transform(), CENTER,
                                                      {x, 0}, {10, 10});
        // The anchors get the same centre pivot as the cards, because the selector copies anchored
        // positions from the one to the other and they must mean the same place.
        UiFactory::Rect(anchor)->SetPivot(CENTER);
        UiFactory::Rect(anchor)->SetAnchoredPosition({x, 0});
        (x < 0 ? selector->left : x > 0 ? selector->right : selector->center) = UiFactory::Rect(anchor);
    }
    // The order here is the order of the carousel, and the first row is the one shown when the
    // page opens, since the selector starts at index 0. The two modes marked as coming soon can be
    // browsed, but HomeUI::OnPlay does not start them.
    const struct {
        GameMode mode;
        Says title;
        Says detail;
        const char* hue;
    } modes[] = {{GameMode::Normal, Says::ModeNormal, Says::ModeNormalDetail, "green"},
                 {GameMode::Route66, Says::ModeRoute66, Says::ComingSoon, "orange"},
                 {GameMode::Route40, Says::ModeRoute40, Says::ComingSoon, "blue"}};
    for (const auto& m : modes) {
        Image* card = UiFactory::CreateImage(std::string("Mode ") + T(m.title), box->transform(), "panel",
                                             CENTER, {0, 0}, {700, 210});
        card->rectTransform()->SetPivot(CENTER);
        // The cards are only pictures, so they must not catch presses.
        card->SetRaycastTarget(false);
        Label(card->transform(), "Title", T(m.title), 80, TOP, {0, -20}, {660, 100}, TextAnchor::MiddleCenter,
              m.mode == GameMode::Normal ? GOLD : Color::white);
        Label(card->transform(), "Detail", T(m.detail), 38, BOTTOM, {0, 30}, {660, 60},
              TextAnchor::MiddleCenter, SOFT);
        selector->gameModes.push_back({card->rectTransform(), m.mode});
    }
    auto* left = RoundButton<ActionButton>(root, "GameModeLeftButton", "icon_arrow_left", "blue", CENTER,
                                           {-520, 150}, 110);
    // The handlers hold a plain pointer to the selector, which relies on the arrows and the box,
    // both under the same root, going away together.
    left->onPress = [selector] { selector->OnLeft(); };
    auto* right = RoundButton<ActionButton>(root, "GameModeRightButton", "icon_arrow_right", "blue", CENTER,
                                            {520, 150}, 110);
    right->onPress = [selector] { selector->OnRight(); };
}

// The amounts are read once, while the page is being built, and no pointer to the labels is kept.
void TopBar(Transform* root) {
    UiFactory::CreateImage("Coins Icon", root, "icon_coin", TOP_LEFT, {40, -30}, {80, 80})
        ->SetRaycastTarget(false);
    Label(root, "Coins", StringUtility::Grouped(GamePrefs::Money()), 52, TOP_LEFT, {136, -36}, {340, 70},
          TextAnchor::MiddleLeft, GOLD);
    UiFactory::CreateImage("Skulls Icon", root, "icon_skull", TOP_LEFT, {40, -124}, {80, 80})
        ->SetRaycastTarget(false);
    Label(root, "Skulls", std::to_string(GamePrefs::Skulls()), 52, TOP_LEFT, {136, -130}, {340, 70},
          TextAnchor::MiddleLeft, Color::white);
}

} // namespace

void HomeScene::Build(Scene& scene) {
    GameObject* canvas = PageCanvas("Home Canvas", 0);
    Backdrop(canvas->transform(), 1.0f)->SetColor(Color(0.05f, 0.08f, 0.26f, 1.0f));
    // Created before any control, since the handlers below capture this pointer.
    auto* home = canvas->AddComponent<HomeUI>();
    home->homeAudio = canvas->AddComponent<HomeAudioManager>();
    Transform* safe = Safe(canvas);
    // All the controls go under this one object, so HomeUI can make the whole page inert through a
    // single canvas group while the cloud picker is open. The backdrop stays outside it.
    GameObject* controls = UiFactory::CreateStretched("Controls", safe);
    home->controlGroups.emplace_back(controls->AddComponent<CanvasGroup>());
    Transform* root = controls->transform();

    TopBar(root);
    Label(root, "Logo", "ZORBEL", 170, TOP, {0, -40}, {1200, 210}, TextAnchor::MiddleCenter, GOLD);
    Carousel(root, home);

    auto* play = First(PillButton<ActionButton>(root, "HomePlayButton", T(Says::Play), "green", CENTER,
                                                {0, -75}, {600, 160}));
    play->onPress = [home] { home->OnPlay(); };
    auto* garage =
        PillButton<ActionButton>(root, "HomeGarageButton", T(Says::Garage), "orange", CENTER, {0, -250});
    garage->onPress = [home] { home->OnStore(); };

    // Top right: settings, the music, quitting.
    Round<ConfigurationButton>(root, "ConfigurationButton", "icon_gear", "blue", TOP_RIGHT, {-440, -90},
                               T(Says::Settings), nullptr, 110);
    const UiAtlas& atlas = UiAtlas::Get();
    // The music button's ball turns red while the music is muted, and its note is struck through.
    auto* mute = Round<UI::MuteButton>(root, "MuteButton", "icon_music", "blue", TOP_RIGHT, {-270, -90},
                                       T(Says::Music), nullptr, 110);
    mute->on = atlas.sprite("button_round_blue");
    mute->off = atlas.sprite("button_round_red");
    // HomeUI::ShowMute paints the same ball as the button, so both are given the same pair of
    // sprites and agree whichever of them sets it.
    home->muteAudioImage = mute->GetComponent<Image>();
    home->muteAudioOn = mute->on;
    home->muteAudioOff = mute->off;
    // The note is found by its child's name; without such a child only the ball shows the mute.
    if (Transform* icon = mute->transform()->Find("Icon")) {
        auto* note = icon->gameObject()->AddComponent<MuteIcon>();
        note->on = atlas.sprite("icon_music");
        note->off = atlas.sprite("icon_music_off");
    }
    auto* quit = Round<ActionButton>(root, "HomeQuitButton", "icon_power", "red", TOP_RIGHT, {-100, -90},
                                     T(Says::Quit), nullptr, 110);
    // Goes through HomeUI::OnClose, the same route as the back key, so quitting is asked about
    // first either way.
    quit->onPress = [home] { home->OnClose(); };

    // Bottom row: the online services, each honest about what it can do now.
    const float y = 130, step = 250, x0 = -step * 2.5f;
    // One variable serves the whole row. Round overwrites it for each button, so each Availability
    // call has to come before the next Round.
    Text* caption = nullptr;
    auto* login = Round<ActionButton>(root, "HomeLoginButton", "icon_person", "green", BOTTOM, {x0, y},
                                      T(Says::SignIn), &caption);
    login->onPress = [home] { home->OnGooglePlayLogin(); };
    auto* loginImage = login->gameObject()->AddComponent<HomeLoginImage>();
    loginImage->image = login->GetComponent<Image>();
    loginImage->on = atlas.sprite("button_round_green");
    loginImage->off = atlas.sprite("button_round_orange");
    // Signing in needs only the service to be present. The button is useful both signed in and
    // signed out, so it has no `ready` condition, and liveLabel picks the caption from the current
    // status instead.
    Availability(login, caption, &GoogleLogin::IsAvailable, {}, T(Says::SignIn), "")->liveLabel = [] {
        return std::string(SignedIn() ? T(Says::SignOut) : T(Says::SignIn));
    };

    auto* trophies = Round<ActionButton>(root, "HomeAchievementsButton", "icon_trophy", "orange", BOTTOM,
                                         {x0 + step, y}, T(Says::Achievements), &caption);
    trophies->onPress = [home] { home->OnAchievements(); };
    // Trophies and boards share one rule: the login service must exist, and the player must be
    // signed in, or the caption asks for that first.
    Availability(trophies, caption, &GoogleLogin::IsAvailable, &SignedIn, T(Says::Achievements),
                 T(Says::SignInFirst));
    auto* boards = Round<ActionButton>(root, "HomeLeaderboardButton", "icon_podium", "blue", BOTTOM,
                                       {x0 + 2 * step, y}, T(Says::Leaderboards), &caption);
    boards->onPress = [home] { home->OnLeaderboard(); };
    Availability(boards, caption, &GoogleLogin::IsAvailable, &SignedIn, T(Says::Leaderboards),
                 T(Says::SignInFirst));
    auto* saves = Round<ActionButton>(root, "HomeCloudButton", "icon_cloud", "blue", BOTTOM,
                                      {x0 + 3 * step, y}, T(Says::Saves), &caption);
    saves->onPress = [home] { home->OnGoogleCloud(); };
    // Saves need a cloud service besides the login. They also stop being ready while the picker is
    // open, which matches the check in HomeUI::OnGoogleCloud.
    Availability(
        saves, caption,
        [] { return GoogleLogin::IsAvailable() && OnlineServices::Current().cloud != nullptr; },
        [home] { return SignedIn() && !home->waitingForCloud(); }, T(Says::Saves), T(Says::SignInFirst));
    auto* rate = Round<ActionButton>(root, "HomeRateButton", "icon_star", "orange", BOTTOM,
                                     {x0 + 4 * step, y}, T(Says::Rate), &caption);
    rate->onPress = [home] { home->OnRate(); };
    // Rating opens a link, so it depends on the link opener alone and not on an account.
    Availability(
        rate, caption, [] { return OnlineServices::Current().links != nullptr; }, {}, T(Says::Rate), "");

    auto* coins = Round<HomeVideoRewardButton>(root, "HomeVideoRewardButton", "icon_coin", "green", BOTTOM,
                                               {x0 + 5 * step, y}, T(Says::FreeCoins), &caption);
    // This button has a canvas group of its own, separate from the page's, and a time label that
    // starts out empty.
    coins->parent = coins->gameObject()->AddComponent<CanvasGroup>();
    coins->timeText = Label(coins->transform(), "Time", "", 26, BOTTOM, {0, 20}, {200, 36},
                            TextAnchor::MiddleCenter, Color::white);
    // An ads service makes the button present, but it is ready only while a reward video is
    // available; until then the caption reads NOT READY.
    Availability(
        coins, caption, [] { return OnlineServices::Current().ads != nullptr; },
        &AdsController::RewardVideoAvailable, T(Says::FreeCoins), T(Says::NoCard));
    // Comes last, when all the labels exist, and takes the same table they were filled from.
    PageLabels::Follow(scene, TEXTS);
}

} // namespace zorbel
