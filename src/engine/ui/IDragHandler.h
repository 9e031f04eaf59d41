#pragma once

#include "engine/ui/PointerEventData.h"

namespace zorbel {

/// A component that wants to know when a dragging pointer moved.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace zorbel
