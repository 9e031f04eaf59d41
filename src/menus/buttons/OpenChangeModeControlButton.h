#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// Opens the control-scheme chooser ("Controls") over the page.
class OpenChangeModeControlButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
