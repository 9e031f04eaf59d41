#pragma once

#include "menus/garage/GarageSkinButton.h"

namespace zorbel {

/// An outfit of the current rider; outfit 0 of both riders comes with them.
class GarageCharacterSkinButton : public GarageSkinButton {
public:
    void Initialize() override;
    void Selected() override;
    void Equip() override;
    void Buy() override;
};

} // namespace zorbel
