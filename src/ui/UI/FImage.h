#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace zorbel::UI {

/// An image wrapper that skips redundant writes: each property reaches the image only when it differs from
/// the value last written (or found at creation).
class FImage {
public:
    explicit FImage(Image* image);

    const Color& color() const { return m_color; }
    void SetColor(const Color& color);
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(const std::shared_ptr<Sprite>& sprite);
    Image::Type type() const { return m_type; }
    void SetType(Image::Type type);

    Image* image() const { return m_image.Get(); }

private:
    Ref<Image> m_image;
    Color m_color;
    std::shared_ptr<Sprite> m_sprite;
    Image::Type m_type = Image::Type::Simple;
};

} // namespace zorbel::UI
