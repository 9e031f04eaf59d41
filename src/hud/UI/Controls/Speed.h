#pragma once

#include "ui/text/AtlasTextControl.h"

namespace zorbel::UI::Controls {

/// The speedometer's figure: the rider's display speed cut to a whole number.
class Speed : public AtlasTextControl<int> {
public:
    void Update() override;
};

} // namespace zorbel::UI::Controls
