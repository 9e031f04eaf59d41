#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// Opens the shop on its helmets.
class GarageShopButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
