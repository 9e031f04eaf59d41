#pragma once

#include <array>

#include "engine/Delegate.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "ui/ClickKeyFrame.h"

namespace zorbel {

/// A menu button with the same bounce as FButton, kept in its own fields, that raises an assignable click
/// event and then its OnClick hook at the bounce's low point. A submit while it has the focus is a click.
class BaseButton : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Raised at the bounce's low point, before OnClick.
    Event<> m_onClick;

    /// The button's own action (nothing by default).
    virtual void OnClick() {}

    bool animationActive() const { return m_animationActive; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;
    void Update() override;

private:
    void Click();

    std::array<ClickKeyFrame, 4> m_keyFrames = ClickKeyFrame::Sequence();
    bool m_animationActive = false;
    bool m_callAction = false;
    int m_index = 0;
    float m_time = 0.0f;
};

} // namespace zorbel
