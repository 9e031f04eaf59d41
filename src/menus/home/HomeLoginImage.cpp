/*
 * Polls the sign-in status every frame and changes the sprite only when it differs, so the picture
 * follows sign-ins started elsewhere too.
 */
#include "menus/home/HomeLoginImage.h"

#include "engine/GameObject.h"
#include "services/GoogleLogin.h"

namespace zorbel {

void HomeLoginImage::Awake() {
    if (!image) image = GetComponent<Image>();
}

void HomeLoginImage::Update() {
    Image* target = image.Get();
    if (!target) return;
    const bool signedIn = GoogleLogin::Status() == GoogleLogin::State::Connect;
    const std::shared_ptr<Sprite>& sprite = signedIn ? on : off;
    if (sprite && target->sprite() != sprite) target->SetSprite(sprite);
}

} // namespace zorbel
