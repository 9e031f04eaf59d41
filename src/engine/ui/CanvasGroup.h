#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Fades and switches a whole subtree: its alpha multiplies every graphic below (nested groups multiply),
/// `interactable` false makes every selectable below inert, `blocksRaycasts` false lets touches pass
/// through everything below. `ignoreParentGroups` starts a fresh chain.
class CanvasGroup : public Component {
public:
    void Awake() override;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The values in effect for an object, combining every enabled group on it and above it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectFor(const Component& c);
};

} // namespace zorbel
