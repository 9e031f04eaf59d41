/*
 * Stacks three scenes additively on the race, the HUD first and the countdown last. One scene name
 * stands for its whole group when checking registration, so a group already known is not
 * registered again.
 */
#include "app/race/RaceOverlays.h"

#include "controls/ControlScenes.h"
#include "engine/SceneManager.h"
#include "hud/HudScenes.h"

namespace zorbel {

void RaceOverlays::Add(const std::optional<std::string>& controls) {
    if (!SceneManager::IsRegistered(HudScenes::CONTROL_HUD)) HudScenes::Register();
    if (!SceneManager::IsRegistered(ControlScenes::TILT)) ControlScenes::Register();
    SceneManager::LoadScene(HudScenes::CONTROL_HUD, LoadSceneMode::Additive);
    SceneManager::LoadScene(controls ? controls->c_str() : ControlScenes::SceneForSettings(),
                            LoadSceneMode::Additive);
    SceneManager::LoadScene(HudScenes::COUNT_DOWN, LoadSceneMode::Additive);
}

} // namespace zorbel
