#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"

namespace zorbel {

/// The chooser's steering-sensitivity slider: starts at the chooser's value and writes back into it.
class SensibilitySlider : public Component {
public:
    Ref<Slider> slider;

    void Start() override;
};

} // namespace zorbel
