#pragma once

#include <cstdint>
#include <string>

#include "progress/LevelStatus.h"

namespace zorbel {

/// Results and state of one level, found by its name.
struct LevelData {
    float lastTime = 0.0f;
    float bestTime = 0.0f;
    // An entry without a status reads as locked: the safe side for a level nobody unlocked.
    std::int32_t status = int(LevelStatus::Bloked);
    std::string name;
    std::int32_t lastCombo = 0;
    std::uint64_t lastCoin = 0;
    bool skullCombo = false;
    bool skullTime = false;
    bool skullCoin = false;
    std::int32_t attempts = 0;
    bool goldBlock = false;
    bool played = false;

    friend bool operator==(const LevelData&, const LevelData&) = default;
};

} // namespace zorbel
