/*
 * Turns the stored progress into one line of JSON on standard output. It starts from a new
 * record's defaults, replaces them whole if the store holds a readable record, and then walks the
 * catalog, so levels come out in catalog order and a recorded level the catalog lacks is not
 * listed. Money, vehicles and settings follow from the same data.
 */
#include "app/ProgressReport.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/LevelCatalog.h"
#include "platform/KeyValueStore.h"
#include "progress/GameData.h"
#include "progress/LevelStatus.h"
#include "progress/LocalStorage.h"
#include "progress/SystemLanguage.h"

namespace zorbel {

namespace {

// None is matched exactly because it has no flag to test. Set flags are joined in the order
// listed, so Completed with Selected gives "Completed|Selected". A value with none of these flags
// is printed as its number; unknown bits beside a known flag are dropped.
std::string StatusName(int status) {
    if (status == int(LevelStatus::None)) return "None";
    std::string out;
    for (auto [flag, name] :
         {std::pair{LevelStatus::Bloked, "Bloked"}, std::pair{LevelStatus::Completed, "Completed"},
          std::pair{LevelStatus::Perfect, "Perfect"}, std::pair{LevelStatus::Selected, "Selected"}})
        if (HasFlag(LevelStatus(status), flag)) out += (out.empty() ? "" : "|") + std::string(name);
    return out.empty() ? std::to_string(status) : out;
}

} // namespace

int ProgressReport::Print(KeyValueStore* store, const LevelCatalog& catalog) {
    GameData data = GameData::Create(SystemLanguage::Detect());
    bool stored = false;
    if (store) {
        LocalStorage storage(*store);
        const std::string text = storage.Data();
        // Empty text counts as no record: the defaults stay, "stored" is false and the exit code
        // is still 0.
        if (!text.empty()) {
            std::string error;
            std::optional<GameData> decoded = LocalStorage::Decode(text, &error);
            if (!decoded) {
                std::fprintf(stderr, "zorbel: the progress record can't be read (%s); it is left as it is\n",
                             error.c_str());
                // Returning before any JSON is printed keeps standard output empty on failure, so
                // a reader can't take the defaults for the player's progress.
                return 1;
            }
            data = std::move(*decoded);
            stored = true;
        }
    }
    // The ordered variant keeps keys in the order they are added; the plain json type would sort
    // them by name.
    nlohmann::ordered_json out;
    out["stored"] = stored;
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < catalog.levels().size(); ++i) {
        const std::string& name = catalog.levels()[i].levelName;
        const LevelData* entry = nullptr;
        // The loop doesn't stop at a match, so if a name is recorded twice the last entry is the
        // one reported.
        for (const LevelData& l : data.levels)
            if (l.name == name) entry = &l;
        // A level the record has never seen is locked, but for the first, which the game always opens.
        const int status =
            entry ? entry->status : (i == 0 ? int(LevelStatus::None) : int(LevelStatus::Bloked));
        levels.push_back({{"name", name},
                          {"status", StatusName(status)},
                          {"best_time", entry ? entry->bestTime : 0.0f},
                          {"last_time", entry ? entry->lastTime : 0.0f},
                          {"best_combo", entry ? entry->lastCombo : 0},
                          {"best_coins", entry ? entry->lastCoin : 0},
                          {"attempts", entry ? entry->attempts : 0},
                          {"played", entry && entry->played},
                          {"skulls",
                           {{"combo", entry && entry->skullCombo},
                            {"time", entry && entry->skullTime},
                            {"coin", entry && entry->skullCoin}}}});
    }
    out["levels"] = levels;
    out["money"] = data.money;
    out["skulls"] = data.skulls;
    nlohmann::ordered_json owned = nlohmann::ordered_json::array();
    // The list holds indices, and the first one is owned whatever its flag says: flags off, off,
    // on give [0,2].
    for (std::size_t i = 0; i < data.ships.size(); ++i)
        if (data.ships[i].enable || i == 0) owned.push_back(i);
    out["motorcycles_owned"] = owned;
    out["motorcycle_selected"] = data.selectedShip;
    out["character_selected"] = data.playerCharacter;
    out["selected_level"] = data.selectLevel;
    out["settings"] = {{"language", data.language},
                       {"control_mode", data.controlMode},
                       {"auto_accelerate", data.accelerateIsEnable},
                       {"sensitivity", data.sensibility},
                       {"vsync", data.vsync},
                       {"music_db", data.audio.musicLevel},
                       {"sfx_db", data.audio.sfxLevel},
                       {"music_mute", data.audio.musicMute},
                       {"sfx_mute", data.audio.sfxMute}};
    std::printf("%s\n", out.dump().c_str());
    return 0;
}

} // namespace zorbel
