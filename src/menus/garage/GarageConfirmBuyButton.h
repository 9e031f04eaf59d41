#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// Yes to the question a tap on the stand asks: buys the motorcycle on it.
class GarageConfirmBuyButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
