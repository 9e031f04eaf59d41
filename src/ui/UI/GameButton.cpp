#include "ui/UI/GameButton.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace zorbel::UI {

void GameButton::Awake() {
    Selectable::Awake();
    Image* image = buttonImage.Get();
    if (!image) buttonImage = image = GetComponent<Image>();
    m_animation = GameButtonAnimation(image ? image->transform() : transform(), scaleFactor, damp);
    if (!clip.empty()) m_audioSource.emplace(*gameObject(), clip, mixer);
}

void GameButton::Show(const std::shared_ptr<Sprite>& sprite, const Color& color) {
    Image* image = buttonImage.Get();
    if (!image) return;
    if (sprite) image->SetSprite(sprite); // a button authored without the sprite keeps its picture
    image->SetColor(color);
}

void GameButton::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Show(pressSprite, pressColor);
    m_animation.CurrentState = GameButtonAnimation::State::Press;
    Press();
}

void GameButton::DoRelease() {
    Show(releaseSprite, releaseColor);
    m_animation.CurrentState = GameButtonAnimation::State::Release;
    Release();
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
