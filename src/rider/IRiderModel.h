#pragma once

namespace zorbel {

/// What the rider and its health ask of the visible model (PlayerModelControl): the landing, the blinking of
/// invulnerability, the crash of the model at death and its return. A rider without a model does without.
class IRiderModel {
public:
    virtual ~IRiderModel() = default;
    /// The model blinks while the rider is invulnerable.
    virtual void SetBlinking(bool on) = 0;
    /// The rider touched down after a flight: the model plays its landing.
    virtual void SetLand() = 0;
    /// The model shows the rider dead.
    virtual void PlayerDied() = 0;
    /// The model shows the rider alive again.
    virtual void Resurrect() = 0;
};

} // namespace zorbel
