/*
 * Passes a press to the current garage page's stand, and does nothing without a page.
 */
#include "menus/garage/GarageArrowButton.h"

#include "menus/garage/Garage.h"

namespace zorbel {

void GarageArrowButton::Press() {
    Garage* page = Garage::instace;
    if (!page) return;
    if (direction == Direction::Right)
        page->stand.Next();
    else
        page->stand.Back();
}

} // namespace zorbel
