/*
 * Fills in a glyph's sizes and scales, measured from its sprite or passed in.
 */
#include "ui/text/FontData.h"

namespace zorbel {

FontData::FontData(std::shared_ptr<Sprite> glyph, float scaleX, float scaleY) : sprite(std::move(glyph)) {
    if (!sprite) return;
    m_width = sprite->rect().width;
    m_height = sprite->rect().height;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

// Each size is followed by its own scale, unlike the order of the fields.
FontData::FontData(float width, float scaleX, float height, float scaleY)
    : m_width(width), m_height(height), m_scaleX(scaleX), m_scaleY(scaleY) {}

} // namespace zorbel
