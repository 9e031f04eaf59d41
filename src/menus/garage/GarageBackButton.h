#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// Back from the garage: closes what is open over it, else goes to the level map.
class GarageBackButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
