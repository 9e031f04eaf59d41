/*
 * Runs onClick for a left click or a submit, both through Click, which needs an active,
 * interactable button.
 */
#include "engine/ui/Button.h"

namespace zorbel {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Click();
}

void Button::OnSubmit() {
    Click();
}

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace zorbel
