/*
 * Keeps a power's button in step with its price, the spendable coins and the primary slot,
 * checking each frame but redrawing only what changed. A press goes on to
 * LoadingSlotButton::AddBoost, which does the buying.
 */
#include "menus/garage/LoadingBoostButton.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/garage/LoadingSlotButton.h"
#include "menus/garage/PowerShop.h"
#include "ui/UI/MaskableGraphicControler.h"

namespace zorbel {

bool LoadingBoostButton::Usable() const {
    const LoadingSlotButton* slot = LoadingSlotButton::primary;
    if (!slot) return false;
    return !slot->Contain() || (slot->BoostType() == type && !slot->IsFull());
}

void LoadingBoostButton::Update() {
    FButton::Update();
    const int cost = PowerShop::Price(type);
    if (cost != m_shownPrice) {
        m_shownPrice = cost;
        if (Text* t = price.Get()) t->SetText("$ " + std::to_string(cost));
    }
    const bool affordable = LoadingSlotButton::Money() >= static_cast<std::uint64_t>(std::max(cost, 0));
    const bool usable = Usable();
    // Bit 0 is affordable and bit 1 is usable: 3 is both, 2 is a usable power the coins are short
    // of. Since m_shownState starts at -1, which no state equals, the first Update draws.
    const int state = (affordable ? 1 : 0) | (usable ? 2 : 0);
    if (state == m_shownState) return;
    m_shownState = state;
    if (Text* t = price.Get()) t->SetColor(affordable ? buyColor : cantBuyColor);
    SetInteractable(usable);
    if (UI::MaskableGraphicControler* group = m_controler.Get()) group->SetAlpha(usable ? 1.0f : 0.2f);
}

void LoadingBoostButton::Press() {
    // The slot may have changed since the last Update, so it is asked again. Missing coins don't
    // stop the press here: the slot answers them with its prompt.
    if (!IsInteractable() || !Usable()) return;
    LoadingSlotButton::AddBoost(type);
}

} // namespace zorbel
