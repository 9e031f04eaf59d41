/*
 * Shows one of two sprites on the object's own Image, which Awake looks up; before that, or
 * without an Image, calls do nothing.
 */
#include "ui/ChangeSprite.h"

#include "engine/GameObject.h"

namespace zorbel {

void ChangeSprite::Awake() {
    m_image = GetComponent<Image>();
}

void ChangeSprite::OnPress(bool pressed) {
    Show(pressed ? on : off);
}

void ChangeSprite::Show(const std::shared_ptr<Sprite>& sprite) {
    Image* image = m_image.Get();
    if (!image) return;
    image->SetSprite(sprite);
    // Must follow SetSprite, since the native size comes from the sprite now shown.
    image->SetNativeSize();
}

} // namespace zorbel
