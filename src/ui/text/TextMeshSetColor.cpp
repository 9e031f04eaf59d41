#include "ui/text/TextMeshSetColor.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace zorbel {

void TextMeshSetColor::Update() {
    // Any text of the engine (labels, atlas texts) is a graphic; setting an equal colour costs nothing.
    if (auto* text = GetComponent<Graphic>()) text->SetColor(color);
}

} // namespace zorbel
