#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/ButtonSound.h"
#include "ui/GameButton.h"

namespace zorbel {

/// The single control panel built from the older press-callback buttons: it steers by tilt, and does the
/// throttle (with a double-tap wheelie in a half-second window), the brake, the special, the nitro with its
/// tank and the shield, with numbers of its own (a ten-second shield bar, one shield at a time).
class InGameControls : public Component {
public:
    /// Seconds of the double-tap window.
    float willyDelayTime = 0.5f;
    /// Seconds of the shield bar.
    static constexpr float SHIELD_TIME = 10.0f;

    std::optional<ButtonSound> nitroAudioSource;
    std::optional<ButtonSound> nitroAudioEmpty;
    Ref<GameButton> accelerationGameButton;
    Ref<GameButton> specialGameButton;
    Ref<GameButton> brakeGameButton;
    Ref<GameButton> nitroGameButton;
    Ref<GameButton> shieldGameButton;
    Ref<Image> nitroBarObject;
    Ref<Image> nitroEmptyBar;
    Ref<Image> shieldBardObject;
    Ref<Image> shieldBarEmpty;
    /// The tank (its fill is the level) and a second bar showing it.
    Ref<Image> nitro;
    Ref<Image> nitroBar;

    float tank() const { return m_tank; }
    bool shieldAviable() const { return m_shieldAviable; }
    bool windowOpen() const { return m_windowOpen; }

    void OnAccelerationPress(bool value);
    void SetWillyOn(bool value);
    void SetBreakOn(bool value);
    void SetSpecial(bool value);
    void OnNitroPress(bool value);
    void SetNitroOn(bool value);
    void OnShieldPress(bool value);
    void PickNitro(float amount);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Routine AccelerationUpdate();
    void OnShieldPickUp() { m_shieldAviable = true; }
    void SpecialSprite(bool on);
    void SetTank(float level);

    float m_tank = 0.0f;
    float m_nitroDischargeTime = 0.0f;
    float m_shieldTime = 0.0f;
    bool m_shieldAviable = false;
    bool m_nitroIsPress = false;
    bool m_windowOpen = false;
    RoutineHandle m_window;
};

} // namespace zorbel
