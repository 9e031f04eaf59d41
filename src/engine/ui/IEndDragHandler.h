#pragma once

#include "engine/ui/PointerEventData.h"

namespace zorbel {

/// A component that wants to know when a dragging pointer was lifted.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace zorbel
