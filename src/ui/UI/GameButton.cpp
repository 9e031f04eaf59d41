/*
 * Funnels pointer, submit and device input into DoPress and DoRelease, which set the look, the
 * animation's state and the held flag before calling the virtual Press or Release. Presses are
 * refused while the button is inactive or not interactable; releases are not. Update ends a
 * submit's tap and advances the animation.
 */
#include "ui/UI/GameButton.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace zorbel::UI {

void GameButton::Awake() {
    Selectable::Awake();
    Image* image = buttonImage.Get();
    if (!image) buttonImage = image = GetComponent<Image>();
    // Must follow the image lookup, as it fixes which transform grows: the image's, or the
    // button's own without one.
    m_animation = GameButtonAnimation(image ? image->transform() : transform(), scaleFactor, damp);
    if (!clip.empty()) m_audioSource.emplace(*gameObject(), clip, mixer);
}

void GameButton::Show(const std::shared_ptr<Sprite>& sprite, const Color& color) {
    Image* image = buttonImage.Get();
    if (!image) return;
    if (sprite) image->SetSprite(sprite); // a button authored without the sprite keeps its picture
    image->SetColor(color);
}

void GameButton::DoPress() {
    Show(pressSprite, pressColor);
    m_animation.CurrentState = GameButtonAnimation::State::Press;
    m_held = true;
    Press();
}

void GameButton::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    DoPress();
}

void GameButton::OnSubmit() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    DoPress();
    m_tapHeld = true;
    m_tapFrame = Time::frameCount();
}

void GameButton::DoRelease() {
    // Whatever causes the release also ends a pending tap, so Update won't release it a second
    // time.
    m_tapHeld = false;
    Show(releaseSprite, releaseColor);
    m_animation.CurrentState = GameButtonAnimation::State::Release;
    m_held = false;
    Release();
}

void GameButton::DevicePress(bool down) {
    // Also drops the lift that follows a refused press, so Release isn't called for a press that
    // never happened.
    if (down == m_deviceHeld) return;
    if (down) {
        if (!isActiveAndEnabled() || !IsInteractable()) return;
        m_deviceHeld = true;
        DoPress();
    } else {
        m_deviceHeld = false;
        DoRelease();
    }
}

void GameButton::OnDisable() {
    const bool held = m_held;
    // Once cleared, the device's later lift changes nothing in DevicePress, and Release runs only
    // once.
    m_deviceHeld = false;
    Selectable::OnDisable();
    if (held) DoRelease();
}

void GameButton::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    DoRelease();
}

void GameButton::OnPointerExit(PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    DoRelease();
}

void GameButton::Update() {
    Selectable::Update();
    // A submit has no lift of its own. One made in frame 100 stays pressed through that frame and
    // is released by the first update after it.
    if (m_tapHeld && Time::frameCount() != m_tapFrame) DoRelease();
    m_animation.Update(Time::deltaTime());
}

void GameButton::Play() {
    if (m_audioSource) m_audioSource->Play();
}
void GameButton::Pause() {
    if (m_audioSource) m_audioSource->Pause();
}
void GameButton::Stop() {
    if (m_audioSource) m_audioSource->Stop();
}

} // namespace zorbel::UI
