/*
 * Draws an amount out of a maximum as a row of pips made from the child images. Awake collects the
 * images, and each change of amount or maximum redraws the whole row. Numbers beyond the pips are
 * logged but kept as given; only the drawing is clamped.
 */
#include "menus/garage/LoadingSlottBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

void LoadingSlottBar::Awake() {
    m_images.clear();
    for (Transform* child : transform()->children())
        if (Image* pip = child->gameObject()->GetComponent<Image>()) m_images.emplace_back(pip);
    UpdateBar();
}

bool LoadingSlottBar::Fits(int count) const {
    if (count <= PipCount()) return true;
    Log::Error("Maxs is higher of m_transform.childCount");
    return false;
}

void LoadingSlottBar::SetMax(int max) {
    // Only for the log entry: the result isn't used, and the value is stored either way.
    Fits(max);
    m_max = max;
    UpdateBar();
}

void LoadingSlottBar::SetAmount(int amount) {
    Fits(amount);
    m_amount = amount;
    UpdateBar();
}

// Amount 7 with maximum 5 on ten pips lights 5; a negative amount lights none.
int LoadingSlottBar::LitPips() const {
    return std::clamp(std::min(m_amount, m_max), 0, PipCount());
}

void LoadingSlottBar::UpdateBar() {
    const UiAtlas& atlas = UiAtlas::Get();
    const int shown = std::clamp(m_max, 0, PipCount());
    const int lit = LitPips();
    for (int i = 0; i < PipCount(); ++i) {
        Image* pip = m_images[static_cast<std::size_t>(i)].Get();
        if (!pip) continue;
        pip->gameObject()->SetActive(i < shown);
        if (i >= shown) continue;
        // Centres the shown pips on the bar: three sit at -1, 0 and 1 times the spacing, four at
        // -1.5, -0.5, 0.5 and 1.5.
        pip->rectTransform()->SetAnchoredPosition(
            {(static_cast<float>(i) - 0.5f * static_cast<float>(shown - 1)) * spacing, 0.0f});
        pip->SetSprite(atlas.sprite(i < lit ? on : off));
        // White leaves the unlit sprite untinted, so the power's colour marks the lit pips alone.
        pip->SetColor(i < lit ? m_color : zorbel::Color::white);
    }
}

} // namespace zorbel
