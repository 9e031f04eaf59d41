#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// The free-coins prompt's cancel button: closes the prompt.
class FreeCoinsCancelButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
