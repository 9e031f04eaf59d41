#pragma once

#include "engine/Ref.h"
#include "menus/garage/GarageItemButton.h"

namespace zorbel {

class Text;

/// A helmet of the shop, by helmet number (0: riding without one, which every rider owns). The helmet
/// worn is each rider's own.
class GarageHelmetButton : public GarageItemButton {
public:
    int helmetIndex = 0;
    /// The extra health it gives.
    Ref<Text> shieldValue;

    void Initialize() override;
    void Selected() override;
    void Equip() override;
    void Buy() override;
};

} // namespace zorbel
