#include "menus/PageLabels.h"

#include <cstring>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "ui/lang/TraductionUIText.h"

namespace zorbel {

void PageLabels::Follow(const Scene& scene, std::span<const PageText> table) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (!root) continue;
        for (Text* label : root->GetComponentsInChildren<Text>(true)) {
            if (label->text().empty() || label->GetComponent<TraductionUIText>()) continue;
            for (const PageText& entry : table) {
                if (label->text() != SayText(entry)) continue;
                TraductionUIText::Bind(label, entry);
                break;
            }
        }
    }
}

} // namespace zorbel
