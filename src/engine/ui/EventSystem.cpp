/*
 * Turns the pointers of a frame into calls on UI handlers. Update gathers input and hands it to
 * Process, which matches each pointer by id to a record kept between frames; ProcessPointer
 * compares the two to find presses and releases and goes through EnterExit, Press, Drag and
 * Release. That record is the shared state: Press chooses the press and drag targets, Drag may
 * take the press away, and Release reads what is left and clears it. Navigation of the focus runs
 * after the pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UISystem.h"

namespace zorbel {

namespace {

// The engine's event system: the first one to wake.
struct CurrentEventSystem {
    Ref<EventSystem> system;
};
Ref<EventSystem>& Current() {
    return EngineContext::Current().Get<CurrentEventSystem>().system;
}
constexpr float MULTI_CLICK_SECONDS = 0.3f;
constexpr const char* POINTER_EVENT = "A pointer event";

// Lists the object first and its root last; null gives an empty list, so EnterExit can treat "over
// nothing" like any other target.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> chain;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        chain.push_back(t->gameObject());
    return chain;
}

} // namespace

EventSystem* EventSystem::current() {
    EngineContext* context = EngineContext::TryCurrent();
    return context ? context->Get<CurrentEventSystem>().system.Get() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    EventSystem* es = current();
    if (!es) return false;
    const PointerEventData* data = es->pointer(pointerId);
    if (!data && pointerId == InputState::MOUSE_FINGER_ID && !Input::touchSupported())
        data = es->pointer(MOUSE_POINTER_ID);
    if (!data) return false;
    for (const Pointer& p : es->m_pointers)
        if (&p.data == data) return p.over;
    return false;
}

void EventSystem::Awake() {
    if (!Current()) Current() = this;
}

void EventSystem::OnDestroy() {
    m_focus.Clear();
    // Only the system that holds the slot empties it; the next Update of another one then claims
    // it.
    if (Current().Get() == this) Current() = Ref<EventSystem>();
}

bool EventSystem::SetSelectedGameObject(GameObject* go) {
    return m_focus.Select(go);
}

void EventSystem::PointerSelect(GameObject* go) {
    if (sendNavigationEvents) m_focus.Select(go, false); // it is where the pointer is: no scrolling
}

void EventSystem::Navigate(const InputState& input, float unscaledDeltaSeconds) {
    if (sendNavigationEvents) m_focus.Step(input, unscaledDeltaSeconds);
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    for (const Pointer& p : m_pointers)
        if (p.data.pointerId == pointerId) return &p.data;
    return nullptr;
}

std::vector<EventSystem::PointerInput> EventSystem::ReadInput() {
    std::vector<PointerInput> pointers;
    if (Input::touchSupported()) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            // A touch that ended this frame is still listed, with down false, so its release
            // happens at its final position.
            const bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
            pointers.push_back({t.fingerId, t.position, down});
        }
    } else {
        pointers.push_back({MOUSE_POINTER_ID, Input::mousePosition(), Input::GetMouseButton(0)});
    }
    return pointers;
}

void EventSystem::Update() {
    // The scene that made the current one may be gone: the next one to run takes over.
    if (!Current()) Current() = this;
    if (!readsInput) return;
    Process(ReadInput());
    // Only the engine's own event system moves the focus, so two never fight over it.
    if (Current().Get() == this) Navigate(Input::reading(), Time::unscaledDeltaTime());
}

EventSystem::Pointer& EventSystem::Find(int id) {
    for (Pointer& p : m_pointers)
        if (p.data.pointerId == id) return p;
    // Growing the vector can move the records, so a reference from an earlier call must not be
    // used after this one.
    m_pointers.emplace_back();
    m_pointers.back().data.pointerId = id;
    return m_pointers.back();
}

void EventSystem::Process(const std::vector<PointerInput>& pointers) {
    if (Engine* engine = Engine::TryCurrent()) UISystem::Of(*engine).Update();
    for (Pointer& p : m_pointers)
        p.seen = false;
    for (const PointerInput& input : pointers) {
        Pointer& p = Find(input.id);
        p.seen = true;
        ProcessPointer(p, input, true);
    }
    // Fingers gone without an "up" of their own are lifted where they were last.
    for (std::size_t i = 0; i < m_pointers.size(); ++i) {
        if (m_pointers[i].seen) continue;
        PointerInput last{m_pointers[i].data.pointerId, m_pointers[i].data.position, false};
        ProcessPointer(m_pointers[i], last, false);
    }
    std::erase_if(m_pointers, [](const Pointer& p) { return !p.seen; });
}

void EventSystem::ProcessPointer(Pointer& p, const PointerInput& input, bool present) {
    PointerEventData& data = p.data;
    data.m_used = false;
    // A first sighting has no earlier position to measure from; after that, going from (100, 50)
    // to (103, 54) gives (3, 4).
    data.delta = p.fresh ? Vector2() : input.position - data.position;
    p.fresh = false;
    data.position = input.position;

    UISystem* ui = nullptr;
    if (Engine* engine = Engine::TryCurrent()) ui = &UISystem::Of(*engine);
    const UISystem::Item* hit = ui ? ui->Raycast(input.position) : nullptr;
    GameObject* hitGo = hit ? hit->graphic->gameObject() : nullptr;
    p.over = hitGo != nullptr;

    // Up to down is a press, down to up a release, down to down a hold; both are worked out before
    // p.down changes.
    const bool pressed = input.down && !p.down;
    const bool released = !input.down && p.down;
    const bool touch = data.pointerId != MOUSE_POINTER_ID;

    if (touch && !input.down && !p.down) {
        // A finger that is not on the screen hovers over nothing.
        EnterExit(data, nullptr);
        return;
    }
    EnterExit(data, hitGo);
    if (pressed) {
        p.down = true;
        Press(data, hitGo);
    }
    // Skipped on the release frame, so movement that arrives together with the up is not sent as a
    // drag.
    if (p.down && !released) Drag(data);
    if (released) {
        p.down = false;
        Release(data, hitGo);
        // A lifted finger leaves what it was over, and so does a held mouse that dropped out of
        // the list; a mouse still present goes on hovering.
        if (touch || !present) EnterExit(data, nullptr);
    }
}

// Tells only the objects whose state changes. Going from [label, button, panel] to [icon, button,
// panel] sends an exit to the label and an enter to the icon; the shared button and panel hear
// nothing.
void EventSystem::EnterExit(PointerEventData& data, GameObject* target) {
    GameObject* old = data.pointerEnter();
    if (old == target) return;
    const std::vector<GameObject*> oldChain = Chain(old);
    const std::vector<GameObject*> newChain = Chain(target);
    auto in = [](const std::vector<GameObject*>& chain, GameObject* go) {
        return std::find(chain.begin(), chain.end(), go) != chain.end();
    };
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* go : oldChain)
        if (!in(newChain, go)) exits.emplace_back(go);
    for (GameObject* go : newChain)
        if (!in(oldChain, go)) enters.emplace_back(go);
    data.m_enter = Ref<GameObject>(target);
    for (const Ref<GameObject>& go : exits)
        ExecuteEvents::Execute<IPointerExitHandler>(go.Get(), POINTER_EVENT,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Chains run from child to parent, so walking backwards enters parents before children, the
    // reverse of the exits.
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        ExecuteEvents::Execute<IPointerEnterHandler>(
            it->Get(), POINTER_EVENT, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.dragging = false;
    data.delta = Vector2();
    // The nearest down handler takes the press; with none, the nearest click handler does, so an
    // object that handles only clicks can still match in Release.
    GameObject* press = ExecuteEvents::HandlerOf<IPointerDownHandler>(hit);
    if (!press) press = ExecuteEvents::HandlerOf<IPointerClickHandler>(hit);
    const float now = Time::unscaledTime();
    // Each press on the same target within 0.3 s of the one before adds to the count: presses at
    // 1.0, 1.2 and 1.4 s count 1, 2, 3, and one at 1.8 s starts again at 1. m_lastPress is
    // compared because Release empties m_press.
    if (press && press == data.m_lastPress.Get() && now - data.clickTime < MULTI_CLICK_SECONDS)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.m_press = Ref<GameObject>(press);
    data.m_lastPress = data.m_press;
    data.m_drag = Ref<GameObject>(ExecuteEvents::HandlerOf<IDragHandler>(hit));
    ExecuteEvents::Execute<IPointerDownHandler>(press, POINTER_EVENT,
                                                [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag();
    if (!drag) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        // Compares squares: at threshold 10, a move of (6, 7) gives 85 against 100 and stays a
        // press, while (6, 8) gives 100 and starts the drag.
        if (moved.sqrMagnitude() < pixelDragThreshold * pixelDragThreshold) return;
        data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, POINTER_EVENT,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // A drag that belongs to something else (a list under a button) takes the press away from it.
        if (GameObject* press = data.pointerPress(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, POINTER_EVENT,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // Release then finds no press, so the object gets no second up and no click.
            data.m_press = Ref<GameObject>();
        }
        data.eligibleForClick = false;
    }
    // A held pointer that stands still sends no drag. The target is read again because a handler
    // above may have destroyed it.
    if (data.delta.sqrMagnitude() > 0.0f)
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag(), POINTER_EVENT,
                                             [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* hit) {
    GameObject* press = data.pointerPress();
    ExecuteEvents::Execute<IPointerUpHandler>(press, POINTER_EVENT,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to be over the same click handler that took the press, so sliding
    // off before lifting cancels it.
    GameObject* clickTarget = ExecuteEvents::HandlerOf<IPointerClickHandler>(hit);
    if (press && press == clickTarget && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, POINTER_EVENT, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag(), POINTER_EVENT,
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared after the calls, so handlers still see the drag and press state; m_lastPress and
    // clickTime stay for counting the next press.
    data.dragging = false;
    data.eligibleForClick = false;
    data.m_press = Ref<GameObject>();
    data.m_drag = Ref<GameObject>();
}

} // namespace zorbel
