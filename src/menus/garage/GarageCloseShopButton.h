#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// Closes the shop, back to the stand and its main button.
class GarageCloseShopButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
