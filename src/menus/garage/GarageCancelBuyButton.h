#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// No to the question a tap on the stand asks.
class GarageCancelBuyButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
