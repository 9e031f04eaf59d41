/*
 * Turns the list file into two parallel vectors, the level descriptors and the full definitions,
 * and from those into registered scenes. Loading takes the list first, then one file per accepted
 * name, and collects messages instead of stopping at the first bad level. The lookups scan the
 * vectors in list order, and each registered scene builder holds its own share of a definition.
 */
#include "app/LevelCatalog.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "app/level/LevelFormat.h"
#include "app/level/LevelScene.h"
#include "app/race/RaceAssembly.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace zorbel {

namespace {

// Level names become file names: keep them to characters that are safe everywhere.
bool IsSafeName(const std::string& name) {
    // With no dot or slash allowed, a name like "../x" can't point outside the levels folder. An
    // empty name would give the file ".json".
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

// The names in the list file, or nothing (with the error) when the list is unusable.
std::optional<std::vector<std::string>> ReadList(const std::filesystem::path& file,
                                                 std::vector<std::string>& errors) {
    const std::string where = file.string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        errors.push_back(where + ": can't be read (no such file)");
        return std::nullopt;
    }
    std::string text;
    if (BoundedJson::ReadFile(file, text) != BoundedJson::Problem::None) {
        errors.push_back(where + ": can't be read (missing or larger than 4 MiB)");
        return std::nullopt;
    }
    BoundedJson::Result parsed = BoundedJson::Parse(text);
    if (!parsed.ok()) {
        errors.push_back(where + ": " + parsed.Why());
        return std::nullopt;
    }
    nlohmann::json& doc = parsed.json;
    if (!doc.is_object() || !doc.contains("levels")) {
        errors.push_back(where + ": 'levels' is missing");
        return std::nullopt;
    }
    // Unknown keys only warn: they add nothing to the errors, so ok() can still be true.
    for (const auto& item : doc.items())
        if (item.key() != "levels") Log::Warning(where + ": unknown key '" + item.key() + "' is ignored");
    const auto& list = doc["levels"];
    if (!list.is_array()) {
        errors.push_back(where + ": 'levels' must be a list of level names");
        return std::nullopt;
    }
    if (list.empty()) {
        errors.push_back(where + ": 'levels' must name at least one level");
        return std::nullopt;
    }
    std::vector<std::string> names;
    // A bad entry is skipped, not fatal, so one pass reports every bad entry by its index. The
    // returned list can therefore be empty, but then the errors are not.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "'levels[" + std::to_string(i) + "]'";
        if (!list[i].is_string()) {
            errors.push_back(where + ": " + field + " must be a level name in quotes");
            continue;
        }
        const auto& name = list[i].get_ref<const std::string&>();
        if (!IsSafeName(name)) {
            errors.push_back(where + ": " + field + " must be letters, digits, '-' or '_' (1 to 64), not '" +
                             name.substr(0, 80) + "'");
            continue;
        }
        // The name is the key for Find and for the scene, so a repeat would register two scenes
        // under one name.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            errors.push_back(where + ": " + field + " names '" + name + "' a second time");
            continue;
        }
        names.push_back(name);
    }
    return names;
}

} // namespace

LevelCatalog LevelCatalog::Load(const std::filesystem::path& contentDir) {
    LevelCatalog catalog;
    auto names = ReadList(contentDir / LIST_FILE, catalog.m_errors);
    // ReadList has already put the reason in m_errors, and with no levels ok() is false.
    if (!names) return catalog;
    for (const std::string& name : *names) {
        LevelLoadResult result = LevelFormat::Load(contentDir / LEVEL_FOLDER / (name + ".json"));
        for (const std::string& warning : result.warnings)
            Log::Warning(warning);
        if (!result.ok()) {
            catalog.m_errors.push_back(result.error);
            continue;
        }
        // The descriptor is copied before the definition is moved away on the next line; swapping
        // the two would copy from a moved-from object. Pushing to both vectors together keeps
        // their indexes matched.
        catalog.m_levels.push_back(result.definition->level);
        catalog.m_definitions.push_back(
            std::make_shared<const LevelDefinition>(std::move(*result.definition)));
    }
    return catalog;
}

std::optional<Level> LevelCatalog::Find(std::string_view levelName) const {
    for (const Level& level : m_levels)
        if (level.levelName == levelName) return level;
    return std::nullopt;
}

std::shared_ptr<const LevelDefinition> LevelCatalog::FindDefinition(std::string_view levelName) const {
    for (const auto& definition : m_definitions)
        if (definition->level.levelName == levelName) return definition;
    return nullptr;
}

void LevelCatalog::RegisterScenes(bool withRace) const {
    // The lambda captures the shared pointer by value, so the definition stays alive even if the
    // catalog is destroyed before the scene is built.
    for (const auto& definition : m_definitions)
        SceneManager::Register(definition->level.levelName, [definition, withRace](Scene& scene) {
            LevelScene::Build(scene, *definition);
            if (withRace) RaceAssembly::AddTo(scene, *definition);
        });
}

} // namespace zorbel
