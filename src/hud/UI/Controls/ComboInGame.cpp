/*
 * Writes the combo count each frame, followed by a goal text that is built once per enabling.
 */
#include "hud/UI/Controls/ComboInGame.h"

#include "core/LevelFlow.h"

namespace zorbel::UI::Controls {

void ComboInGame::OnEnable() {
    m_objective = "/" + std::to_string(LevelFlow::Current().CurrentLevel().minCombo);
    // Forgets the last count, so a changed goal is drawn even when the count is the same.
    m_value = -1;
}

void ComboInGame::Update() {
    if (const Stats* stats = m_stats.Get()) {
        const int combos = stats->Combos();
        SetText(combos, "{0}{1}", combos, std::string_view(m_objective));
    }
}

} // namespace zorbel::UI::Controls
