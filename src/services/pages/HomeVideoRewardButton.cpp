/*
 * Checks the reward timer on every update to switch between the ready and the resting look, and
 * again on a press before it loads the prompt's scene.
 */
#include "services/pages/HomeVideoRewardButton.h"

#include "engine/SceneManager.h"
#include "services/AdsController.h"
#include "services/RewardMoeny.h"

namespace zorbel {

void HomeVideoRewardButton::Update() {
    FButton::Update();
    Text* text = timeText.Get();
    CanvasGroup* group = parent.Get();
    // `timeText` and `parent` may each be unset; the look then changes without them.
    if (RewardMoeny::CompletedTime()) {
        if (text) text->SetAlpha(0.0f);
        if (group) group->alpha = 1.0f;
        return;
    }
    RewardMoeny::Refresh();
    if (text) {
        text->SetText("00:" + RewardMoeny::GetTime());
        text->SetAlpha(1.0f);
    }
    if (group) group->alpha = alpha;
}

void HomeVideoRewardButton::Press() {
    if (!AdsController::RewardVideoAvailable() || !RewardMoeny::CompletedTime()) return;
    // Loaded over the current scenes, and not while the prompt is already there.
    if (SceneManager::IsRegistered(RewardMoeny::PROMPT_SCENE) &&
        !SceneManager::IsLoaded(RewardMoeny::PROMPT_SCENE))
        SceneManager::LoadScene(RewardMoeny::PROMPT_SCENE, LoadSceneMode::Additive);
}

} // namespace zorbel
