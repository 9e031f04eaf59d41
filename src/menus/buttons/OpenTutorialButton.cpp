/*
 * A press asks the level manager to load the tutorial.
 */
#include "menus/buttons/OpenTutorialButton.h"

#include "flow/LevelManager.h"

namespace zorbel {

void OpenTutorialButton::Press() {
    LevelManager::LoadTutorial();
}

} // namespace zorbel
