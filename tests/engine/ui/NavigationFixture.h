#pragma once

#include <initializer_list>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/render/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

namespace zorbel::enginetest {

/// A UI test that works the page with keys and pads: every step starts an input frame, feeds it, runs one
/// frame of navigation and then the engine's frame. Positions are screen pixels (the canvas is at scale 1).
class NavigationTest : public UiTest {
protected:
    /// Frames a little off 1/60 s, so that held-key repeats never land exactly on a frame boundary.
    static constexpr float STEP = 0.017f;

    /// A button (image plus Button) at a screen rectangle, on the fixture's canvas or under `parent`.
    Button* MakeButton(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject* go = Element(name, {0, 0}, {r.x, r.y}, {r.width, r.height}, parent);
        go->AddComponent<Image>();
        auto* button = go->AddComponent<Button>();
        button->colors.fadeDuration = 0.0f;
        return button;
    }
    /// A second root canvas (a page loaded over the first, or under it by sorting order).
    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        go->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
        return go;
    }

    void Step(std::initializer_list<InputEvent> feed = {}, float seconds = STEP) {
        Input::BeginFrame(seconds);
        for (const InputEvent& e : feed)
            Input::state().Feed(e);
        events->Navigate(Input::reading(), seconds);
        Frame(seconds);
    }
    /// A key pressed and let go within one frame.
    void Tap(KeyCode key) { Step({KeyEvent{key, true}, KeyEvent{key, false}}); }

    /// The name of the focused object, or "-".
    std::string Focused() const {
        const GameObject* go = events->currentSelectedGameObject();
        return go ? go->name() : "-";
    }
};

inline KeyCode Arrow(MoveDirection d) {
    switch (d) {
    case MoveDirection::Left:
        return KeyCode::LeftArrow;
    case MoveDirection::Right:
        return KeyCode::RightArrow;
    case MoveDirection::Up:
        return KeyCode::UpArrow;
    case MoveDirection::Down:
        return KeyCode::DownArrow;
    case MoveDirection::None:
        break;
    }
    return KeyCode::None;
}

inline const char* DirectionName(MoveDirection d) {
    switch (d) {
    case MoveDirection::Left:
        return "Left";
    case MoveDirection::Right:
        return "Right";
    case MoveDirection::Up:
        return "Up";
    case MoveDirection::Down:
        return "Down";
    case MoveDirection::None:
        break;
    }
    return "None";
}

} // namespace zorbel::enginetest
