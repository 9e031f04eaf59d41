#include "app/LevelCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace zorbel {

namespace {

// Reads one optional field, checking its type; false (logged) when present with the wrong type.
template <typename T>
bool Read(const nlohmann::json& entry, const char* key, T& out, const std::string& where) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    bool ok;
    if constexpr (std::is_same_v<T, bool>)
        ok = it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        ok = it->is_string();
    else if constexpr (std::is_integral_v<T>)
        ok = it->is_number_integer();
    else
        ok = it->is_number();
    if (!ok) {
        Log::Error(Log::Cat(where, ": '", key, "' has the wrong type"));
        return false;
    }
    out = it->get<T>();
    return true;
}

Level BuiltInLevel() {
    Level level;
    level.levelName = "Desert-1";
    level.maxTime = 100;
    return level;
}

} // namespace

LevelCatalog LevelCatalog::Load(const std::filesystem::path& file) {
    LevelCatalog catalog;
    std::ifstream in(file);
    if (!in) {
        Log::Error(Log::Cat("Level list ", file.string(), " can't be read; using the built-in level"));
    } else {
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array()) {
            Log::Error(Log::Cat("Level list ", file.string(), " is damaged (expected {\"levels\": [...]})"));
        } else {
            int index = 0;
            for (const auto& entry : doc["levels"]) {
                std::string where = Log::Cat(file.filename().string(), " level ", index++);
                Level level;
                bool ok = entry.is_object();
                ok = ok && Read(entry, "levelName", level.levelName, where) &&
                     Read(entry, "maxTime", level.maxTime, where) &&
                     Read(entry, "isNight", level.isNight, where) &&
                     Read(entry, "minCombo", level.minCombo, where) &&
                     Read(entry, "minCoins", level.minCoins, where) &&
                     Read(entry, "minTime", level.minTime, where) &&
                     Read(entry, "unblockSkulls", level.unblockSkulls, where) &&
                     Read(entry, "disableEnemyAI", level.disableEnemyAI, where) &&
                     Read(entry, "maxAttempts", level.maxAttempts, where) &&
                     Read(entry, "roadLength", level.roadLength, where) &&
                     Read(entry, "cameraClipingDistance", level.cameraClipingDistance, where);
                if (ok && level.levelName.empty()) {
                    Log::Error(where + ": 'levelName' is missing");
                    ok = false;
                }
                if (ok && level.maxTime <= 0) {
                    Log::Error(Log::Cat(where, ": 'maxTime' must be more than 0, not ", level.maxTime));
                    ok = false;
                }
                if (ok && catalog.Find(level.levelName)) {
                    Log::Error(where + ": the name '" + level.levelName + "' is used twice");
                    ok = false;
                }
                if (ok) catalog.m_levels.push_back(std::move(level));
            }
        }
    }
    if (catalog.m_levels.empty()) catalog.m_levels.push_back(BuiltInLevel());
    return catalog;
}

std::optional<Level> LevelCatalog::Find(std::string_view levelName) const {
    for (const Level& level : m_levels)
        if (level.levelName == levelName) return level;
    return std::nullopt;
}

} // namespace zorbel
