#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace zorbel {

/// A picture cut from a texture (usually an atlas): its pixel rectangle, the border that nine-slicing keeps
/// unstretched, its pivot and how many of its pixels make one canvas unit at the reference density.
class Sprite {
public:
    Sprite() = default;
    /// `rect` in texture pixels from the bottom-left; `border` is left, bottom, right, top in pixels.
    Sprite(std::string name, std::shared_ptr<Texture> texture, const Rect& rect,
           const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
           const Vector4& border = Vector4());

    /// A shared sprite, as images and fonts hold them.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                          const Rect& rect, const Vector2& pivot = Vector2(0.5f, 0.5f),
                                          float pixelsPerUnit = 100.0f, const Vector4& border = Vector4());

    const std::string& name() const { return m_name; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    const Vector4& border() const { return m_border; }
    const Vector2& pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// The rectangle in texture coordinates (0..1): uMin, vMin as x, y; the sizes as width, height.
    Rect uv() const;

private:
    std::string m_name;
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
    Vector4 m_border;
};

} // namespace zorbel
