#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Clips the maskable graphics below it to its rectangle (scroll views), for drawing and for touches.
class RectMask : public Component {
public:
    void Awake() override;
};

} // namespace zorbel
