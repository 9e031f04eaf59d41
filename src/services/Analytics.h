#pragma once

#include <string>
#include <string_view>

#include "core/DeathCause.h"
#include "progress/BoostType.h"
#include "progress/ControlModeType.h"

namespace zorbel {

/// The game's analytics vocabulary: one operation per event, with the event's and parameters' names as the
/// game has always sent them. Everything goes through GoogleFirebase, so nothing is recorded without the
/// player's consent.
class Analytics {
public:
    Analytics() = delete;

    /// The analytics service's own name for an event's value.
    static constexpr const char* VALUE = "value";

    static void Initialize();
    static void GameStart();
    static void OpenLevel(std::string_view sceneName);
    static void Death(std::string_view sceneName, DeathCause deathType, std::string_view motocycleName,
                      bool hasHelmet, int motocycleIndex, float gameTime);
    static void Win(std::string_view sceneName, float time, std::int64_t coins, std::int64_t skulls,
                    std::int64_t combo, std::string_view motocycleName, float life, bool hasHelmet);
    static void BuyBoost(BoostType type);
    static void BuyHelmet(int index);
    static void BuyMotocyle(int index);
    static void UseSpecial();
    static void UseWheelie();
    static void UseShield();
    static void OpenVideoReward(bool isCompleted);
    static void SelectControl(ControlModeType mode, bool autoAccelerate);
    static void OpenCrossPromotion();
    static void OpenGameCrossPromotion(std::string_view name);

    /// The key of a race scene in event names: "desert_", "ocean_", "snow_" or "city_" (the first whose
    /// world the name contains, case-sensitive, in that order), then "night_" for a night scene, then the
    /// name's digits ("City Night 12" gives "city_night_12").
    static std::string GetSceneNameAndIndex(std::string_view sceneName);
    /// A power's name as sent ("GodHand", ...).
    static const char* BoostName(BoostType type);
};

} // namespace zorbel
