#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "hud/EnginePitch.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

/// The composite speedometer: the rev needle with the odometer and the speed under it. Its speed is the
/// rider's speed cut to a whole number and then scaled and rounded (20 reads 30), where UI::Controls::Speed
/// scales first and cuts after (29).
class RPMArrowUI : public Component {
public:
    Ref<AtlasText> odometer;
    Ref<AtlasText> speed;
    Ref<Image> rmpArrow;
    float rmpArrowMaxAngle = 105.0f;
    float rmpArrowDamp = 20.0f;
    /// A radial fill showing the needle's reading (the canvas draws no turned images); may be left empty.
    Ref<Image> arc;
    /// Share of the arc image's circle that the needle's whole swing covers.
    float arcSpan = 0.75f;

    /// The figure shown for a rider speed.
    static int ShownSpeed(float riderSpeed);

    int currentODO() const { return m_currentODO; }
    int shownSpeed() const { return m_speed; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void WriteSpeed();

    Ref<Transform> m_needle;
    EnginePitch m_pitch;
    int m_currentODO = 0;
    int m_speed = 0;
};

} // namespace zorbel
