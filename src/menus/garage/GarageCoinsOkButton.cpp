/*
 * Passes the press to LevelManager, which unloads the prompt.
 */
#include "menus/garage/GarageCoinsOkButton.h"

#include "flow/LevelManager.h"

namespace zorbel {

void GarageCoinsOkButton::Press() {
    LevelManager::UnloadPromtNotCoins();
}

} // namespace zorbel
