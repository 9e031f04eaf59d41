#pragma once

#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "hud/RiderLink.h"
#include "scoring/PlayerBonusControl.h"
#include "ui/text/AtlasTextControl.h"

namespace zorbel::UI::Controls {

/// The overtake bonus multiplier ("X3"): tinted from `startColor` towards `endColor` and grown by a tenth of
/// the multiplier up to `endScale`, shown with its picture (the child image) only while above 0.
class BonusInGame : public AtlasTextControl<int> {
public:
    Color startColor = Color::white;
    Color endColor = Color::white;
    float endScale = 1.0f;

    void Awake() override;
    void Update() override;

private:
    Ref<Image> m_image;
    float m_startScale = 1.0f;
    int m_shown = -1; // the multiplier the look was last set for
    RiderLink<PlayerBonusControl> m_bonus;
};

} // namespace zorbel::UI::Controls
