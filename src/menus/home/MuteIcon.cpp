/*
 * Compares the note's sprite with the mute setting every frame and replaces it only when they
 * differ.
 */
#include "menus/home/MuteIcon.h"

#include "engine/GameObject.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void MuteIcon::Update() {
    Image* image = GetComponent<Image>();
    const std::shared_ptr<Sprite>& sprite = GamePrefs::MusicMute() ? off : on;
    if (image && sprite && image->sprite() != sprite) image->SetSprite(sprite);
}

} // namespace zorbel
