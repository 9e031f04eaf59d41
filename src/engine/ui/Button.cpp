/*
 * Raises onClick for left-button clicks, unless the button is inactive, disabled or not
 * interactable.
 */
#include "engine/ui/Button.h"

namespace zorbel {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace zorbel
