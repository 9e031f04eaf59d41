/*
 * Turns what happens in the game into named events and passes them to GoogleFirebase::SendEvent,
 * keeping no state of its own. Death and Win each send two events: a general one with an array of
 * parameters, then one whose name ends in the scene key from GetSceneNameAndIndex and which
 * carries a single value. OpenLevel appends the same key, so the openings, deaths and wins of a
 * scene can be matched by their ending.
 */
#include "services/Analytics.h"

#include "services/GoogleFirebase.h"

namespace zorbel {

void Analytics::Initialize() {
    GoogleFirebase::Initialize();
}

void Analytics::GameStart() {
    GoogleFirebase::SendEvent("game_start");
}

// The tests run in order and city_ is the fallback, so an unknown or empty name still gives a key.
// "Desert Night 3" gives "desert_night_3", while "Ocean", having no digits, gives "ocean_" with
// the underscore left at the end.
std::string Analytics::GetSceneNameAndIndex(std::string_view sceneName) {
    std::string key;
    if (sceneName.find("Desert") != std::string_view::npos)
        key = "desert_";
    else if (sceneName.find("Ocean") != std::string_view::npos)
        key = "ocean_";
    else if (sceneName.find("Snow") != std::string_view::npos)
        key = "snow_";
    else
        key = "city_";
    if (sceneName.find("Night") != std::string_view::npos) key += "night_";
    // Digits are taken from anywhere in the name and joined in order, so "City 1 Part 2" gives
    // "city_12".
    for (char c : sceneName)
        if (c >= '0' && c <= '9') key += c;
    return key;
}

const char* Analytics::BoostName(BoostType type) {
    return ToString(type);
}

void Analytics::OpenLevel(std::string_view sceneName) {
    GoogleFirebase::SendEvent("level_open_" + GetSceneNameAndIndex(sceneName));
}

void Analytics::Death(std::string_view sceneName, DeathCause deathType, std::string_view motocycleName,
                      bool hasHelmet, int motocycleIndex, float gameTime) {
    // Returns before the parameter strings and the scene key are built when GoogleFirebase is not
    // active.
    if (!GoogleFirebase::IsActive()) return;
    // The casts fix each value's type: the flag travels as a 64-bit 1 or 0, not as a bool.
    const AnalyticsParameter parameters[] = {
        {"scene_name", std::string(sceneName)},
        {"death_cause", std::string(ToString(deathType))},
        {"motocycle_name", std::string(motocycleName)},
        {"has_helmet", std::int64_t(hasHelmet ? 1 : 0)},
    };
    GoogleFirebase::SendEvent("death_level", parameters);
    const std::string key = GetSceneNameAndIndex(sceneName);
    if (deathType == DeathCause::Timeout)
        GoogleFirebase::SendEvent("level_death_time_" + key, VALUE, static_cast<double>(motocycleIndex));
    else
        GoogleFirebase::SendEvent("level_death_health_" + key, VALUE, static_cast<double>(gameTime));
}

void Analytics::Win(std::string_view sceneName, float time, std::int64_t coins, std::int64_t skulls,
                    std::int64_t combo, std::string_view motocycleName, float life, bool hasHelmet) {
    if (!GoogleFirebase::IsActive()) return;
    const AnalyticsParameter parameters[] = {
        {"scene_name", std::string(sceneName)},
        {"time", static_cast<double>(time)},
        {"coins", coins},
        {"skulls", skulls},
        {"combo", combo},
        {"motocycle_name", std::string(motocycleName)},
        {"life", static_cast<double>(life)},
        {"has_helmet", std::int64_t(hasHelmet ? 1 : 0)},
    };
    GoogleFirebase::SendEvent("finish_level", parameters);
    // The second event's value is the coin count; for "Ocean Night 4" its name is
    // level_win_ocean_night_4.
    GoogleFirebase::SendEvent("level_win_" + GetSceneNameAndIndex(sceneName), VALUE, coins);
}

void Analytics::BuyBoost(BoostType type) {
    GoogleFirebase::SendEvent("buy_boost", VALUE, std::string_view(BoostName(type)));
}

void Analytics::BuyHelmet(int index) {
    GoogleFirebase::SendEvent("buy_helmet", VALUE, std::int32_t(index));
}

void Analytics::BuyMotocyle(int index) {
    GoogleFirebase::SendEvent("buy_motocycle", VALUE, std::int32_t(index));
}

void Analytics::UseSpecial() {
    GoogleFirebase::SendEvent("use_ingame_special");
}

void Analytics::UseWheelie() {
    GoogleFirebase::SendEvent("use_ingame_wheelie");
}

void Analytics::UseShield() {
    GoogleFirebase::SendEvent("use_ingame_shield");
}

// The "completed" parameter, 1 or 0, tells these records from those of UseWheelie, which sends the
// name alone.
void Analytics::OpenVideoReward(bool isCompleted) {
    // The game has always filed this under the wheelie's event name; kept so its records stay comparable.
    GoogleFirebase::SendEvent("use_ingame_wheelie", "completed", std::int32_t(isCompleted ? 1 : 0));
}

void Analytics::SelectControl(ControlModeType mode, bool autoAccelerate) {
    // There is no default case, so a mode other than these two sends nothing.
    switch (mode) {
    case ControlModeType::Accelerometer:
        GoogleFirebase::SendEvent(autoAccelerate ? "select_control_accelerometer_auto"
                                                 : "select_control_accelerometer");
        break;
    case ControlModeType::Arrows:
        GoogleFirebase::SendEvent(autoAccelerate ? "select_control_arrow_auto" : "select_control_arrow");
        break;
    }
}

void Analytics::OpenCrossPromotion() {
    GoogleFirebase::SendEvent("open_cross_promotion");
}

void Analytics::OpenGameCrossPromotion(std::string_view name) {
    GoogleFirebase::SendEvent("open_cross_promotion_game", VALUE, name);
}

} // namespace zorbel
