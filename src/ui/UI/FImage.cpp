/*
 * Keeps a copy of the image's colour, sprite and type and compares each new value with it. Changes
 * made to the image directly go unnoticed here.
 */
#include "ui/UI/FImage.h"

namespace zorbel::UI {

// Starts from the image's present state, so setting what it already shows writes nothing.
FImage::FImage(Image* image) : m_image(image) {
    if (!image) return;
    m_color = image->color();
    m_sprite = image->sprite();
    m_type = image->type();
}

void FImage::SetColor(const Color& color) {
    if (color == m_color) return;
    if (Image* image = m_image.Get()) image->SetColor(color);
    m_color = color;
}

// Compares the pointers, not the pictures.
void FImage::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    if (sprite == m_sprite) return;
    if (Image* image = m_image.Get()) image->SetSprite(sprite);
    m_sprite = sprite;
}

void FImage::SetType(Image::Type type) {
    if (type == m_type) return;
    if (Image* image = m_image.Get()) image->SetType(type);
    m_type = type;
}

} // namespace zorbel::UI
