#pragma once

#include "engine/Component.h"
#include "engine/physics/LayerMask.h"

namespace zorbel {

/// Gives the layers in `layer` their own draw distance on the camera of this object, so small props stop
/// being drawn long before the road does.
class CullForLayer : public Component {
public:
    LayerMask layer;
    float distance = 0.0f;

    void Start() override;
};

} // namespace zorbel
