#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "rider/INitroPowerSpeed.h"
#include "rider/IPlayerEffects.h"
#include "rider/IPlayerEngineInput.h"
#include "rider/IPlayerGround.h"
#include "rider/IPlayerNitroSpeed.h"
#include "road/RoadEdge.h"

namespace zorbel {

/// A test's stand-in for the parts around the rider's engine: it holds the input flags, the ground state and
/// the nitro numbers as plain fields, and records every effect asked of it. Put it on the rider's object (or
/// a child) and the engine finds it at start.
class RiderStandIn : public Component,
                     public IPlayerEngineInput,
                     public IPlayerGround,
                     public IPlayerNitroSpeed,
                     public INitroPowerSpeed,
                     public IPlayerEffects {
public:
    bool ControlsEnable() const override { return controlsEnable; }
    bool Accelerate() const override { return accelerate; }
    bool Brake() const override { return brake; }
    bool Nitro() const override { return nitro; }
    bool NitroBoost() const override { return nitroBoost; }
    bool Wheelie() const override { return wheelie; }

    bool IsFlying() const override { return isFlying; }
    RoadEdge GetRoadEdge() const override { return roadEdge; }

    float Acceleration() const override { return nitroAcceleration; }
    float MaxSpeed() const override { return nitroMaxSpeed; }
    float Deceleration() const override { return nitroDeceleration; }

    float acceleration() const override { return powerAcceleration; }
    float deAcceleration() const override { return powerDeAcceleration; }
    float maxSpeed() const override { return powerMaxSpeed; }

    void CallAction(PlayerParticlesActions action, bool excit) override {
        actions.emplace_back(action, excit);
    }
    void StopAll() override { ++stopAllCalls; }
    float MinSpeedRoadEdgeActive() const override { return minSpeedRoadEdgeActive; }

    bool controlsEnable = true;
    bool accelerate = false;
    bool brake = false;
    bool nitro = false;
    bool nitroBoost = false;
    bool wheelie = false;

    bool isFlying = false;
    RoadEdge roadEdge = RoadEdge::None;

    float nitroAcceleration = 0.0f;
    float nitroMaxSpeed = 0.0f; // already scaled
    float nitroDeceleration = 0.0f;

    float powerAcceleration = 0.0f;
    float powerDeAcceleration = 0.0f;
    float powerMaxSpeed = 0.0f;

    /// Every effect asked for, in order: the action and whether it was a stop.
    std::vector<std::pair<PlayerParticlesActions, bool>> actions;
    /// How often every effect was stopped at once.
    int stopAllCalls = 0;
    float minSpeedRoadEdgeActive = DEFAULT_MIN_SPEED_ROAD_EDGE;
};

} // namespace zorbel
