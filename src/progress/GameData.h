#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress/AudioData.h"
#include "progress/BoostData.h"
#include "progress/CharacterData.h"
#include "progress/LevelData.h"
#include "progress/PlayerData.h"

namespace zorbel {

/// The progress record: everything the game keeps between runs. Field order is the save format.
struct GameData {
    static constexpr int DEFAULT_SHIP_COUNT = 3;
    static constexpr int ENGLISH = 10;

    std::string version;
    bool accelerateIsEnable = false;
    std::uint64_t money = 0;
    std::int32_t skulls = 0;
    float sensibility = 3.0f;
    std::int32_t selectedShip = 0;
    std::string selectLevel;
    std::int32_t language = ENGLISH;
    std::int64_t endTicksRewardCoins = 0;
    std::int64_t startTicksRewardCoins = 0;
    std::uint64_t countPhysicItems = 0;
    std::uint64_t acumulatedMoney = 0;
    std::vector<std::int32_t> currentCharacterSkin;
    std::int32_t vsync = 0;
    std::int32_t controlMode = 0;
    std::int32_t playerCharacter = 0;
    AudioData audio;
    std::vector<PlayerData> ships = std::vector<PlayerData>(DEFAULT_SHIP_COUNT);
    std::vector<LevelData> levels;
    std::vector<CharacterData> characters;
    std::vector<BoostData> boosts;
    std::vector<bool> helmts;
    std::int32_t skinHelmet = 0;

    /// A new record for a first start or a new cloud slot, in the player's language.
    static GameData Create(std::int32_t systemLanguage);

    friend bool operator==(const GameData&, const GameData&) = default;
};

} // namespace zorbel
