#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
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

template <typename I>
bool Handles(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (c->enabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The object at or above `go` that handles I, or null.
template <typename I>
GameObject* HandlerOf(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (Handles<I>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls every enabled handler of I on `go`; handlers may destroy or disable things meanwhile.
template <typename I, typename F>
void Execute(GameObject* go, F&& call) {
    if (!go || !go->activeInHierarchy()) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        Guarded(c, "A pointer event", [&] { call(*dynamic_cast<I*>(c)); });
    }
}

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
    if (Current().Get() == this) Current() = Ref<EventSystem>();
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
            const bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
            pointers.push_back({t.fingerId, t.position, down});
        }
    } else {
        pointers.push_back({MOUSE_POINTER_ID, Input::mousePosition(), Input::GetMouseButton(0)});
    }
    return pointers;
}

void EventSystem::Update() {
    if (readsInput) Process(ReadInput());
}

EventSystem::Pointer& EventSystem::Find(int id) {
    for (Pointer& p : m_pointers)
        if (p.data.pointerId == id) return p;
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
    data.delta = p.fresh ? Vector2() : input.position - data.position;
    p.fresh = false;
    data.position = input.position;

    UISystem* ui = nullptr;
    if (Engine* engine = Engine::TryCurrent()) ui = &UISystem::Of(*engine);
    const UISystem::Item* hit = ui ? ui->Raycast(input.position) : nullptr;
    GameObject* hitGo = hit ? hit->graphic->gameObject() : nullptr;
    p.over = hitGo != nullptr;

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
    if (p.down && !released) Drag(data);
    if (released) {
        p.down = false;
        Release(data, hitGo);
        if (touch || !present) EnterExit(data, nullptr);
    }
}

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
        Execute<IPointerExitHandler>(go.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        Execute<IPointerEnterHandler>(it->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.dragging = false;
    data.delta = Vector2();
    GameObject* press = HandlerOf<IPointerDownHandler>(hit);
    if (!press) press = HandlerOf<IPointerClickHandler>(hit);
    const float now = Time::unscaledTime();
    if (press && press == data.m_lastPress.Get() && now - data.clickTime < MULTI_CLICK_SECONDS)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.m_press = Ref<GameObject>(press);
    data.m_lastPress = data.m_press;
    data.m_drag = Ref<GameObject>(HandlerOf<IDragHandler>(hit));
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag();
    if (!drag) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        if (moved.sqrMagnitude() < pixelDragThreshold * pixelDragThreshold) return;
        data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // A drag that belongs to something else (a list under a button) takes the press away from it.
        if (GameObject* press = data.pointerPress(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.m_press = Ref<GameObject>();
        }
        data.eligibleForClick = false;
    }
    if (data.delta.sqrMagnitude() > 0.0f)
        Execute<IDragHandler>(data.pointerDrag(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* hit) {
    GameObject* press = data.pointerPress();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickTarget = HandlerOf<IPointerClickHandler>(hit);
    if (press && press == clickTarget && data.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.eligibleForClick = false;
    data.m_press = Ref<GameObject>();
    data.m_drag = Ref<GameObject>();
}

} // namespace zorbel
