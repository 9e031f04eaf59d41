#pragma once

#include "camera/ICameraRider.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class IPlayerEngineInput;
class IPlayerGround;
class IRiderControl;
class Player;
class PlayerEngine;

/// Sits on the rider's object and answers the race camera from the rider's own parts: the engine, the
/// controls (the rider controller) and the ground follower. A part that is missing reads as released
/// controls, solid ground and a standing engine.
class PlayerCameraRider : public Component, public ICameraRider {
public:
    bool Accelerate() const override;
    bool Brake() const override;
    bool Nitro() const override;
    bool Jump() const override;
    float Steer() const override;
    bool IsFlying() const override;
    float Speed() const override;
    float Torque() const override;
    float TorqueFOV() const override;

    /// The rider the camera follows: the first component of the loaded scenes that answers the camera, else
    /// the object of the rider's engine, which then gets a PlayerCameraRider. Null (and `owner` empty) when
    /// the scene has no rider.
    static ICameraRider* Find(Ref<Component>& owner);

private:
    void FindParts() const;

    // Found on first use: the camera may be made before the rider's parts are.
    mutable bool m_partsFound = false;
    mutable Ref<PlayerEngine> m_engine;
    mutable Ref<Player> m_player;
    mutable Ref<Component> m_inputOwner;
    mutable const IPlayerEngineInput* m_input = nullptr;
    mutable Ref<Component> m_groundOwner;
    mutable const IPlayerGround* m_ground = nullptr;
    mutable Ref<Component> m_controlOwner;
    mutable const IRiderControl* m_control = nullptr;
};

} // namespace zorbel
