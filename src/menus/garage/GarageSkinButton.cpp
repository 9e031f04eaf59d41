/*
 * Writes the skin's name into the child object "Name" and puts its picture, or else its colour, on
 * the tile.
 */
#include "menus/garage/GarageSkinButton.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

void GarageSkinButton::ShowSkin() {
    if (Transform* name = transform()->Find("Name"))
        if (Text* text = name->gameObject()->GetComponent<Text>()) text->SetText(Skin.name);
    Image* picture = m_background.Get();
    if (!picture) return;
    if (!Skin.store.empty() && UiAtlas::Get().Has(Skin.store)) {
        picture->SetSprite(UiAtlas::Get().sprite(Skin.store));
        // The colour stays on the image between calls, so a swatch's tint would otherwise
        // discolour the picture.
        picture->SetColor(Color::white);
    } else {
        picture->SetColor(Skin.color);
    }
}

} // namespace zorbel
