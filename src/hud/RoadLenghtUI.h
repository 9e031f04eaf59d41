#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

/// The composite HUD's distance to the finish: the straight line from the rider to "game_finish", in
/// kilometres ("1.2"), refreshed ten times a second.
class RoadLenghtUI : public Component {
public:
    static constexpr float PERIOD = 0.1f;

    Ref<AtlasText> distanceToRoad;

    /// Kilometres shown for a straight-line distance in world units.
    static float Shown(float distance);

    void Awake() override;
    void Start() override;

private:
    Routine Refresh();
    bool FindFinish();

    Vector3 m_endRoad;
    bool m_hasEnd = false;
    float m_shown = -1.0f;
};

} // namespace zorbel
