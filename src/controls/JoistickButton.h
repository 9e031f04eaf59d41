#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "ui/UI/GameButton.h"

namespace zorbel {

/// An on-screen stick that slides left and right: dragged, its knob (the button image) follows the finger
/// across the button's width; each frame the knob's place, through `curve`, steers like a tilt.
class JoistickButton : public UI::GameButton,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    /// Knob place (-1 left to 1 right) to tilt.
    AnimationCurve curve = AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);

    /// The knob's place, -1 to 1.
    float knob() const;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override;
    /// A finger that slides off the stick keeps dragging it.
    void Release() override;

private:
    float HalfWidth() const;
    void Rest();

    Vector2 m_position;
    bool m_dragging = false;
};

} // namespace zorbel
