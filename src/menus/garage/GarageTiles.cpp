/*
 * Builds a shop tile out of UI objects and links its parts to the item button. Make, in the
 * header, runs the steps in order: Frame creates the tile's object and image, the button component
 * is added to it, and Dress hangs the picture, name, price tag, buy control and badge under it.
 * Dress only builds and links; the tile's later state is shown through the pointers it leaves in
 * the button.
 */
#include "menus/garage/GarageTiles.h"

#include "menus/garage/GarageBuyItemButton.h"
#include "menus/garage/GarageItemButton.h"
#include "menus/garage/GarageTexts.h"
#include "ui/PageKit.h"
#include "ui/UiFactory.h"

namespace zorbel {

using namespace PageKit;

// Gives the tile's centre, with the four columns spread evenly about the tab's middle and rows
// going down from its top. Index 5 is column 1, row 1: x = -306 + 204 = -102 and y = -128 - 20 -
// 306 = -454. The 50 between rows leaves room for the buy control, which hangs 34 below its tile.
Vector2 GarageTiles::GridPosition(int index) {
    const int col = index % COLUMNS, row = index / COLUMNS;
    return {-1.5f * (WIDTH + 14.0f) + static_cast<float>(col) * (WIDTH + 14.0f),
            -HEIGHT * 0.5f - 20.0f - static_cast<float>(row) * (HEIGHT + 50.0f)};
}

GameObject* GarageTiles::Frame(Transform* parent, const std::string& name, Vector2 position) {
    Image* frame = UiFactory::CreateImage(name, parent, "panel", TOP, position, {WIDTH, HEIGHT});
    // The pivot moves to the centre because GridPosition gives centres; the position is then set
    // again for that pivot.
    frame->rectTransform()->SetPivot(CENTER);
    frame->rectTransform()->SetAnchoredPosition(position);
    return frame->gameObject();
}

Image* GarageTiles::Dress(GarageItemButton* button, const std::string& title) {
    Transform* tile = button->transform();
    // The tile's own image serves as the border, so the button has to sit on an object that has
    // one, as Frame makes it.
    button->border = button->GetComponent<Image>();
    FocusRing(button, {WIDTH, HEIGHT});

    Image* well = UiFactory::CreateImage("Well", tile, "panel_light", TOP, {0, -12}, {WIDTH - 28, 132});
    well->rectTransform()->SetPivot(TOP);
    // Decorations don't take the pointer, so a press on them counts for the tile. The buy
    // control's image is the one part made here that isn't switched off this way.
    well->SetRaycastTarget(false);
    Image* picture =
        UiFactory::CreateImage("Picture", well->transform(), "slider_knob", CENTER, {0, 0}, {104, 104});
    picture->rectTransform()->SetPivot(CENTER);
    picture->SetRaycastTarget(false);
    button->m_background = picture;

    Label(tile, "Name", title, 24, TOP, {0, -148}, {WIDTH - 16, 34}, TextAnchor::MiddleCenter, Color::white)
        ->SetRaycastTarget(false);

    Image* tag = UiFactory::CreateImage("Price Tag", tile, "bar_frame", BOTTOM, {0, 14}, {WIDTH - 30, 40});
    tag->rectTransform()->SetPivot(BOTTOM);
    tag->SetRaycastTarget(false);
    button->priceText = Label(tag->transform(), "Price", "", 26, CENTER, {0, 0}, {WIDTH - 40, 36},
                              TextAnchor::MiddleCenter, GOLD);
    button->priceText->SetRaycastTarget(false);
    button->buyObject = tag->gameObject();

    Image* buy =
        UiFactory::CreateImage("GarageBuyItemButton", tile, "bar_fill", BOTTOM, {0, -34}, {WIDTH - 10, 56});
    buy->rectTransform()->SetPivot(BOTTOM);
    auto* control = buy->gameObject()->AddComponent<GarageBuyItemButton>();
    control->image = buy;
    // The callback keeps a Ref and looks it up at each press, so it does nothing once the tile is
    // gone.
    control->onBuyItem = [item = Ref<GarageItemButton>(button)] {
        if (GarageItemButton* b = item.Get()) b->OnBuy();
    };
    Label(buy->transform(), "Label", Say(GarageText::BuyItem), 32, CENTER, {0, 2}, {WIDTH - 20, 52},
          TextAnchor::MiddleCenter, Color::white)
        ->SetRaycastTarget(false);
    FocusRing(control, {WIDTH - 10, 56});
    button->m_buyButton = control;
    // Hidden from the start, like the badge below, until something reaches it through the button's
    // pointer.
    buy->gameObject()->SetActive(false);

    Image* badge = UiFactory::CreateImage("Worn", tile, "icon_check", TOP_RIGHT, {-4, -4}, {52, 52});
    badge->rectTransform()->SetPivot(CENTER);
    badge->SetRaycastTarget(false);
    button->equipedLogo = badge->gameObject();
    badge->gameObject()->SetActive(false);
    return picture;
}

} // namespace zorbel
