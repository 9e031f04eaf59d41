/*
 * Keeps the upgrade row chosen from the saved nitro level at Start for the getters to read, and
 * sends both nitro inputs to one shared sound part.
 */
#include "rider/PlayerNitro.h"

#include "rider/RiderProgress.h"
#include "rider/SpeedScale.h"
#include "rider/UpgradeIndex.h"

namespace zorbel {

namespace {
const NitroElement EMPTY_ROW{};
} // namespace

const NitroElement& PlayerNitro::Row() const {
    if (m_index >= 0 && static_cast<std::size_t>(m_index) < upgrades.size()) return upgrades[m_index];
    return EMPTY_ROW;
}

void PlayerNitro::SetIndex(int32_t index) {
    m_index = ValidUpgradeIndex(index, upgrades.size());
}

float PlayerNitro::MaxSpeed() const {
    return Row().maxSpeed * SPEED_SCALE;
}

void PlayerNitro::SetNitro(bool value) {
    Sound(value);
}

void PlayerNitro::SetNitroBoost(bool value) {
    Sound(value);
}

void PlayerNitro::Sound(bool on) {
    // An input may arrive before Start has run, so the part is looked up on first use, and only
    // once even if none is found.
    if (!m_partsFound) {
        m_partsFound = true;
        m_sound.Find(gameObject());
    }
    if (IPlayerSound* sound = m_sound.Get()) sound->SetNitroSound(on);
}

void PlayerNitro::Start() {
    m_partsFound = true;
    m_sound.Find(gameObject());
    SetIndex(RiderProgress::Current().Nitro());
}

} // namespace zorbel
