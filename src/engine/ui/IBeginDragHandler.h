#pragma once

#include "engine/ui/PointerEventData.h"

namespace zorbel {

/// A component that wants to know when a pressed pointer moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace zorbel
