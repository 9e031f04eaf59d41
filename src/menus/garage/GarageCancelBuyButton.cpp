/*
 * Passes a no to the current garage page, if there is one.
 */
#include "menus/garage/GarageCancelBuyButton.h"

#include "menus/garage/Garage.h"

namespace zorbel {

void GarageCancelBuyButton::Press() {
    if (Garage* page = Garage::instace) page->CancelBuy();
}

} // namespace zorbel
