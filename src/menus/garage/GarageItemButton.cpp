/*
 * Shared behaviour of the shop's item buttons, which act as one group through the list s_buttons:
 * enabled buttons join it, disabled ones leave, and SetState walks it so that at most one is
 * selected or equipped. A press either previews the item or equips it, depending on the buy tag,
 * and OnBuy checks the coins before the subclass's Buy takes them with Pay. Update redraws the
 * frame, buy button and badge from the resulting flags.
 */
#include "menus/garage/GarageItemButton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/audio/AudioEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageBuyItemButton.h"
#include "progress/GamePrefs.h"
#include "progress/SaveLimits.h"
#include "ui/StringUtility.h"

namespace zorbel {

MotocycleStand* GarageItemButton::Stand() {
    Garage* page = Garage::instace;
    return page ? &page->stand : nullptr;
}

// With no garage page there is no stand, and that counts as coming soon, so callers that test this
// refuse to sell or equip.
bool GarageItemButton::CommingSoon() {
    const MotocycleStand* stand = Stand();
    return !stand || stand->IsCommingSoon();
}

// The comparison must precede the subtraction, since the amounts are unsigned and would wrap below
// zero. With 3000 coins, a price of 2500 leaves 500 and adds 2500 to the accumulated total; a
// negative price costs 0. Saving is left to the caller.
bool GarageItemButton::Pay(int price) {
    const auto cost = static_cast<std::uint64_t>(std::max(price, 0));
    if (GamePrefs::Money() < cost) return false;
    GamePrefs::SetMoney(GamePrefs::Money() - cost);
    GamePrefs::SetAcumulatedMoney(SaveLimits::Add(GamePrefs::AcumulatedMoney(), cost));
    return true;
}

// True means the buy tag is showing, so the item is still to be bought: subclasses pass
// SetPurchased the negation of ownership. Without a tag object the answer is false and a press
// equips.
bool GarageItemButton::IsPurchased() const {
    const GameObject* tag = buyObject.Get();
    return tag && tag->activeSelf();
}

void GarageItemButton::SetPurchased(bool tagShown) {
    if (GameObject* tag = buyObject.Get()) tag->SetActive(tagShown);
}

void GarageItemButton::SetPrice(int price) {
    m_price = price;
    if (GarageBuyItemButton* buy = m_buyButton.Get()) buy->price = price;
    if (Text* text = priceText.Get())
        text->SetText("$" + StringUtility::Grouped(static_cast<std::uint64_t>(std::max(price, 0))));
}

void GarageItemButton::SetState(State newState, void (*action)(GarageItemButton&)) {
    std::vector<GarageItemButton*> buttons = *s_buttons; // a button may leave the list while we walk it
    // Only equipping clears the flags, so the worn item keeps its badge while another is merely
    // selected.
    if (newState == State::Equipid)
        for (GarageItemButton* b : buttons)
            b->IsEquiped = false;
    for (GarageItemButton* b : buttons)
        b->m_currentState = b == this ? newState : State::Unselected;
    // A button outside the list was missed by the loop above and takes its state here.
    if (std::find(buttons.begin(), buttons.end(), this) == buttons.end()) m_currentState = newState;
    if (action)
        for (GarageItemButton* b : buttons)
            action(*b);
}

void GarageItemButton::OnEnable() {
    FButton::OnEnable();
    Refresh();
    std::vector<GarageItemButton*>& buttons = *s_buttons;
    if (std::find(buttons.begin(), buttons.end(), this) == buttons.end()) buttons.push_back(this);
    // Initialize waits for the end of the frame, so values set on the button earlier in that frame
    // are in place when it reads them.
    StartRoutine(InitializeAtEndOfFrame());
}

Routine GarageItemButton::InitializeAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    Initialize();
}

void GarageItemButton::OnDisable() {
    FButton::OnDisable();
    std::vector<GarageItemButton*>& buttons = *s_buttons;
    buttons.erase(std::remove(buttons.begin(), buttons.end(), this), buttons.end());
}

void GarageItemButton::Update() {
    FButton::Update();
    // Packs everything drawn below into one number, so an unchanged button returns early. The
    // state must stay under 4 to keep clear of the lock and equipped bits.
    const int shown = static_cast<int>(m_currentState) | (IsLock ? 4 : 0) | (IsEquiped ? 8 : 0);
    if (shown == m_shown) return;
    m_shown = shown;
    if (Image* frame = border.Get())
        frame->SetColor(m_currentState == State::Selected  ? selected
                        : m_currentState == State::Equipid ? equipid
                                                           : unselected);
    if (GarageBuyItemButton* buy = m_buyButton.Get())
        buy->gameObject()->SetActive(m_currentState == State::Selected && !IsLock);
    if (GameObject* badge = equipedLogo.Get()) badge->SetActive(IsEquiped);
}

void GarageItemButton::Press() {
    AudioEvents::Post(selectedClip, gameObject());
    // An item still to be bought is only previewed.
    if (IsPurchased()) {
        Selected();
        return;
    }
    Equip();
    if (MotocycleStand* stand = Stand()) stand->SetDirty();
}

void GarageItemButton::OnBuy() {
    if (GamePrefs::Money() >= static_cast<std::uint64_t>(std::max(m_price, 0))) {
        Buy();
        if (MotocycleStand* stand = Stand()) stand->SetDirty();
        AudioEvents::Post(buyClip, gameObject());
    } else {
        LevelManager::LoadPromtNotCoins();
        AudioEvents::Post(notMoneyClip, gameObject());
    }
}

} // namespace zorbel
