#pragma once

#include <string>

#include "engine/ContextValue.h"
#include "ui/FButton.h"

namespace zorbel {

/// Rides the motorcycle on the stand from now on: shown while it is owned but not the selected one; it
/// hides itself at creation.
class GarageSelectButton : public FButton {
public:
    static constexpr InstanceSlot<GarageSelectButton> instance{};
    /// Sound of the choice.
    std::string selectClip = "ui_select";

    void Press() override;
    void Awake() override;
    void OnDestroy() override;
};

} // namespace zorbel
