/*
 * Describes a region of a texture with its pivot, border and density, and turns the pixel
 * rectangle into texture coordinates on request.
 */
#include "engine/ui/Sprite.h"

namespace zorbel {

// A density of zero, below zero or NaN is stored as 100.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot,
               float pixelsPerUnit, const Vector4& border)
    : m_name(std::move(name)), m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot),
      m_pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f), m_border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit, const Vector4& border) {
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect, pivot, pixelsPerUnit, border);
}

Rect Sprite::uv() const {
    if (!m_texture || m_texture->width() < 1 || m_texture->height() < 1) return Rect(0, 0, 1, 1);
    // A rectangle at x 64, 32 wide, in a 256-wide texture gives x 0.25 and width 0.125.
    const float w = static_cast<float>(m_texture->width()), h = static_cast<float>(m_texture->height());
    return Rect(m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h);
}

} // namespace zorbel
