#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"

namespace zorbel {

class Light;
class MotocycleStand;

/// The stand's light: an owned motorcycle stands in the light, the selected one in a warmer light of its
/// own, one not owned yet in the dark.
class GarageLightManager : public Component {
public:
    Ref<Light> light;
    Color lightColorSelect = Color::FromBytes(236, 240, 255);
    Color lightColorCurrent = Color::FromBytes(255, 226, 160);

    /// Follows the motorcycle the stand shows (after it picked its main button).
    void Refresh(const MotocycleStand& stand);
    /// The light is on for the motorcycle shown.
    bool lit() const;
};

} // namespace zorbel
