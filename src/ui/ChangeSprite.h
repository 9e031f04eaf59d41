#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace zorbel {

/// Swaps an image between an "off" and an "on" sprite with the pointer (down or over: on) or by call,
/// resizing it to the sprite each time.
class ChangeSprite : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    std::shared_ptr<Sprite> off;
    std::shared_ptr<Sprite> on;

    void OnPress(bool pressed);

    void Awake() override;
    void OnPointerDown(PointerEventData&) override { Show(on); }
    void OnPointerUp(PointerEventData&) override { Show(off); }
    void OnPointerEnter(PointerEventData&) override { Show(on); }
    void OnPointerExit(PointerEventData&) override { Show(off); }

private:
    void Show(const std::shared_ptr<Sprite>& sprite);
    Ref<Image> m_image;
};

} // namespace zorbel
