#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// Closes the not-enough-coins prompt.
class GarageCoinsOkButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
