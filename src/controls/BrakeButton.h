#pragma once

#include "ui/UI/GameButton.h"

namespace zorbel {

/// The brake: held, the motorcycle brakes (and a wheelie comes down); its sound plays when the brake is
/// pressed above a displayed speed of SOUND_ABOVE and stops once the motorcycle stands still.
class BrakeButton : public UI::GameButton {
public:
    static constexpr float SOUND_ABOVE = 5.0f;

    void Update() override;
    void Press() override;
    void Release() override;
};

} // namespace zorbel
