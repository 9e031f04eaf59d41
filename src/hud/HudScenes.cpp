/*
 * Ties three scene names to their builders; nothing is built until a scene is loaded, and the
 * HUD's canvas exists before `extra`, which may be empty, receives it.
 */
#include "hud/HudScenes.h"

#include "engine/SceneManager.h"
#include "hud/CountDownLayout.h"
#include "hud/HudLayout.h"

namespace zorbel {

void HudScenes::Register(std::function<void(GameObject* hudRoot)> extra) {
    SceneManager::Register(CONTROL_HUD, [extra = std::move(extra)](Scene&) {
        GameObject* root = HudLayout::Build();
        if (extra) extra(root);
    });
    SceneManager::Register(COUNT_DOWN, [](Scene&) { CountDownLayout::BuildStart(); });
    SceneManager::Register(COUNT_DOWN_10, [](Scene&) { CountDownLayout::BuildLastSeconds(); });
}

} // namespace zorbel
