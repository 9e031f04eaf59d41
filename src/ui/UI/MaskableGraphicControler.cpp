/*
 * Gathers graphics once in Awake, and SetAlpha then walks that stored list, so a graphic added
 * under the object later is not reached until Awake runs again.
 */
#include "ui/UI/MaskableGraphicControler.h"

#include "engine/GameObject.h"
#include "ui/UI/MaskableGraphicIgnore.h"

namespace zorbel::UI {

void MaskableGraphicControler::Awake() {
    m_graphics.clear();
    for (MaskableGraphic* g : GetComponentsInChildren<MaskableGraphic>(true))
        if (!g->GetComponent<MaskableGraphicIgnore>()) m_graphics.emplace_back(g);
}

void MaskableGraphicControler::SetAlpha(float alpha) {
    for (const Ref<MaskableGraphic>& ref : m_graphics)
        if (MaskableGraphic* g = ref.Get()) g->SetAlpha(alpha);
}

} // namespace zorbel::UI
