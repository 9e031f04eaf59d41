/*
 * Registers groups and combines those on an object and its ancestors, walking upwards.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UISystem.h"

namespace zorbel {

void CanvasGroup::Awake() {
    UISystem::Of(Engine::Current()).RegisterPart(this);
}

CanvasGroup::Effect CanvasGroup::EffectFor(const Component& c) {
    Effect e;
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            e.alpha *= Mathf::Clamp01(g->alpha);
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            // The object's remaining groups still count; only its ancestors are skipped. Alpha 0.5
            // under a parent's 0.5 gives 0.25, or 0.5 with this set.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

} // namespace zorbel
