#include "menus/prompts/PrompNotCoins.h"

#include "engine/input/Input.h"
#include "flow/LevelManager.h"
#include "menus/MenuPrefs.h"
#include "progress/GamePrefs.h"
#include "services/RewardMoeny.h"

namespace zorbel {

void PrompNotCoins::Cancel() {
    if (m_closing) return;
    m_closing = true;
    MenuPrefs::Click(gameObject());
    LevelManager::UnloadPromtNotCoins();
}

void PrompNotCoins::Update() {
    if (Input::GetBackKeyDown()) Cancel();
    // The rest's start follows the clock while the prompt is open, so the wait left (end - start) shows
    // counting down.
    if (GamePrefs::StartTicksRewardCoins() < GamePrefs::EndTicksRewardCoins()) RewardMoeny::Refresh();
}

} // namespace zorbel
