/*
 * Joins the rider's coin count to a goal text prepared on enabling, so the level is not asked
 * again each frame.
 */
#include "hud/UI/Controls/MoneyInGame.h"

#include "core/LevelFlow.h"

namespace zorbel::UI::Controls {

void MoneyInGame::OnEnable() {
    m_objective = "/" + std::to_string(LevelFlow::Current().CurrentLevel().minCoins);
    m_value = UNSHOWN;
}

void MoneyInGame::Update() {
    if (const MoneyManager* money = m_money.Get()) {
        const std::uint32_t coins = money->MoneyInGame();
        SetText(coins, "{0}{1}", coins, std::string_view(m_objective));
    }
}

} // namespace zorbel::UI::Controls
