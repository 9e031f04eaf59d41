#pragma once

#include "engine/Delegate.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace zorbel {

/// A selectable that raises `onClick` when a pointer is pressed and released over it, or when it is
/// submitted while it has the focus.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

private:
    void Click();
};

} // namespace zorbel
