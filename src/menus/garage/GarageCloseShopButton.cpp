/*
 * Hands the press to the tab manager; with no instance nothing happens.
 */
#include "menus/garage/GarageCloseShopButton.h"

#include "menus/garage/GarageTabManager.h"

namespace zorbel {

void GarageCloseShopButton::Press() {
    if (GarageTabManager* tabs = GarageTabManager::instance) tabs->CloseMenu();
}

} // namespace zorbel
