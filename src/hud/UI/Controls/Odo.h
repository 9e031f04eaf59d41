#pragma once

#include "ui/text/AtlasTextControl.h"

namespace zorbel::UI::Controls {

/// The selected motorcycle's odometer in whole kilometres. It adds the race's distance to the record as the
/// rider goes, and takes a step of the distance quest each time the whole number changes.
class Odo : public AtlasTextControl<int> {
public:
    void Start() override;
    void Update() override;
};

} // namespace zorbel::UI::Controls
