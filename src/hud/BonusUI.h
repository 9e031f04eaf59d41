#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "hud/RiderLink.h"
#include "scoring/PlayerBonusControl.h"
#include "scoring/Stats.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

/// The composite HUD's bonus multiplier ("X3", tinted and grown like UI::Controls::BonusInGame) and combo
/// count against the goal; reaching 10, 25, 50 or 100 combos unlocks that combo achievement.
class BonusUI : public Component {
public:
    Ref<AtlasText> bonus;
    Ref<AtlasText> combo;
    Color bonusStartColor = Color::white;
    Color bonusEndColor = Color::white;
    float endSclae = 1.0f;

    void Start() override;
    void Update() override;

private:
    void WriteBonus(int multiplier);
    void WriteCombo(int count);

    RiderLink<PlayerBonusControl> m_bonusControl;
    RiderLink<Stats> m_stats;
    float m_startScale = 1.0f;
    int m_currentBonus = -1;
    int m_currentCombo = -1;
    std::string m_objectiveText;
};

} // namespace zorbel
