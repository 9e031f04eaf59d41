#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/PointerEventData.h"

namespace zorbel {

class GameObject;
class InputState;

/// Routes pointers to the UI. Each frame (in its Update, so widgets react before the game reads its
/// controls) it raycasts every pointer against the canvases, topmost graphic first, and sends enter, exit,
/// down, up, click and drag events to the handlers on the hit object or its parents. Every finger is its own
/// pointer, so two buttons can be held at once; the mouse is pointer -1 (and hovers). A pointer over a
/// graphic that catches touches is the UI's: the race and the powers ask IsPointerOverGameObject before
/// acting on a touch.
///
/// It also keeps the keyboard-and-pad focus (see FocusNavigator): the arrows, a pad's d-pad or left stick
/// move it between the selectables of the page on top, Enter, keypad Enter or a pad's A submit the focused
/// control (a button does what a click does), and a click on a control moves the focus to it; a pointer
/// that only moves leaves the focus alone. Escape and a pad's B are the pages' back
/// (`Input::GetBackKeyDown()`), never a submit.
class EventSystem : public Component {
public:
    /// The pointer id of the mouse.
    static constexpr int MOUSE_POINTER_ID = -1;
    /// Pixels a pressed pointer must move before it starts a drag.
    float pixelDragThreshold = 10.0f;
    /// Read the engine's Input in Update (off: the owner calls Process and Navigate itself, as replays and
    /// tests do).
    bool readsInput = true;
    /// Keep a keyboard-and-pad focus (off: no control is ever focused, a click included).
    bool sendNavigationEvents = true;

    /// One pointer as seen this frame.
    struct PointerInput {
        int id = MOUSE_POINTER_ID;
        Vector2 position;
        bool down = false;
    };

    /// The event system of the running scene (the first awake), or null.
    static EventSystem* current();
    /// Whether the pointer (a touch's finger id, or -1 for the mouse) is over the UI. Without an event
    /// system nothing is. On a desktop the mouse also plays touch finger 0, so 0 answers for the mouse there.
    static bool IsPointerOverGameObject(int pointerId = MOUSE_POINTER_ID);

    /// Handles this frame's pointers: the mouse when there is no touch screen, else every finger.
    void Update() override;
    /// Handles an explicit list of pointers (tests, replays): a pointer missing from the list is lifted and
    /// forgotten.
    void Process(const std::vector<PointerInput>& pointers);
    /// The pointers read from the engine's Input this frame.
    static std::vector<PointerInput> ReadInput();

    /// The object with the keyboard-and-pad focus, or null.
    GameObject* currentSelectedGameObject() const { return m_focus.selected(); }
    /// Moves the focus to `go` (null clears it) and scrolls it into view; false, focus unchanged, when `go`
    /// has no selectable that can take the focus. The focus stays on the topmost page: a control of a page
    /// underneath takes it only once that page is on top again.
    bool SetSelectedGameObject(GameObject* go);
    /// One frame of keys-and-pads navigation from `input`, `unscaledDeltaSeconds` after the last (Update
    /// runs it from the engine's Input). Nothing while sendNavigationEvents is off.
    void Navigate(const InputState& input, float unscaledDeltaSeconds);
    /// The held-key repeat and stick threshold the navigation uses.
    NavigationInput& navigationInput() { return m_focus.input; }
    /// A click on a selectable: takes the focus to it when it can have it.
    void PointerSelect(GameObject* go);

    /// The state kept for a pointer, or null when it is not known.
    const PointerEventData* pointer(int pointerId) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool over = false;
        bool seen = false;
        bool fresh = true;
    };
    Pointer& Find(int id);
    void ProcessPointer(Pointer& p, const PointerInput& input, bool present);
    void EnterExit(PointerEventData& data, GameObject* target);
    void Press(PointerEventData& data, GameObject* hit);
    void Release(PointerEventData& data, GameObject* hit);
    void Drag(PointerEventData& data);

    std::vector<Pointer> m_pointers;
    FocusNavigator m_focus;
};

} // namespace zorbel
