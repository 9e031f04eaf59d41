/*
 * Routes left clicks and submits through one check to the shared bounce animation, whose callback
 * runs Press from within Update, not at the click itself.
 */
#include "ui/FButton.h"

#include "engine/Time.h"

namespace zorbel {

FButton::FButton() {
    m_animation.onClick = [this] { Press(); };
}

// The animation is not copied: the new button starts idle, with no target until Awake.
FButton::FButton(const FButton& other) : Selectable(other), IPointerClickHandler(other) {
    m_animation.onClick = [this] { Press(); }; // a copy presses itself, not the original
}

void FButton::Awake() {
    Selectable::Awake();
    m_animation.SetTarget(transform());
}

void FButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Click();
}

void FButton::OnSubmit() {
    Click();
}

void FButton::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    m_animation.Click();
}

void FButton::Update() {
    Selectable::Update();
    m_animation.Update(Time::deltaTime());
}

} // namespace zorbel
