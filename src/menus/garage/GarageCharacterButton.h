#pragma once

#include "menus/garage/GarageItemButton.h"
#include "progress/PlayerCharacter.h"

namespace zorbel {

/// A rider of the shop: bought once, then chosen to ride every motorcycle.
class GarageCharacterButton : public GarageItemButton {
public:
    PlayerCharacter character = PlayerCharacter::Otto;
    int price = 0;

    void Initialize() override;
    void Equip() override;
    void Buy() override;
};

} // namespace zorbel
