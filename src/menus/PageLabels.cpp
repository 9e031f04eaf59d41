/*
 * Binds the labels of a finished page to entries of its text table by comparing the text they
 * show. Captions owned by service buttons are gathered first and then skipped.
 */
#include "menus/PageLabels.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "menus/ServiceAvailability.h"
#include "ui/lang/TraductionUIText.h"

namespace zorbel {

void PageLabels::Follow(const Scene& scene, std::span<const PageText> table) {
    // A service button's caption says its service's state: that component writes it, not the table.
    std::vector<const Text*> captions;
    // This pass covers all roots before labels are bound, since a service may point at a caption
    // under another root.
    for (GameObject* root : scene.GetRootGameObjects())
        if (root)
            for (const ServiceAvailability* service :
                 root->GetComponentsInChildren<ServiceAvailability>(true))
                captions.push_back(service->caption.Get());
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (!root) continue;
        for (Text* label : root->GetComponentsInChildren<Text>(true)) {
            if (label->text().empty() || label->GetComponent<TraductionUIText>()) continue;
            if (std::find(captions.begin(), captions.end(), label) != captions.end()) continue;
            for (const PageText& entry : table) {
                // The match is on the whole shown text, and the first matching entry wins. With
                // two entries of equal text, the later one is never bound here.
                if (label->text() != SayText(entry)) continue;
                TraductionUIText::Bind(label, entry);
                break;
            }
        }
    }
}

} // namespace zorbel
