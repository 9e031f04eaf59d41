/*
 * Compares the strings before writing, and skips a missing text or a label mirroring itself.
 */
#include "ui/text/AutoUpdateText.h"

#include "engine/GameObject.h"

namespace zorbel {

void AutoUpdateText::Update() {
    Text* own = GetComponent<Text>();
    if (!baseText || !own || own == baseText.Get()) return;
    if (own->text() != baseText->text()) own->SetText(baseText->text());
}

} // namespace zorbel
