/*
 * Shows the bonus multiplier and the combo count by polling the rider's components. Start takes
 * the first values, and Update rewrites a text only when its number differs from the last one
 * written.
 */
#include "hud/BonusUI.h"

#include "core/LevelFlow.h"
#include "hud/HudDisplay.h"
#include "hud/HudServices.h"

namespace zorbel {

void BonusUI::Start() {
    // The scale has to be read before WriteBonus changes it, as later sizes build on it.
    if (const AtlasText* text = bonus.Get()) m_startScale = text->scale;
    m_objectiveText = "/" + std::to_string(LevelFlow::Current().CurrentLevel().minCombo);
    const PlayerBonusControl* control = m_bonusControl.Get();
    const Stats* stats = m_stats.Get();
    WriteBonus(control ? control->bonusMultiply : 0);
    // The first count is written here without WriteCombo, so a count already at 10 unlocks
    // nothing.
    m_currentCombo = stats ? stats->Combos() : 0;
    if (AtlasText* text = combo.Get()) {
        text->text = std::to_string(m_currentCombo) + m_objectiveText;
        text->RefreshText();
    }
}

void BonusUI::WriteBonus(int multiplier) {
    m_currentBonus = multiplier;
    AtlasText* text = bonus.Get();
    if (!text) return;
    text->text = multiplier > 0 ? "X" + std::to_string(multiplier) : std::string();
    text->SetColor(HudDisplay::BonusColor(multiplier, bonusStartColor, bonusEndColor));
    // With a start scale of 0.5, a multiplier of 3 gives 0.3 + 0.5 = 0.8, unless endSclae caps it
    // lower.
    text->scale = HudDisplay::BonusScale(multiplier, m_startScale, endSclae);
    text->SetEnabled(multiplier > 0);
    text->RefreshText();
}

void BonusUI::WriteCombo(int count) {
    m_currentCombo = count;
    if (AtlasText* text = combo.Get()) {
        text->text = std::to_string(count) + m_objectiveText;
        text->RefreshText();
    }
    if (count == 10 || count == 25 || count == 50 || count == 100)
        HudServices::Current().UnlockComboAchievement(count);
}

void BonusUI::Update() {
    if (const PlayerBonusControl* control = m_bonusControl.Get();
        control && control->bonusMultiply != m_currentBonus)
        WriteBonus(control->bonusMultiply);
    if (const Stats* stats = m_stats.Get(); stats && stats->Combos() != m_currentCombo)
        WriteCombo(stats->Combos());
}

} // namespace zorbel
