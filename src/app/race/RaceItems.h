#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "app/models/Model.h"
#include "items/ItemTables.h"

namespace zorbel {

class GameObject;
class ItemSpawner;

/// Lays the race's pickups out: pack templates dressed in the pickup models, and the item spawner with the
/// zones of the level's world from content/items.json.
class RaceItems {
public:
    RaceItems() = delete;

    /// Adds the spawner to the race object for the level being played; it places the packs six frames on.
    static ItemSpawner* Start(GameObject* race, const std::filesystem::path& contentDir);
    /// As above, from tables already read and a world name ("Desert"; unknown names take the default table).
    static ItemSpawner* Start(GameObject* race, const ItemTables& tables, std::string_view world);
    /// A pack's template: one object per pickup, with its model, trigger and pickup component.
    static GameObject* MakePackTemplate(const ItemPackDefinition& pack);
    /// As above, taking the models of its kinds from `models` (and adding the missing ones).
    static GameObject* MakePackTemplate(const ItemPackDefinition& pack, std::map<ItemKind, Model>& models);
};

} // namespace zorbel
