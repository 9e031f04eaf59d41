#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UISystem.h"

namespace zorbel::enginetest {

/// Records the pointer events an object receives, as "<object>.<Event>" lines, with the pointer id.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    explicit PointerRecorder(Events* events) : m_events(events) {}
    void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }
    void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override {
        dragged = dragged + e.delta;
        Note("Drag", e);
    }
    void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }

    Vector2 dragged;

private:
    void Note(const char* what, const PointerEventData& e) {
        m_events->push_back(name() + "." + what + "#" + std::to_string(e.pointerId));
    }
    Events* m_events;
};

/// A UI test: an engine with a null renderer (so draw calls are counted), a 1920x1080 reference canvas that
/// follows the height, and an event system driven by hand.
class UiTest : public RenderTest {
protected:
    UiTest() {
        backend = std::make_shared<NullRenderBackend>();
        render().SetBackend(backend);
        Screen::SetResolution(1920, 1080);
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = 1.0f;
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        events->readsInput = false;
    }
    ~UiTest() override { SafeArea::SetScreenInsets(Vector4()); }

    UISystem& ui() { return UISystem::Of(engine()); }

    /// An element under `parent` (the canvas by default) anchored and pivoted at `anchor`.
    GameObject* Element(const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                        GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, (parent ? parent : canvasObject)->transform());
        go->AddComponent<RectTransform>()->Place(anchor, position, size);
        return go;
    }
    /// A plain image (catching touches) with a pointer recorder.
    GameObject* Target(const std::string& name, Vector2 position, Vector2 size,
                       GameObject* parent = nullptr) {
        GameObject* go = Element(name, {0, 0}, position, size, parent);
        go->AddComponent<Image>();
        go->AddComponent<PointerRecorder>(&m_pointerEvents);
        return go;
    }

    /// Sends one frame's pointers, then runs the frame.
    void Pointers(const std::vector<EventSystem::PointerInput>& pointers, float seconds = FRAME) {
        events->Process(pointers);
        Frame(seconds);
    }
    Events TakePointer() { return std::exchange(m_pointerEvents, {}); }

    std::shared_ptr<NullRenderBackend> backend;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    EventSystem* events = nullptr;
    Events m_pointerEvents;
};

/// A finger (or the mouse, id -1) at a screen point, down or not.
inline EventSystem::PointerInput P(int id, float x, float y, bool down = true) {
    return {id, Vector2(x, y), down};
}

} // namespace zorbel::enginetest
