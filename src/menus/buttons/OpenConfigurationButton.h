#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// The level map's settings button: lays the settings page over it.
class OpenConfigurationButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
