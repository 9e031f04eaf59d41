/*
 * Passes fill, colour and alpha on to the Image found in Awake; only the fill is compared with the
 * last value.
 */
#include "ui/UI/BarControl.h"

#include "engine/GameObject.h"

namespace zorbel::UI {

void BarControl::Awake() {
    m_image = GetComponent<Image>();
}

void BarControl::SetValue(float value) {
    // m_value starts empty, so the first value is written even if it is 0.
    if (m_value && *m_value == value) return;
    m_value = value;
    if (Image* image = m_image.Get()) image->SetFillAmount(value);
}

void BarControl::SetColor(const Color& color) {
    if (Image* image = m_image.Get()) image->SetColor(color);
}

void BarControl::SetAlpha(float alpha) {
    if (Image* image = m_image.Get()) image->SetAlpha(alpha);
}

} // namespace zorbel::UI
