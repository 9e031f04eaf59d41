#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// Shows the tutorial of the current control scheme over the page.
class OpenTutorialButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
