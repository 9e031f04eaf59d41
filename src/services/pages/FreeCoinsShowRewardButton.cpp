/*
 * Starts the reward card on a press and leaves the rest to a static handler, which needs no button
 * object when the result arrives.
 */
#include "services/pages/FreeCoinsShowRewardButton.h"

#include "engine/SceneManager.h"
#include "services/AdsController.h"
#include "services/Analytics.h"
#include "services/RewardMoeny.h"

namespace zorbel {

void FreeCoinsShowRewardButton::Press() {
    if (!AdsController::RewardVideoAvailable() || !RewardMoeny::CompletedTime()) return;
    // Set before the card is shown, so that even an immediate result finds its handler.
    AdsController::onRewardResult() = &FreeCoinsShowRewardButton::OnRewardResult;
    AdsController::ShowVideoReward(2);
}

void FreeCoinsShowRewardButton::OnRewardResult(bool status) {
    if (status) RewardMoeny::Pay();
    AdsController::onRewardResult() = nullptr;
    Analytics::OpenVideoReward(status);
    if (SceneManager::IsLoaded(RewardMoeny::PROMPT_SCENE))
        SceneManager::UnloadSceneAsync(RewardMoeny::PROMPT_SCENE);
}

} // namespace zorbel
