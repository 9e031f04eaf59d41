#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "hud/EnginePitch.h"
#include "hud/RiderLink.h"
#include "rider/PlayerEngine.h"

namespace zorbel::UI::Controls {

/// The rev needle: turned by `maxAngle` degrees at the engine's idle pitch and not at all at its top pitch,
/// swinging there at `damp` per second. The canvas draws no turned images, so the needle's reading also fills
/// `arc`, a radial image under it, when one is given.
class RmpArrow : public Component {
public:
    float maxAngle = 105.0f;
    float damp = 20.0f;
    /// A radial fill showing the revs (full at top pitch); may be left empty.
    Ref<Image> arc;
    /// Share of the arc image's circle that full revs cover.
    float arcSpan = 0.75f;

    /// The needle's angle now, degrees (0 at top pitch).
    float angle() const { return m_angle; }

    void Update() override;

private:
    EnginePitch m_pitch;
    RiderLink<PlayerEngine> m_engine;
    float m_angle = 105.0f;
};

} // namespace zorbel::UI::Controls
