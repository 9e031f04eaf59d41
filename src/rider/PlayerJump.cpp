/*
 * Launches the rider and lets the launch speed die away. SetJump disables the nav agent, sets the
 * speed to the row's maximum and starts a routine; after jumpDuration that routine lowers the
 * rider's Jump input, which Update takes as the signal to start the decay. The upgrade row behind
 * these numbers can be swapped for a while, with the first original kept aside.
 */
#include "rider/PlayerJump.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "rider/RiderProgress.h"
#include "rider/UpgradeIndex.h"

namespace zorbel {

namespace {
const JumpElement EMPTY_ROW{};
} // namespace

const JumpElement& PlayerJump::Row() const {
    if (m_index >= 0 && static_cast<std::size_t>(m_index) < upgrades.size()) return upgrades[m_index];
    return EMPTY_ROW;
}

void PlayerJump::SetIndex(int32_t index) {
    RestoreRow(); // a zone's numbers belong to the row they replaced
    // Restoring has to come before this line, because RestoreRow writes the saved numbers back to
    // the row m_index names.
    m_index = ValidUpgradeIndex(index, upgrades.size());
}

void PlayerJump::ReplaceRow(float maxSpeed, float chargeTime, float dischargeTime, float deAcceleration) {
    if (upgrades.empty()) {
        Log::Warning("PlayerJump: no jump row to replace");
        return;
    }
    JumpElement& row = upgrades[m_index];
    if (!m_savedRow) m_savedRow = row;
    row.maxSpeed = maxSpeed;
    row.chargeTime = chargeTime;
    row.dischargeTime = dischargeTime;
    row.deAcceleration = deAcceleration;
}

void PlayerJump::RestoreRow() {
    if (!m_savedRow) return;
    // If the table has shrunk below the index since the save, the saved numbers are dropped.
    if (static_cast<std::size_t>(m_index) < upgrades.size()) upgrades[m_index] = *m_savedRow;
    m_savedRow.reset();
}

void PlayerJump::SetJump(bool value) {
    if (!value) return;
    if (!m_partsFound) {
        m_partsFound = true;
        m_rider.Find(gameObject());
    }
    // Without the agent the ground follower lets go: the rider is airborne until it lands.
    if (auto* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    m_speed = MaxSpeed();
    StartRoutine(ReleaseJump());
}

Routine PlayerJump::ReleaseJump() {
    co_await WaitForSeconds(jumpDuration);
    if (IRiderControl* rider = m_rider.Get()) rider->SetJump(false);
}

void PlayerJump::Start() {
    m_partsFound = true;
    m_rider.Find(gameObject());
    SetIndex(RiderProgress::Current().Jump());
}

void PlayerJump::Update() {
    if (!Game::isPlaying()) return;
    const IRiderControl* rider = m_rider.Get();
    // Outside play or with controls disabled the speed keeps its value, neither held down nor
    // decayed.
    if (rider && !rider->ControlsEnable()) return;
    const bool held = rider && rider->Jump();
    // The launch speed holds while the input is up, then decays.
    m_speed += (held ? 0.0f : -DeAcceleration()) * Time::deltaTime();
    // From 12 with a deceleration of 30, the speed reaches zero 0.4 seconds after the input drops.
    // The upper bound also cuts a running jump when a row with a lower maximum takes over.
    m_speed = std::clamp(m_speed, 0.0f, std::max(0.0f, MaxSpeed()));
}

} // namespace zorbel
