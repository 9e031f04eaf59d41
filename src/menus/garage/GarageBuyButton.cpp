#include "menus/garage/GarageBuyButton.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageAchievements.h"
#include "menus/garage/GarageTexts.h"
#include "progress/GamePrefs.h"
#include "progress/SaveLimits.h"
#include "services/Analytics.h"
#include "ui/StringUtility.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {
MotocycleStand* Stand() {
    Garage* page = Garage::instace;
    return page ? &page->stand : nullptr;
}
} // namespace

void GarageBuyButton::Awake() {
    FButton::Awake();
    instance = this;
    gameObject()->SetActive(false); // the stand shows the one main button its motorcycle gets
}

void GarageBuyButton::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool GarageBuyButton::Affordable() const {
    const MotocycleStand* s = Stand();
    return s && GamePrefs::Money() >= s->Price();
}

bool GarageBuyButton::WouldSpend() const {
    const MotocycleStand* s = Stand();
    return s && s->Current() > 0 && !s->IsAvailable() && !s->IsCommingSoon() && Affordable() &&
           GamePrefs::Skulls() >= s->Skulls();
}

void GarageBuyButton::Press() {
    MotocycleStand* s = Stand();
    // The first motorcycle comes with the game; one with no price is not for sale yet.
    if (!s || s->Current() <= 0 || s->IsAvailable() || s->IsCommingSoon()) return;
    if (!Affordable()) {
        AudioEvents::Post(notMoney, gameObject());
        LevelManager::LoadPromtNotCoins();
        return;
    }
    if (GamePrefs::Skulls() < s->Skulls()) return; // the skull badge already says how many are missing
    AudioEvents::Post(buy, gameObject());
    GamePrefs::SetMoney(SaveLimits::Sub<std::uint64_t>(GamePrefs::Money(), s->Price()));
    GamePrefs::UnlockShip(s->Type());
    GamePrefs::SetSelectedShip(s->Type());
    // Counted before the save, so the spending reaches storage with the purchase.
    GamePrefs::SetAcumulatedMoney(SaveLimits::Add<std::uint64_t>(GamePrefs::AcumulatedMoney(), s->Price()));
    GamePrefs::ForceSave();
    Analytics::BuyMotocyle(s->Current());
    GarageAchievements::MotorcycleBought();
    s->SetDirty();
    s->InstancePlayer(s->Current());
}

void GarageBuyButton::Update() {
    FButton::Update();
    const MotocycleStand* s = Stand();
    if (!s) return;
    const int tint = Affordable() ? 1 : 0;
    if (tint != m_shownTint) {
        m_shownTint = tint;
        // The pills are painted in their hue, so the tint is the pill of that colour.
        if (Image* pill = image.Get())
            pill->SetSprite(UiAtlas::Get().sprite(tint ? "button_pill_green" : "button_pill_red"));
    }
    const std::string text =
        s->IsCommingSoon() ? std::string(Say(GarageText::ComingSoon))
                           : std::string(Say(GarageText::Buy)) + "  $ " + StringUtility::Grouped(s->Price());
    if (text != m_shownLabel) {
        m_shownLabel = text;
        if (Text* t = label.Get()) t->SetText(text);
    }
}

} // namespace zorbel
