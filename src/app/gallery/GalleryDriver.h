#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UI/BarControl.h"
#include "ui/UI/MaskableGraphicControler.h"

namespace zorbel {

/// Keeps the gallery alive: the clock ticks, the coins count up, bars and dials fill and empty.
class GalleryDriver : public Component {
public:
    Ref<Text> clock;
    Ref<Text> coins;
    Ref<Text> dialLabel;
    Ref<Text> sliderLabel;
    Ref<Text> lastClick;
    /// Pulses the hint line.
    Ref<UI::MaskableGraphicControler> hint;
    Ref<UI::BarControl> health;
    Ref<UI::BarControl> nitro;
    Ref<UI::BarControl> shield;
    Ref<UI::BarControl> wheelie;
    Ref<Image> dial;
    Ref<Slider> slider;
    /// Seconds on the clock when the gallery opens.
    float startTime = 83.5f;

    /// A count with "." between thousands.
    static std::string FormatCount(long long value);

    void Update() override;

private:
    float m_time = 0.0f;
};

} // namespace zorbel
