/*
 * Passes a press to the live tab manager, or drops it when there is none.
 */
#include "menus/garage/GarageShopButton.h"

#include "menus/garage/GarageTabManager.h"

namespace zorbel {

void GarageShopButton::Press() {
    if (GarageTabManager* tabs = GarageTabManager::instance) tabs->OpenShop();
}

} // namespace zorbel
