/*
 * Leaves the closing order to the garage page, and loads the level map itself when there is no
 * page.
 */
#include "menus/garage/GarageBackButton.h"

#include "flow/LevelManager.h"
#include "menus/garage/Garage.h"

namespace zorbel {

void GarageBackButton::Press() {
    if (Garage* page = Garage::instace)
        page->Back();
    else
        LevelManager::LoadLevelSelected();
}

} // namespace zorbel
