/*
 * Puts the sponsor card on screen, counts it down and reports to the sponsor-card backend whether
 * it was watched. Register must have run first, since Present refuses an unregistered scene.
 * Present leaves the placement in the engine context and loads the overlay; Build reads it back
 * and wires up the component. From then on Update advances m_time and Refresh derives both
 * changing texts from it. The timer, the button and OnDestroy all end in Finish, which lets only
 * the first of them through.
 */
#include "services/pages/SponsorCard.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "platform/services/SponsorCardAds.h"
#include "services/OnlineServices.h"
#include "services/pages/PageButton.h"
#include "services/pages/ServicePageKit.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"
#include "ui/art/ArtCanvas.h"

namespace zorbel {

namespace {

enum class CardText { Sponsor, Name, Tagline, RewardIn, RewardReady, EndsIn, Close, Skip };
// One row per CardText value, in the same order; a new text goes into the same place in both.
constexpr PageText TEXTS[] = {
    {"card_sponsor", "A WORD FROM OUR SPONSOR"},
    {"card_name", "ZORBEL"},
    {"card_tagline", "THREE LANES. ONE CLOCK. NO BRAKES."},
    {"card_reward_in", "REWARD IN"},
    {"card_reward_ready", "REWARD EARNED!"},
    {"card_ends_in", "BACK TO THE GAME IN"},
    {"card_close", "CLOSE"},
    {"card_skip", "SKIP"},
};

// Carries the placement from Present to Build, which the scene manager calls with nothing but the
// scene.
struct CardRequest {
    AdsService::Placement placement = AdsService::Placement::Rewarded;
};

// The game's emblem, painted once per engine: a wheel with speed lines on a sunset disc.
struct Logo {
    std::shared_ptr<Sprite> sprite;
};

// Paints on the first call and returns the sprite kept in the engine context after that. Later
// fills cover earlier ones, so the order is glow, disc, lines, rim, spokes, hub.
std::shared_ptr<Sprite> LogoSprite() {
    Logo& logo = EngineContext::Current().Get<Logo>();
    if (logo.sprite) return logo.sprite;
    constexpr int SIZE = 256;
    ArtCanvas art(SIZE, SIZE);
    const Vector2 c(128, 128);
    art.Glow(
        0, 0, SIZE, SIZE, [&](Vector2 p) { return ArtCanvas::Circle(p, c, 100); },
        Color(1.0f, 0.5f, 0.1f, 0.7f), 24);
    art.Fill(
        0, 0, SIZE, SIZE, [&](Vector2 p) { return ArtCanvas::Circle(p, c, 104); },
        ArtCanvas::Vertical(Color(0.95f, 0.25f, 0.35f), Color(1.0f, 0.78f, 0.2f), 24, 232));
    for (int i = 0; i < 3; ++i) {
        const float y = 150.0f - 26.0f * float(i);
        art.Fill(
            0, 0, SIZE, SIZE,
            [&](Vector2 p) {
                return ArtCanvas::Segment(p, {34.0f + 10.0f * float(i), y}, {108, y}, 7);
            },
            ArtCanvas::Solid(Color(1, 1, 1, 0.9f)));
    }
    const Vector2 wheel(158, 112);
    art.Fill(
        0, 0, SIZE, SIZE,
        [&](Vector2 p) {
            return ArtCanvas::Subtract(ArtCanvas::Circle(p, wheel, 58), ArtCanvas::Circle(p, wheel, 40));
        },
        ArtCanvas::Solid(Color(0.1f, 0.08f, 0.22f)));
    for (int i = 0; i < 6; ++i) {
        const float a = 3.14159265f * float(i) / 3.0f;
        // Six spokes, 60 degrees apart. Their length of 42 reaches just past the rim's inner
        // radius of 40, so no gap shows between them.
        const Vector2 tip = wheel + Vector2(std::cos(a), std::sin(a)) * 42.0f;
        art.Fill(
            0, 0, SIZE, SIZE, [&](Vector2 p) { return ArtCanvas::Segment(p, wheel, tip, 5); },
            ArtCanvas::Solid(Color(0.1f, 0.08f, 0.22f)));
    }
    art.Fill(
        0, 0, SIZE, SIZE, [&](Vector2 p) { return ArtCanvas::Circle(p, wheel, 11); },
        ArtCanvas::Solid(Color(1.0f, 0.86f, 0.3f)));
    auto texture = std::make_shared<Texture>("sponsor-logo", SIZE, SIZE, art.TakePixels());
    logo.sprite = Sprite::Create("sponsor-logo", texture, Rect(0, 0, SIZE, SIZE));
    return logo.sprite;
}

} // namespace

bool SponsorCard::Present(AdsService::Placement placement) {
    // A card that is already up refuses a second one, so the stored placement is not overwritten.
    if (!SceneManager::IsRegistered(SCENE_NAME) || SceneManager::IsLoaded(SCENE_NAME)) return false;
    EngineContext::Current().Get<CardRequest>().placement = placement;
    SceneManager::LoadScene(SCENE_NAME, LoadSceneMode::Additive);
    return true;
}

void SponsorCard::Register() {
    SceneManager::Register(SCENE_NAME, &SponsorCard::Build);
}

void SponsorCard::Build(Scene&) {
    using F = UiFactory;
    GameObject* canvas = ServicePageKit::Overlay("Sponsor Card", ServicePageKit::CARD_ORDER, 0.9f);
    auto* card = canvas->AddComponent<SponsorCard>();
    card->placement = EngineContext::Current().Get<CardRequest>().placement;
    Transform* panel = ServicePageKit::Panel(canvas->transform(), Say(TEXTS, CardText::Sponsor), {1100, 820});
    Image* logo = F::CreateImage("Logo", panel, "white", {0.5f, 1.0f}, {0, -100}, {280, 280});
    logo->SetSprite(LogoSprite());
    logo->SetColor(Color::white);
    logo->rectTransform()->SetPivot({0.5f, 1.0f});
    logo->SetRaycastTarget(false);
    ServicePageKit::Label(panel, Say(TEXTS, CardText::Name), 120, {0.5f, 1.0f}, {0, -390}, {1000, 130},
                          TextAnchor::MiddleCenter, Color::white, 7.0f);
    ServicePageKit::Label(panel, Say(TEXTS, CardText::Tagline), 34, {0.5f, 1.0f}, {0, -540}, {1000, 50},
                          TextAnchor::MiddleCenter, ServicePageKit::SOFT, 2.0f);
    card->countdown = ServicePageKit::Label(panel, "", 40, {0.5f, 0.0f}, {-170, 50}, {600, 60},
                                            TextAnchor::MiddleCenter, ServicePageKit::GOLD, 3.0f);
    PageButton* close = ServicePageKit::Button(panel, Say(TEXTS, CardText::Skip), "red", {0.5f, 0.0f},
                                               {330, 80}, {300, 92}, [card] { card->Close(); });
    card->closeLabel = close->GetComponentInChildren<Text>();
    // Fills the countdown, created empty, before the first Update, and turns SKIP into CLOSE on an
    // interstitial card.
    card->Refresh();
}

float SponsorCard::duration() const {
    return placement == AdsService::Placement::Rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS;
}

void SponsorCard::Refresh() {
    const bool rewarded = placement == AdsService::Placement::Rewarded;
    // Rounds up, so 0 appears only once the time has run out: a rewarded card at 3.2 s has 1.8 s
    // left and shows 2. The max holds it at 0 during the end hold.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, duration() - m_time)));
    if (Text* text = countdown.Get()) {
        if (rewarded && left == 0)
            text->SetText(Say(TEXTS, CardText::RewardReady));
        else
            text->SetText(std::string(Say(TEXTS, rewarded ? CardText::RewardIn : CardText::EndsIn)) + " " +
                          std::to_string(left));
    }
    if (Text* label = closeLabel.Get())
        label->SetText(Say(TEXTS, rewarded && m_time < duration() ? CardText::Skip : CardText::Close));
}

void SponsorCard::Update() {
    if (m_finished) return;
    // Unscaled time keeps the countdown running while the game's time scale is slowed or zero.
    m_time += Time::unscaledDeltaTime();
    Refresh();
    // The hold comes on top of the duration: a rewarded card goes by itself at 5.8 s, an
    // interstitial at 3.8 s.
    if (m_time >= duration() + END_HOLD_SECONDS) Finish(true, true);
}

// Whether it counts as watched depends on the time alone: a rewarded card closed at 4.9 s is
// unwatched, one closed during the end hold is watched.
void SponsorCard::Close() {
    Finish(m_time >= duration(), true);
}

void SponsorCard::Finish(bool watched, bool unload) {
    if (m_finished) return;
    // Set before the backend is told and the scene unloaded, so a call that comes back here from
    // either, such as OnDestroy, finds the card finished and reports nothing more.
    m_finished = true;
    if (SponsorCardAds* cards = OnlineServices::Current().sponsorCards)
        cards->CardFinished(placement, watched);
    if (unload && SceneManager::IsLoaded(SCENE_NAME)) SceneManager::UnloadSceneAsync(SCENE_NAME);
}

// After a normal finish this does nothing. Otherwise it passes no unload, as the card is already
// being torn down.
void SponsorCard::OnDestroy() {
    // Taken down by something else (a scene change): the card still ends, unwatched.
    Finish(false, false);
}

} // namespace zorbel
