/*
 * A press asks the level manager to load the settings page.
 */
#include "menus/buttons/OpenConfigurationButton.h"

#include "flow/LevelManager.h"

namespace zorbel {

void OpenConfigurationButton::Press() {
    LevelManager::LoadConfiguration();
}

} // namespace zorbel
