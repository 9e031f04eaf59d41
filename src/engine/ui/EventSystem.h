#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace zorbel {

class GameObject;

/// Routes pointers to the UI. Each frame (in its Update, so widgets react before the game reads its
/// controls) it raycasts every pointer against the canvases, topmost graphic first, and sends enter, exit,
/// down, up, click and drag events to the handlers on the hit object or its parents. Every finger is its own
/// pointer, so two buttons can be held at once; the mouse is pointer -1 (and hovers). A pointer over a
/// graphic that catches touches is the UI's: the race and the powers ask IsPointerOverGameObject before
/// acting on a touch.
class EventSystem : public Component {
public:
    /// The pointer id of the mouse.
    static constexpr int MOUSE_POINTER_ID = -1;
    /// Pixels a pressed pointer must move before it starts a drag.
    float pixelDragThreshold = 10.0f;
    /// Read the engine's Input in Update (off: the owner calls Process itself, as replays and tests do).
    bool readsInput = true;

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
};

} // namespace zorbel
