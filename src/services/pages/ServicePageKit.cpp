/*
 * Builds the shared parts of the services' pages on top of UiFactory and formats the numbers and
 * dates they show. A page starts with Overlay, puts a Panel on its canvas, and hangs labels,
 * buttons and a List on the transform that Panel returns. The functions keep no state, so the
 * caller holds on to whatever it wants to change later.
 */
#include "services/pages/ServicePageKit.h"

#include <ctime>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/pages/PageButton.h"
#include "ui/PageKit.h"
#include "ui/UiFactory.h"

namespace zorbel {

using F = UiFactory;

GameObject* ServicePageKit::Overlay(const std::string& name, int order, float dim) {
    GameObject* canvas = F::CreateCanvas(name, {1920, 1080}, 1.0f, order);
    // The zero size does not matter, as Stretch makes the backdrop fill the canvas; `dim` is its
    // opacity.
    Image* backdrop = F::CreateImage("Backdrop", canvas->transform(), "white", {0.5f, 0.5f}, {0, 0}, {0, 0},
                                     Color(0.02f, 0.02f, 0.08f, dim));
    backdrop->rectTransform()->Stretch();
    backdrop->SetRaycastTarget(true); // nothing under the page takes a touch while it is open
    return canvas;
}

Transform* ServicePageKit::Panel(Transform* parent, const std::string& title, Vector2 size) {
    Image* panel = F::CreateImage(title + " Panel", parent, "panel", {0.5f, 0.5f}, {0, 0}, size);
    panel->rectTransform()->SetPivot({0.5f, 0.5f});
    panel->rectTransform()->SetAnchoredPosition({0, 0});
    panel->SetRaycastTarget(true);
    F::CreateText("Title", panel->transform(), title, 52, {0.5f, 1.0f}, {0, -22}, {size.x - 60, 70},
                  TextAnchor::MiddleCenter, GOLD, 4.0f);
    return panel->transform();
}

PageButton* ServicePageKit::Button(Transform* parent, const std::string& label, const std::string& hue,
                                   Vector2 anchor, Vector2 position, Vector2 size,
                                   std::function<void()> onPress) {
    Image* image = F::CreateImage(label + " Button", parent, "button_pill_" + hue, anchor, position, size);
    image->rectTransform()->SetPivot({0.5f, 0.5f});
    // Set again after the pivot moved to the middle, so that `position` means the button's centre
    // whatever the anchor.
    image->rectTransform()->SetAnchoredPosition(position);
    auto* button = image->gameObject()->AddComponent<PageButton>();
    button->onPress = std::move(onPress);
    // The label grows with the button: a height of 100 gives a text size of 42. It takes no
    // touches itself, which leaves them to the pill under it.
    F::CreateText("Label", image->transform(), label, size.y * 0.42f, {0.5f, 0.5f}, {0, 3}, size,
                  TextAnchor::MiddleCenter, Color::white, 3.0f)
        ->SetRaycastTarget(false);
    PageKit::FocusRing(button, size); // the keys and the pad reach every button of these pages too
    return button;
}

Text* ServicePageKit::Label(Transform* parent, const std::string& text, float size, Vector2 anchor,
                            Vector2 position, Vector2 box, TextAnchor alignment, const Color& color,
                            float outline) {
    Text* label =
        F::CreateText("Label", parent, text, size, anchor, position, box, alignment, color, outline);
    label->SetRaycastTarget(false);
    return label;
}

Transform* ServicePageKit::List(Transform* parent, float side, float top, float bottom, float rowHeight) {
    // Rows are as wide as the space between the side margins, less 8 for the 4 on the left and the
    // 4 on the right. A parent 1220 wide with a side of 40 gives 1132. The parent must have its
    // size by now, since the width is worked out once.
    const float width = F::Rect(parent->gameObject())->rect().width - 2 * side - 8;
    return F::CreateScrollGrid(parent, Vector2(side, bottom), Vector2(-side, -top), Vector2(width, rowHeight),
                               Vector2(0, 10), Vector4(4, 4, 4, 4), 1)
        ->transform();
}

void ServicePageKit::Clear(Transform* content) {
    // Goes from the last child to the first, so the indexes still to come stay valid even if a
    // child leaves the list at once.
    for (int i = content->childCount() - 1; i >= 0; --i)
        GameObject::Destroy(content->GetChild(i)->gameObject());
}

std::string ServicePageKit::Count(std::int64_t n) {
    const bool negative = n < 0;
    std::string digits = std::to_string(n);
    // The sign is taken off first so that it does not count as a digit; otherwise -123456 would
    // become "-.123.456".
    if (negative) digits.erase(0, 1);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in wherever the digits left are a multiple of three, but not at the start:
        // 1234567 becomes "1.234.567" and 999 stays as it is.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string ServicePageKit::Date(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // The day depends on the machine's time zone, so one moment can give different dates on two
    // machines.
    localtime_r(&t, &tm);
    char text[16];
    std::strftime(text, sizeof(text), "%Y-%m-%d", &tm);
    return text;
}

} // namespace zorbel
