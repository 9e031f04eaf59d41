/*
 * A press asks the level manager to load the control-scheme chooser.
 */
#include "menus/buttons/OpenChangeModeControlButton.h"

#include "flow/LevelManager.h"

namespace zorbel {

void OpenChangeModeControlButton::Press() {
    LevelManager::LoadSelectControlMode();
}

} // namespace zorbel
