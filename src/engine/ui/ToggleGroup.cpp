/*
 * Keeps a list of toggles without owning them and switches off the rest when one turns on. A
 * toggle must already read as on when it calls NotifyToggleOn, or the last other one may refuse to
 * go off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace zorbel {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle && std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end())
        m_toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(m_toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    const std::vector<Toggle*> toggles = m_toggles; // turning one off may come back here
    for (Toggle* t : toggles)
        if (t != toggle && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Toggle* t) { return t->isOn(); });
}

} // namespace zorbel
