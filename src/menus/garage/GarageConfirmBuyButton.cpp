/*
 * Forwards the press to the current garage page, if any.
 */
#include "menus/garage/GarageConfirmBuyButton.h"

#include "menus/garage/Garage.h"

namespace zorbel {

void GarageConfirmBuyButton::Press() {
    if (Garage* page = Garage::instace) page->ConfirmBuy();
}

} // namespace zorbel
