#pragma once

#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/ButtonSound.h"
#include "ui/UI/GameButton.h"

namespace zorbel {

/// The nitro button and its tank. Nitro pickups fill the tank (0 to 1); held, nitro burns and the tank
/// drains in the motorcycle's discharge time, cutting the nitro when it runs dry. Pressed on an empty tank it
/// plays its empty sound and the nitro goes off again the next frame.
class NitroButton : public UI::GameButton {
public:
    /// The tank bar, its empty background (both shown while nitro burns), and a second fill on the button.
    Ref<Image> bar;
    Ref<Image> barEmpty;
    Ref<Image> buttonBar;
    /// The sound of a press on an empty tank (empty: silent), and its mixer group.
    std::string emptyClip;
    std::string mixerEmpty;

    /// The tank's level, 0 to 1.
    float tank() const { return m_tank; }
    /// Adds to the tank (a nitro pickup's charge).
    void NitroPickUp(float amount);
    ButtonSound* emptySound() { return m_emptySound ? &*m_emptySound : nullptr; }

    void Awake() override;
    void Update() override;
    void Press() override;
    void Release() override;

private:
    void SetTank(float level);
    void ShowBars(bool on);

    float m_tank = 0.0f;
    std::optional<ButtonSound> m_emptySound;
    bool m_badDischargeLogged = false;
};

} // namespace zorbel
