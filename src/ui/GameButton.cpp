/*
 * Pointer events set the status, swap the picture and tell the listeners at once, while Update
 * eases the scale toward the one for that status. Awake must run first, as it reads the resting
 * scale and derives the pressed one from it.
 */
#include "ui/GameButton.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace zorbel {

namespace {
bool Near(const Vector3& a, const Vector3& b) {
    // Compares squared lengths, so the limit is a distance of 0.00001.
    return (a - b).sqrMagnitude() < 1e-10f;
}
} // namespace

Transform* GameButton::Animated() const {
    Image* image = buttonImage.Get();
    return image ? image->transform() : transform();
}

void GameButton::Awake() {
    if (!buttonImage) buttonImage = GetComponent<Image>();
    // With a resting scale of 1 and scaleFactor 1.5, the button grows to 1.5 while held.
    m_unpressedScale = Animated()->localScale();
    m_pressedScale = m_unpressedScale * scaleFactor;
    m_currentScale = m_unpressedScale;
}

void GameButton::OnPointerDown(PointerEventData&) {
    m_status = Status::Press;
    if (Image* image = buttonImage.Get()) {
        if (on) image->SetSprite(on);
        image->SetColor(onColor);
    }
    onPress.Invoke(true);
}

// Doesn't check for an earlier press, so a pointer that merely passes over, or goes up and then
// leaves, raises onPress(false) again; listeners must accept repeats.
void GameButton::Unpress() {
    m_status = Status::Unpressed;
    if (Image* image = buttonImage.Get()) {
        if (off) image->SetSprite(off);
        image->SetColor(offColor);
    }
    onPress.Invoke(false);
}

void GameButton::OnPointerUp(PointerEventData&) {
    Unpress();
}

void GameButton::OnPointerExit(PointerEventData&) {
    Unpress();
}

void GameButton::Update() {
    // `interactable` acts only through the raycast target; the pointer handlers don't test it.
    if (Image* image = buttonImage.Get()) image->SetRaycastTarget(interactable);
    const Vector3& target = m_status == Status::Press ? m_pressedScale : m_unpressedScale;
    if (Near(m_currentScale, target)) return;
    // Covers a share of the remaining distance each frame: 0.02 s at damp 7 gives 0.14, so 1 moves
    // to 1.07 on the way to 1.5.
    m_currentScale = Vector3::Lerp(m_currentScale, target, Time::deltaTime() * damp);
    Animated()->SetLocalScale(m_currentScale);
}

} // namespace zorbel
