/*
 * Shows a power's button from the state of its slot, polled each frame: GetCount reads the slot,
 * Update turns the result into visibility and counter text, and Press asks BoostManager to fire.
 * The slot is not changed here directly, so a new count appears at a later Update.
 */
#include "controls/BoostButton.h"

#include <string>

#include "controls/ControlTarget.h"
#include "items/powers/BoostManager.h"

namespace zorbel {

int BoostButton::GetCount() const {
    const BoostManager* manager = BoostManager::instance;
    if (!manager) return -1;
    const BoostData data = manager->Slot(slot);
    // 0 means the slot holds this power with no uses left; -1 means it is inactive or holds
    // another power.
    return data.isActive && data.type == static_cast<int>(m_boostType) ? data.count : -1;
}

void BoostButton::Awake() {
    UI::GameButton::Awake();
    // m_shown starts true, so this first call gets past the early return in Show and really hides
    // the button.
    Show(false);
}

void BoostButton::Show(bool on) {
    if (on == m_shown) return;
    m_shown = on;
    SetInteractable(on);
    if (Image* image = buttonImage.Get()) image->SetEnabled(on);
    for (Graphic* graphic : gameObject()->GetComponentsInChildren<Graphic>(true))
        if (graphic != buttonImage.Get()) graphic->SetEnabled(on);
}

void BoostButton::Update() {
    UI::GameButton::Update();
    const int count = GetCount();
    const BoostManager* manager = BoostManager::instance;
    Show((count != 0 && count != -1) || (manager && manager->IsActive()));
    // The text is rebuilt only when the count changes; -1 blanks it.
    if (count != m_count) {
        m_count = count;
        if (AtlasText* text = counter.Get()) {
            text->text = count >= 0 ? std::to_string(count) : std::string();
            text->RefreshText();
        }
    }
}

void BoostButton::Press() {
    BoostManager* manager = BoostManager::instance;
    if (!manager || manager->IsActive() || !ControlTarget::Rider()) return;
    Play();
    // The primary slot's power is fired by kind; a second slot's button fires its own slot.
    if (slot == 0)
        manager->Active(m_boostType);
    else
        manager->FireSlot(slot);
    Fired();
}

} // namespace zorbel
