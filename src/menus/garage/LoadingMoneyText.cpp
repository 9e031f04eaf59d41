/*
 * Compares the spendable coins with the number last drawn and sets the text only when they differ.
 */
#include "menus/garage/LoadingMoneyText.h"

#include "engine/ui/Text.h"
#include "menus/garage/LoadingSlotButton.h"
#include "ui/StringUtility.h"

namespace zorbel {

void LoadingMoneyText::Start() {
    Update();
}

void LoadingMoneyText::Update() {
    const std::uint64_t money = LoadingSlotButton::Money();
    // The field starts at the largest value, so a balance of zero still gets drawn.
    if (money == m_currentMoney) return;
    m_currentMoney = money;
    if (Text* t = m_text.Get()) t->SetText(StringUtility::Grouped(money));
}

} // namespace zorbel
