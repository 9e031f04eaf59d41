#include "controls/BoostGridLayout.h"

#include "controls/BoostButton.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "items/powers/BoostManager.h"

namespace zorbel {

void BoostGridLayout::Start() {
    // Made at the start rather than at creation: the race's slots are settled by then.
    const BoostManager* manager = BoostManager::instance;
    if (!manager) return;
    for (int i = 0; i < BoostManager::SLOT_COUNT; ++i) {
        const BoostData data = manager->Slot(i);
        if (!data.isActive) continue;
        const auto type = static_cast<BoostType>(data.type);
        if (!manager->GetBoost(type)) continue;
        GameObject* button = nullptr;
        {
            Engine::BuildScope build; // the button's fields are set before it wakes
            if (GameObject* templ = manager->Button(type))
                button = GameObject::Instantiate(*templ, transform());
            else if (makeButton)
                button = makeButton(type, i, transform());
            if (BoostButton* b = button ? button->GetComponentInChildren<BoostButton>(true) : nullptr)
                b->slot = i;
        }
        if (button) ++m_buttons;
    }
}

} // namespace zorbel
