#pragma once

#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IMoveHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace zorbel {

/// A value between a minimum and a maximum, set by pressing or dragging along the slider's rectangle, or
/// with the arrows along it while it has the focus (a tenth of the range a step, or 1 with wholeNumbers);
/// the fill stretches to the value and the handle sits at it.
class Slider : public Selectable, public IDragHandler, public IMoveHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    /// Raised with the new value whenever it changes.
    Event<float> onValueChanged;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    /// Sets the range (swapped when reversed); the value is clamped into it.
    void SetRange(float min, float max);
    float value() const { return m_value; }
    /// Clamps (and rounds, with wholeNumbers), moves the visuals, raises onValueChanged when it changed.
    void SetValue(float value);
    /// Like SetValue without raising onValueChanged.
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 of the range.
    float normalizedValue() const;

    RectTransform* fillRect() const { return m_fill.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return m_handle.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    /// The arrows along the slider step it (and are used even at an end); the others move the focus on.
    bool OnMove(MoveDirection direction) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FromPointer(const PointerEventData& eventData);

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
};

} // namespace zorbel
