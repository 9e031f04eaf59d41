#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "rider/IPlayerJump.h"
#include "rider/IRiderControl.h"
#include "rider/JumpElement.h"
#include "rider/RiderPart.h"

namespace zorbel {

/// The rider's jump: a launch speed upward that holds while the Jump input is raised and then decays, and the
/// take-off into flight. The rider adds Speed() to its upward motion every frame.
class PlayerJump : public Component, public IPlayerJump {
public:
    /// How long the Jump input stays raised after a take-off.
    float jumpDuration = 0.15f;
    /// The jump upgrade table, indexed by the saved jump level.
    std::vector<JumpElement> upgrades;

    /// The current launch speed upward.
    float Speed() const { return m_speed; }
    void SetSpeed(float value) { m_speed = value; }

    int32_t Index() const { return m_index; }
    /// Picks the upgrade row; a row outside `upgrades` is logged and the nearest real row is taken.
    void SetIndex(int32_t index);

    // The current row as stored (zero for an empty table).
    float MaxSpeed() const { return Row().maxSpeed; }
    float DeAcceleration() const { return Row().deAcceleration; }
    float ChargeTime() const { return Row().chargeTime; }
    float DischargeTime() const { return Row().dischargeTime; }

    /// A level zone's own jump numbers replace the current row's until RestoreRow; a second replace keeps
    /// the first saved numbers, so leaving restores the row as authored.
    void ReplaceRow(float maxSpeed, float chargeTime, float dischargeTime, float deAcceleration);
    void RestoreRow();

    /// The Jump input: true takes off, false does nothing (the take-off is never cancelled).
    void SetJump(bool value) override;

    void Start() override;
    void Update() override;

private:
    const JumpElement& Row() const;
    Routine ReleaseJump();

    int32_t m_index = 0;
    float m_speed = 0.0f;
    std::optional<JumpElement> m_savedRow;
    bool m_partsFound = false;
    RiderPart<IRiderControl> m_rider;
};

} // namespace zorbel
