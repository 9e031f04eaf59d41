#pragma once

#include "menus/garage/GarageCatalogue.h"
#include "menus/garage/GarageItemButton.h"

namespace zorbel {

/// An outfit or a paint of the shop: the skin it sells and its number in the display model's list.
class GarageSkinButton : public GarageItemButton {
public:
    GarageCatalogue::Offer Skin;
    int SkinIndex = 0;

protected:
    /// Shows the skin's picture (or a swatch of its colour) on the button.
    void ShowSkin();
};

} // namespace zorbel
