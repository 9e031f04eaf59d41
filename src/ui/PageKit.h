#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/FirstSelected.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"

namespace zorbel {

/// The house style of the game's pages, as builders: a dimmed backdrop over what lies beneath, a framed panel
/// with a title, pill and round buttons with their labels. Each returns what a page wires up.
namespace PageKit {

inline const Vector2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1}, LEFT{0, 0.5f}, CENTER{0.5f, 0.5f},
    RIGHT{1, 0.5f}, BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
inline const Color GOLD{1.0f, 0.86f, 0.3f, 1.0f};
inline const Color SOFT{0.78f, 0.84f, 1.0f, 1.0f};

/// A page's canvas drawn above the pages made before it (`order` higher than theirs).
GameObject* PageCanvas(const std::string& name, int order);
/// The part of a page's canvas clear of the screen's notches and rounded corners.
Transform* Safe(GameObject* canvas);
/// A full-screen shade that also catches every touch meant for what lies beneath.
Image* Backdrop(Transform* canvas, float alpha = 0.55f);
/// A framed panel centred at `position` with its title along the top.
Transform* Panel(Transform* parent, const std::string& title, Vector2 position, Vector2 size);
/// A label.
Text* Label(Transform* parent, const std::string& name, const std::string& text, float size, Vector2 anchor,
            Vector2 position, Vector2 box, TextAnchor alignment = TextAnchor::MiddleCenter,
            const Color& color = Color::white);
/// The image of a pill button (hue: green, orange, blue, red) centred at `position`, with its label.
Image* PillImage(Transform* parent, const std::string& name, const std::string& label, const std::string& hue,
                 Vector2 anchor, Vector2 position, Vector2 size);

// The same with a page's text: shown in the player's language, again whenever it changes, and made smaller
// where a language needs more room than the box has.
Transform* Panel(Transform* parent, const PageText& title, Vector2 position, Vector2 size);
Text* Label(Transform* parent, const std::string& name, const PageText& text, float size, Vector2 anchor,
            Vector2 position, Vector2 box, TextAnchor alignment = TextAnchor::MiddleCenter,
            const Color& color = Color::white);
Image* PillImage(Transform* parent, const std::string& name, const PageText& label, const std::string& hue,
                 Vector2 anchor, Vector2 position, Vector2 size);
/// Keeps `label` showing `text` in the player's language.
void Translate(Text* label, const PageText& text);
/// The image of a round button with an icon, centred at `position`.
Image* RoundImage(Transform* parent, const std::string& name, const std::string& icon, const std::string& hue,
                  Vector2 anchor, Vector2 position, float size);

/// The gold ring shown around `control` while it has the keyboard-and-pad focus.
void FocusRing(Selectable* control, Vector2 size);
/// Makes `control` the one its page opens on for the keys and the pad; returns it.
template <typename B>
B* First(B* control) {
    control->gameObject()->template AddComponent<FirstSelected>();
    return control;
}

/// A pill button of type B (an FButton) on its object named after the class ("RestartLevelButton"), with
/// its focus ring.
template <typename B>
B* PillButton(Transform* parent, const std::string& name, const std::string& label, const std::string& hue,
              Vector2 anchor, Vector2 position, Vector2 size = {440, 110}) {
    B* button =
        PillImage(parent, name, label, hue, anchor, position, size)->gameObject()->template AddComponent<B>();
    FocusRing(button, size);
    return button;
}
template <typename B>
B* PillButton(Transform* parent, const std::string& name, const PageText& label, const std::string& hue,
              Vector2 anchor, Vector2 position, Vector2 size = {440, 110}) {
    B* button =
        PillImage(parent, name, label, hue, anchor, position, size)->gameObject()->template AddComponent<B>();
    FocusRing(button, size);
    return button;
}
template <typename B>
B* RoundButton(Transform* parent, const std::string& name, const std::string& icon, const std::string& hue,
               Vector2 anchor, Vector2 position, float size = 130) {
    B* button =
        RoundImage(parent, name, icon, hue, anchor, position, size)->gameObject()->template AddComponent<B>();
    FocusRing(button, {size, size});
    return button;
}

} // namespace PageKit

} // namespace zorbel
