#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "ui/FButtonAnimation.h"

namespace zorbel {

/// The menu button: a click (or a submit while it has the focus) plays the bounce and runs Press at its low
/// point. Menu pages subclass it and override Press.
class FButton : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    FButton();
    FButton(const FButton& other);

    /// The button's action (nothing by default).
    virtual void Press() {}

    FButtonAnimation& animation() { return m_animation; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;
    void Awake() override;
    void Update() override;

private:
    void Click();

    FButtonAnimation m_animation;
};

} // namespace zorbel
