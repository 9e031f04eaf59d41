#pragma once

#include <vector>

#include "engine/Component.h"

namespace zorbel {

class Toggle;

/// At most one toggle of the group on (exactly one unless `allowSwitchOff`).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& toggles() const { return m_toggles; }

private:
    std::vector<Toggle*> m_toggles;
};

} // namespace zorbel
