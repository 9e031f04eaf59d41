#pragma once

#include "engine/Delegate.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace zorbel {

/// A selectable that raises `onClick` when a pointer is pressed and released over it.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace zorbel
