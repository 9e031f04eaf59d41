/*
 * Builds UI objects in code: each call makes a GameObject, gives it a RectTransform through Rect,
 * places it, then adds the components that draw it or lay it out. CreateImage and CreateText go
 * through CreateElement, and CreateScrollGrid starts from CreateStretched, so placement is worked
 * out in one spot for each kind. Pictures come by name from the shared UiAtlas. No state is kept
 * between calls.
 */
#include "ui/UiFactory.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {
// Same values as INK in UiArt.cpp, so outlined labels match the ink around the painted sprites;
// change both together.
const Color INK{0.09f, 0.07f, 0.2f, 1.0f};
}

// Adds a RectTransform just when there is none, so it can be called again on the same object, as
// CreateScrollGrid does. Null gives null.
RectTransform* UiFactory::Rect(GameObject* go) {
    if (!go) return nullptr;
    RectTransform* rt = go->GetComponent<RectTransform>();
    return rt ? rt : go->AddComponent<RectTransform>();
}

GameObject* UiFactory::CreateCanvas(const std::string& name, Vector2 referenceResolution, float match,
                                    int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    Rect(go);
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    CanvasScaler* scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = referenceResolution;
    scaler->matchWidthOrHeight = match;
    // One event system serves every page of the engine and outlives the scene whose canvas made it: pages
    // come and go under one another, and the pointer and the keys must reach whatever is left.
    if (!EventSystem::current() && !GameObject::FindObjectOfType<EventSystem>(true)) {
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        Object::DontDestroyOnLoad(events);
    }
    return go;
}

GameObject* UiFactory::CreateElement(const std::string& name, Transform* parent, Vector2 anchor,
                                     Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    Rect(go)->Place(anchor, position, size);
    return go;
}

GameObject* UiFactory::CreateStretched(const std::string& name, Transform* parent, float inset) {
    GameObject* go = GameObject::Create(name, parent);
    Rect(go)->Stretch(inset);
    return go;
}

GameObject* UiFactory::CreateScrollGrid(Transform* parent, Vector2 offsetMin, Vector2 offsetMax, Vector2 cell,
                                        Vector2 spacing, Vector4 padding, int columns) {
    GameObject* viewport = CreateStretched("Viewport", parent, 0.0f);
    // The offsets move the edges of the stretched viewport: offsetMin (20, 30) with offsetMax
    // (-20, -100) leaves 20 free at the left and right, 30 below and 100 above.
    Rect(viewport)->SetOffsetMin(offsetMin);
    Rect(viewport)->SetOffsetMax(offsetMax);
    viewport->AddComponent<RectMask>();
    Image* catcher = viewport->AddComponent<Image>(); // catches drags between the cells
    catcher->SetSprite(UiAtlas::Get().sprite("white"));
    // Alpha is zero because this image is there for the pointer to hit, not to be seen.
    catcher->SetColor(Color(1, 1, 1, 0.0f));
    GameObject* content = GameObject::Create("Content", viewport->transform());
    // Anchored along the viewport's top edge with the pivot at the top centre, so the content
    // grows downwards as rows are added and the first row stays in place. The zero size delta
    // keeps it as wide as the viewport.
    Rect(content)->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    Rect(content)->SetPivot(Vector2(0.5f, 1));
    Rect(content)->SetSizeDelta(Vector2(0, 0));
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->padding = padding;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->fitHeight = true;
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->SetContent(Rect(content));
    return content;
}

Image* UiFactory::CreateImage(const std::string& name, Transform* parent, const std::string& sprite,
                              Vector2 anchor, Vector2 position, Vector2 size, const Color& color) {
    GameObject* go = CreateElement(name, parent, anchor, position, size);
    Image* image = go->AddComponent<Image>();
    std::shared_ptr<Sprite> s = UiAtlas::Get().sprite(sprite);
    image->SetSprite(s);
    // The pill buttons' border of four 60s sums to 240 and is sliced, which keeps the round ends
    // in shape at other widths; the icons have no border and keep the default type.
    const Vector4& b = s->border();
    if (b.x + b.y + b.z + b.w > 0.0f) image->SetType(Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

Text* UiFactory::CreateText(const std::string& name, Transform* parent, const std::string& text,
                            float fontSize, Vector2 anchor, Vector2 position, Vector2 size,
                            TextAnchor alignment, const Color& color, float outline) {
    GameObject* go = CreateElement(name, parent, anchor, position, size);
    Text* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(color);
    if (outline > 0.0f) label->SetOutline(outline, INK);
    return label;
}

} // namespace zorbel
