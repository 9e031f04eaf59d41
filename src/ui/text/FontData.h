#pragma once

#include <memory>

#include "engine/ui/Sprite.h"

namespace zorbel {

/// One glyph of an atlas font: the sprite cut from the atlas (absent for the space) and its size in sprite
/// pixels with the font's scales.
class FontData {
public:
    /// An empty record.
    FontData() = default;
    /// A glyph from its sprite; without a sprite the sizes and scales stay zero.
    FontData(std::shared_ptr<Sprite> glyph, float scaleX, float scaleY);
    /// A glyph without a picture (the space) from explicit sizes.
    FontData(float width, float scaleX, float height, float scaleY);

    /// The advance the glyph takes, in sprite pixels scaled by the font.
    float Width() const { return m_width * m_scaleX; }
    /// The glyph's height, in sprite pixels scaled by the font.
    float Height() const { return m_height * m_scaleY; }

    std::shared_ptr<Sprite> sprite;
    float m_width = 0.0f;
    float m_height = 0.0f;
    float m_scaleX = 0.0f;
    float m_scaleY = 0.0f;
};

} // namespace zorbel
