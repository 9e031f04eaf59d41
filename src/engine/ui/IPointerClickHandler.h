#pragma once

#include "engine/ui/PointerEventData.h"

namespace zorbel {

/// A component that wants to know when pressed and released over the same element.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace zorbel
