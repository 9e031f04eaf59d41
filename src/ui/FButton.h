#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "ui/FButtonAnimation.h"

namespace zorbel {

/// The menu button: a click plays the bounce and runs Press at its low point. Menu pages subclass it and
/// override Press.
class FButton : public Selectable, public IPointerClickHandler {
public:
    FButton();
    FButton(const FButton& other);

    /// The button's action (nothing by default).
    virtual void Press() {}

    FButtonAnimation& animation() { return m_animation; }

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;
    void Update() override;

private:
    FButtonAnimation m_animation;
};

} // namespace zorbel
