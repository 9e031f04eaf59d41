/*
 * Keeps no mute state of its own: Awake and each press redraw the picture from the stored setting,
 * so Show must follow the change.
 */
#include "menus/prompts/MuteAudioUI.h"

#include "audio/AudioManager.h"
#include "engine/GameObject.h"
#include "menus/MenuPrefs.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void MuteAudioUI::Awake() {
    FButton::Awake();
    if (!muteImage) muteImage = GetComponent<Image>();
    Show();
}

void MuteAudioUI::Press() {
    MenuPrefs::Click(gameObject());
    GamePrefs::SetMusicMute(!GamePrefs::MusicMute());
    AudioManager::UpdateMute();
    Show();
}

void MuteAudioUI::Show() {
    Image* image = muteImage.Get();
    const std::shared_ptr<Sprite>& sprite = GamePrefs::MusicMute() ? on : off;
    // With no sprite for the current state, the picture stays as it was.
    if (image && sprite) image->SetSprite(sprite);
}

} // namespace zorbel
