#pragma once

#include <functional>

#include "engine/Component.h"
#include "progress/BoostType.h"

namespace zorbel {

class GameObject;
class Transform;

/// The row of power buttons: one for each filled pre-race slot, made when the race starts from the power's
/// button template (BoostManager::Button), or by `makeButton` for a power without one.
class BoostGridLayout : public Component {
public:
    /// Builds the button of a power for a slot under the row (the layouts give it).
    std::function<GameObject*(BoostType, int slot, Transform* parent)> makeButton;

    /// Buttons made so far.
    int buttonCount() const { return m_buttons; }

    void Start() override;

private:
    int m_buttons = 0;
};

} // namespace zorbel
