#pragma once

#include "core/DeathCause.h"
#include "engine/Component.h"

namespace zorbel {

/// A control layout's page: it goes away when the level is done or the rider dies and comes back when the
/// rider is resurrected. Going away lets go of everything its buttons hold (no finger's lift reaches a hidden
/// button) and centres the steering, so nothing stays pressed on the rider.
class ControlPage : public Component {
public:
    void Awake() override;

    void LevelDone();
    void PlayerDied(DeathCause cause);
    void PlayerResurrect();

protected:
    ControlPage() = default;
    /// Steers the rider by the device's tilt (the tilt pages, each frame).
    static void SteerByTilt();

private:
    void Hide();
};

/// The tilt layout with a throttle button.
class NormalControls : public ControlPage {
public:
    void Update() override { SteerByTilt(); }
};

/// The tilt layout whose motorcycle accelerates by itself.
class AutoAccelerateControls : public ControlPage {
public:
    void Update() override { SteerByTilt(); }
};

/// The layouts steered by two arrow buttons; the buttons steer.
class ArrowControls : public ControlPage {};

/// A layout steered by an on-screen stick; the stick steers.
class JoistickControls : public ControlPage {};

} // namespace zorbel
