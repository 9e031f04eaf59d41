/*
 * Assembles HUD elements out of UiFactory pieces and sets the pivot, fill and touch flags that the
 * race pages rely on. Both text builders end in the plain-string one; the pictures turn raycasts
 * off so that fingers reach what lies beneath.
 */
#include "hud/HudWidgets.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiFactory.h"
#include "ui/lang/TraductionAtlasText.h"

namespace zorbel {

AtlasText* HudWidgets::Label(Transform* parent, const std::string& name, bool title, float scale,
                             AtlasText::WriteMode mode, Vector2 anchor, Vector2 position,
                             const std::string& text, const Color& color) {
    GameObject* go = UiFactory::CreateElement(name, parent, anchor, position, {10, 10});
    // With the pivot at the anchor's own fraction, `position` is the offset between matching
    // points: a TOP_RIGHT label at {-20, -10} has its top right corner 20 in and 10 down.
    UiFactory::Rect(go)->SetPivot(anchor);
    auto* label = go->AddComponent<AtlasText>();
    ArcadeFonts::Dress(*label, title, scale, mode);
    label->text = text;
    label->SetColor(color);
    label->RefreshText();
    return label;
}

AtlasText* HudWidgets::Label(Transform* parent, const std::string& name, bool title, float scale,
                             AtlasText::WriteMode mode, Vector2 anchor, Vector2 position,
                             const PageText& text, const Color& color) {
    AtlasText* label = Label(parent, name, title, scale, mode, anchor, position, SayText(text), color);
    // The first writing comes from SayText above; binding then ties the label to its words for
    // later language changes.
    TraductionAtlasText::Bind(label, text);
    return label;
}

Image* HudWidgets::Icon(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor,
                        Vector2 position, Vector2 size, const Color& color) {
    Image* image = UiFactory::CreateImage(name, parent, sprite, anchor, position, size, color);
    image->rectTransform()->SetPivot(CENTER);
    image->SetRaycastTarget(false);
    return image;
}

Image* HudWidgets::Bar(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                       Vector2 size, const Color& fill, Image::FillMethod method, int origin, Image** frame) {
    Image* back = UiFactory::CreateImage(name + " Frame", parent, "bar_frame", anchor, position, size);
    back->SetRaycastTarget(false);
    if (frame) *frame = back;
    // The inset follows the height on both axes, so the border is even: a 200 x 50 frame gives 9,
    // and a fill of 182 x 32.
    const float inset = size.y * 0.18f;
    Image* bar = UiFactory::CreateImage(name, back->transform(), "bar_fill", CENTER, {0, 0},
                                        {size.x - 2 * inset, size.y - 2 * inset}, fill);
    bar->rectTransform()->SetPivot(CENTER);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(method);
    bar->SetFillOrigin(origin);
    bar->SetRaycastTarget(false);
    return bar;
}

} // namespace zorbel
