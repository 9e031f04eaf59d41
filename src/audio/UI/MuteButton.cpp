/*
 * Flips the stored music mute on a press, then picks the sprite from that setting.
 */
#include "audio/UI/MuteButton.h"

#include "audio/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "progress/GamePrefs.h"

namespace zorbel::UI {

// The image reference is not copied; the copy looks up its own in Awake.
MuteButton::MuteButton(const MuteButton& other) : FButton(other), on(other.on), off(other.off) {}

void MuteButton::Awake() {
    FButton::Awake();
    m_image = GetComponent<Image>();
    Show();
}

void MuteButton::Press() {
    GamePrefs::SetMusicMute(!GamePrefs::MusicMute());
    AudioManager::UpdateMute();
    Show();
}

void MuteButton::Show() {
    Image* image = m_image.Get();
    const std::shared_ptr<Sprite>& sprite = GamePrefs::MusicMute() ? off : on;
    // With no image or no sprite the picture stays unchanged.
    if (image && sprite) image->SetSprite(sprite);
}

} // namespace zorbel::UI
