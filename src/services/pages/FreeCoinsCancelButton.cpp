/*
 * Unloads the free-coins prompt's scene when pressed, and does nothing if that scene is not
 * loaded.
 */
#include "services/pages/FreeCoinsCancelButton.h"

#include "engine/SceneManager.h"
#include "services/RewardMoeny.h"

namespace zorbel {

void FreeCoinsCancelButton::Press() {
    if (SceneManager::IsLoaded(RewardMoeny::PROMPT_SCENE))
        SceneManager::UnloadSceneAsync(RewardMoeny::PROMPT_SCENE);
}

} // namespace zorbel
