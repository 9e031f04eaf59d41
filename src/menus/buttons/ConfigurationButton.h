#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// The home page's settings button: lays the settings page over it.
class ConfigurationButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
