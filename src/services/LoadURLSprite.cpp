/*
 * Downloads a picture once on start and, if that succeeds, puts it in the image on the same object
 * as a sprite covering the whole texture.
 */
#include "services/LoadURLSprite.h"

#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "platform/services/WebClient.h"
#include "services/OnlineServices.h"

namespace zorbel {

void LoadURLSprite::Awake() {
    m_image = GetComponent<Image>();
}

void LoadURLSprite::Start() {
    WebClient* web = OnlineServices::Current().web;
    if (!web || url.empty()) return;
    // The component may be destroyed before the answer comes. Its m_alive then expires, and the
    // callback returns before touching `this`.
    web->FetchPicture(url, [this, alive = std::weak_ptr<char>(m_alive)](WebResult<WebPicture> r) {
        if (alive.expired()) return;
        // Set ahead of the success test, so a failed fetch counts as answered too.
        m_done = true;
        Image* image = m_image.Get();
        if (!r.ok || !image) return; // the authored picture stays
        auto texture =
            std::make_shared<Texture>("web:" + url, r.value.width, r.value.height, std::move(r.value.rgba));
        image->SetSprite(Sprite::Create(
            url, texture, Rect(0, 0, float(texture->width()), float(texture->height())), Vector2(0, 0)));
    });
}

} // namespace zorbel
