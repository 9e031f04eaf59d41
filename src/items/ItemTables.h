#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace zorbel {

/// What a pickup of a pack is.
enum class ItemKind { Coin = 0, Health = 1, Shield = 2, Nitro = 3, Jump = 4, Mine = 5, Boost = 6 };

/// The kind's name as content files write it ("Coin"), and back; nothing for an unknown name.
std::string_view ItemKindName(ItemKind kind);
std::optional<ItemKind> ItemKindFromName(std::string_view name);

/// One pickup of a pack, placed in the pack's own frame (x across the road, z along it).
struct PackItem {
    ItemKind kind = ItemKind::Coin;
    Vector3 offset;
};

/// A pack template as content describes it: a line of coins, an arc, a pickup with coins around it.
struct ItemPackDefinition {
    std::string name;
    std::vector<PackItem> items;
};

/// A zone of the spawner as content describes it; its table names packs.
struct ItemZoneDefinition {
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    int minAmount = 0;
    int maxAmount = 0;
    struct Entry {
        std::string pack;
        float rate = 0.0f;
    };
    std::vector<Entry> rates;
};

/// The pack templates and each world's zone table, from content/items.json. Every bad field is logged as
/// "<file>: <field>: <reason>" and left out; a file that can't be read or parsed gives the built-in tables.
struct ItemTables {
    std::vector<ItemPackDefinition> packs;
    /// Zone tables by world name; "default" serves a world with none of its own.
    std::vector<std::pair<std::string, std::vector<ItemZoneDefinition>>> worlds;
    /// Every problem found while reading, as logged.
    std::vector<std::string> errors;

    /// The pack named so, or null.
    const ItemPackDefinition* FindPack(std::string_view name) const;
    /// The world's zones, else the "default" ones, else none.
    const std::vector<ItemZoneDefinition>& ZonesFor(std::string_view world) const;

    static ItemTables Load(const std::string& path);
    /// Reads the text of a tables file; `fileName` names it in messages.
    static ItemTables Parse(std::string_view text, const std::string& fileName);
    /// Tables that need no file: coin lines and arcs, every pickup, a zone table for all worlds.
    static ItemTables Defaults();
};

} // namespace zorbel
