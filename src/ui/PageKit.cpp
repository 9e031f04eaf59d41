/*
 * Builds the pieces of a page by asking UiFactory for images and texts and then correcting their
 * pivot, stretch and touch behaviour. The overloads that take a PageText build through the plain
 * string ones, then hand the finished Text to Translate, which binds it to its entry. Panel and
 * PillImage return no Text, so their PageText overloads find it by child name: "Title" and "Label"
 * must stay the same in both.
 */
#include "ui/PageKit.h"

#include "engine/ui/SafeArea.h"
#include "ui/art/UiAtlas.h"
#include "ui/lang/TraductionUIText.h"

namespace zorbel::PageKit {

GameObject* PageCanvas(const std::string& name, int order) {
    GameObject* canvas = UiFactory::CreateCanvas(name, {1920, 1080}, 1.0f, order);
    // Safe looks this child up by name, so the two strings must change together.
    GameObject* safe = UiFactory::CreateStretched("Safe Area", canvas->transform());
    safe->AddComponent<SafeArea>();
    return canvas;
}

Transform* Safe(GameObject* canvas) {
    Transform* safe = canvas->transform()->Find("Safe Area");
    // A canvas with no such child serves as its own safe area, so callers need no null check.
    return safe ? safe : canvas->transform();
}

Image* Backdrop(Transform* canvas, float alpha) {
    Image* shade = UiFactory::CreateImage("Backdrop", canvas, "white", CENTER, {0, 0}, {0, 0},
                                          Color(0.02f, 0.03f, 0.1f, alpha));
    shade->rectTransform()->Stretch();
    // Moves the shade before siblings made earlier, so a page may add it at any point.
    shade->transform()->SetAsFirstSibling();
    return shade;
}

Transform* Panel(Transform* parent, const std::string& title, Vector2 position, Vector2 size) {
    Image* panel = UiFactory::CreateImage(title + " Panel", parent, "panel", CENTER, position, size);
    panel->rectTransform()->SetPivot(CENTER);
    // Written again because the pivot has just changed: it is the panel's centre that must land on
    // `position`.
    panel->rectTransform()->SetAnchoredPosition(position);
    panel->SetRaycastTarget(false);
    // An untitled panel gets no "Title" child at all. The title's box is 60 narrower than the
    // panel, so a panel 800 wide leaves it 740.
    if (!title.empty())
        UiFactory::CreateText("Title", panel->transform(), title, 64, TOP, {0, -24}, {size.x - 60, 84},
                              TextAnchor::MiddleCenter, GOLD, 4.0f);
    return panel->transform();
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, float size, Vector2 anchor,
            Vector2 position, Vector2 box, TextAnchor alignment, const Color& color) {
    Text* label = UiFactory::CreateText(name, parent, text, size, anchor, position, box, alignment, color,
                                        size >= 40 ? 3.0f : 2.0f);
    // The pivot follows the anchor, so `position` places the matching point of the box: its top
    // left corner for TOP_LEFT, its middle for CENTER.
    label->rectTransform()->SetPivot(anchor);
    return label;
}

namespace {
Image* Centred(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor,
               Vector2 position, Vector2 size) {
    Image* image = UiFactory::CreateImage(name, parent, sprite, anchor, position, size);
    image->rectTransform()->SetPivot(CENTER);
    image->rectTransform()->SetAnchoredPosition(position);
    return image;
}
} // namespace

Image* PillImage(Transform* parent, const std::string& name, const std::string& label, const std::string& hue,
                 Vector2 anchor, Vector2 position, Vector2 size) {
    Image* image = Centred(parent, name, "button_pill_" + hue, anchor, position, size);
    // The text size follows the pill's height: 110 high gives 46.2. The label is no raycast
    // target, which leaves touches to the pill's own image.
    UiFactory::CreateText("Label", image->transform(), label, size.y * 0.42f, CENTER, {0, 4}, size,
                          TextAnchor::MiddleCenter, Color::white, 3.5f)
        ->SetRaycastTarget(false);
    return image;
}

Transform* Panel(Transform* parent, const PageText& title, Vector2 position, Vector2 size) {
    // Named by its English, whatever language it shows.
    Transform* panel = Panel(parent, title.english, position, size);
    // Null when the English is empty, since the call above then made no title.
    if (Transform* heading = panel->Find("Title"))
        Translate(heading->gameObject()->GetComponent<Text>(), title);
    return panel;
}

Text* Label(Transform* parent, const std::string& name, const PageText& text, float size, Vector2 anchor,
            Vector2 position, Vector2 box, TextAnchor alignment, const Color& color) {
    Text* label = Label(parent, name, SayText(text), size, anchor, position, box, alignment, color);
    Translate(label, text);
    return label;
}

Image* PillImage(Transform* parent, const std::string& name, const PageText& label, const std::string& hue,
                 Vector2 anchor, Vector2 position, Vector2 size) {
    Image* image = PillImage(parent, name, SayText(label), hue, anchor, position, size);
    if (Transform* text = image->transform()->Find("Label"))
        Translate(text->gameObject()->GetComponent<Text>(), label);
    return image;
}

void Translate(Text* label, const PageText& text) {
    TraductionUIText::Bind(label, text);
}

void FocusRing(Selectable* control, Vector2 size) {
    constexpr float MARGIN = 14.0f;
    // The margin counts on both sides: a 440 by 110 pill gets a ring of 468 by 138.
    Image* ring = UiFactory::CreateImage("Focus Ring", control->transform(), "focus_ring", CENTER, {0, 0},
                                         size + Vector2(2 * MARGIN, 2 * MARGIN), GOLD);
    ring->SetRaycastTarget(false);
    control->SetFocusGraphic(ring);
}

Image* RoundImage(Transform* parent, const std::string& name, const std::string& icon, const std::string& hue,
                  Vector2 anchor, Vector2 position, float size) {
    Image* image = Centred(parent, name, "button_round_" + hue, anchor, position, {size, size});
    // The touch area is at least 20 larger each way than the picture: a button of 130 answers over
    // 150, with an icon of 71.5.
    image->SetMinTouchSize({size + 20, size + 20});
    UiFactory::CreateImage("Icon", image->transform(), icon, CENTER, {0, 4}, {size * 0.55f, size * 0.55f})
        ->SetRaycastTarget(false);
    return image;
}

} // namespace zorbel::PageKit
