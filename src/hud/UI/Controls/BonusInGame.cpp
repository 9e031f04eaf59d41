/*
 * Sets the label's look and its picture when the multiplier changes, and hands the text to SetText
 * every frame. The last look stays while there is no rider.
 */
#include "hud/UI/Controls/BonusInGame.h"

#include "engine/GameObject.h"
#include "hud/HudDisplay.h"

namespace zorbel::UI::Controls {

void BonusInGame::Awake() {
    AtlasTextControl<int>::Awake();
    // The search can also return an image on this very object, so that one is passed over and the
    // first one below it is taken.
    for (Image* image : gameObject()->GetComponentsInChildren<Image>(true))
        if (image->gameObject() != gameObject()) {
            m_image = image;
            break;
        }
    m_value = -1;
    // Differs from a multiplier of 0, so the first update hides the label and picture.
    m_shown = -1;
    if (AtlasText* label = text()) m_startScale = label->scale;
}

void BonusInGame::Update() {
    const PlayerBonusControl* bonus = m_bonus.Get();
    if (!bonus) return;
    const int m = bonus->bonusMultiply;
    if (m != m_shown) {
        m_shown = m;
        if (AtlasText* label = text()) {
            label->SetColor(HudDisplay::BonusColor(m, startColor, endColor));
            label->scale = HudDisplay::BonusScale(m, m_startScale, endScale);
            label->SetEnabled(m > 0);
        }
        if (Image* image = m_image.Get()) image->SetEnabled(m > 0);
    }
    SetText(m, "X{0}", m);
}

} // namespace zorbel::UI::Controls
