#pragma once

#include "engine/ui/PointerEventData.h"

namespace zorbel {

/// A component that wants to know when the pointer that went down on the element was lifted (anywhere).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace zorbel
