/*
 * A press asks the level manager to load the settings page.
 */
#include "menus/buttons/ConfigurationButton.h"

#include "flow/LevelManager.h"

namespace zorbel {

void ConfigurationButton::Press() {
    LevelManager::LoadConfiguration();
}

} // namespace zorbel
