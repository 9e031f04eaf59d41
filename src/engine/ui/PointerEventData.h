#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"

namespace zorbel {

/// What the event system tells a widget about one pointer (a finger, or the mouse as pointer -1).
class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    /// Screen pixels from the bottom-left corner.
    Vector2 position;
    /// Movement since the last event of this pointer.
    Vector2 delta;
    /// Where the pointer went down.
    Vector2 pressPosition;
    InputButton button = InputButton::Left;
    /// Clicks in quick succession (1 for a single click).
    int clickCount = 0;
    float clickTime = 0.0f;
    bool dragging = false;
    bool eligibleForClick = false;

    /// The object under the pointer now, the one that took the press, the one being dragged.
    GameObject* pointerEnter() const { return m_enter.Get(); }
    GameObject* pointerPress() const { return m_press.Get(); }
    GameObject* pointerDrag() const { return m_drag.Get(); }

    /// A handler marks the event used when later ones should leave it alone.
    void Use() { m_used = true; }
    bool used() const { return m_used; }

private:
    friend class EventSystem;
    Ref<GameObject> m_enter;
    Ref<GameObject> m_press;
    Ref<GameObject> m_drag;
    Ref<GameObject> m_lastPress; // for counting quick repeated clicks
    bool m_used = false;
};

} // namespace zorbel
