/*
 * Builds the race's pickups: a template per item pack, with model, trigger box, pickup component
 * and float animation for its items, and an ItemSpawner filled with the zones the item tables give
 * for a world. The Start that takes a content folder reads the tables and the current level's
 * world, then hands both to the other Start, which makes templates on first use and shares them
 * between zones. The template and model maps last for that one call, so another Start builds its
 * templates anew.
 */
#include "app/race/RaceItems.h"

#include <map>
#include <string>

#include "app/level/LevelFormat.h"
#include "app/models/PickupModels.h"
#include "core/GameLayers.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "items/AnimatedObject.h"
#include "items/CoinItem.h"
#include "items/HealthItem.h"
#include "items/ItemSpawner.h"
#include "items/ItemTables.h"
#include "items/JumpItem.h"
#include "items/MineItem.h"
#include "items/NitroItem.h"
#include "items/ShieldItem.h"
#include "rider/ItemBoost.h"

namespace zorbel {

namespace {

// Sizes of the trigger boxes: generous, so a pickup brushed at 40 m/s is still taken.
constexpr Vector3 PICKUP_TRIGGER{1.6f, 1.8f, 1.6f};
// Boosts get a wider, lower box than the other kinds: 2.2 across and 1.2 high against 1.6 and 1.8.
constexpr Vector3 BOOST_TRIGGER{2.2f, 1.2f, 2.2f};

PickupKind ModelKind(ItemKind kind) {
    switch (kind) {
    case ItemKind::Coin:
        return PickupKind::Coin;
    case ItemKind::Health:
        return PickupKind::Health;
    case ItemKind::Shield:
        return PickupKind::Shield;
    case ItemKind::Nitro:
        return PickupKind::Nitro;
    case ItemKind::Jump:
        return PickupKind::Jump;
    case ItemKind::Mine:
        return PickupKind::Mine;
    case ItemKind::Boost:
        return PickupKind::Boost;
    }
    // Reached only by a value outside the listed kinds, which then shows as a coin.
    return PickupKind::Coin;
}

// The spin and bob of a floating pickup: quick, small, and the same for every kind but coins, which spin
// faster so a line of them twinkles.
void Animate(GameObject& item, ItemKind kind) {
    Transform* part = item.transform()->Find("Item");
    // Only the child named "Item" is animated, not the pickup's root, so the trigger box stays
    // put. Mines, and models without that child, stay still.
    if (!part || kind == ItemKind::Mine) return;
    auto* animated = part->gameObject()->AddComponent<AnimatedObject>();
    animated->translationAmount = {0.0f, kind == ItemKind::Boost ? 0.08f : 0.18f, 0.0f};
    animated->translationSpeed = {0.0f, 4.0f, 0.0f};
    animated->rotationSpeed = {0.0f, kind == ItemKind::Coin ? 240.0f : 120.0f, 0.0f};
    if (kind == ItemKind::Boost) animated->rotationSpeed = Vector3::zero; // its arrows point down the road
}

// Returns null for a boost, whose ItemBoost is not handed back as a GameItem; the caller takes
// null as the sign to set the trigger flag and layer itself.
GameItem* AddPickup(GameObject& item, ItemKind kind) {
    switch (kind) {
    case ItemKind::Coin:
        return item.AddComponent<CoinItem>();
    case ItemKind::Health:
        return item.AddComponent<HealthItem>();
    case ItemKind::Shield:
        return item.AddComponent<ShieldItem>();
    case ItemKind::Nitro:
        return item.AddComponent<NitroItem>();
    case ItemKind::Jump:
        return item.AddComponent<JumpItem>();
    case ItemKind::Mine:
        return item.AddComponent<MineItem>();
    case ItemKind::Boost:
        item.AddComponent<ItemBoost>();
        return nullptr;
    }
    return nullptr;
}

// Reads the level file just for its world. A file that fails to load costs only a warning, and the
// race goes on with the name "default".
std::string WorldOfCurrentLevel(const std::filesystem::path& contentDir) {
    const std::string& name = LevelFlow::Current().CurrentLevel().levelName;
    const LevelLoadResult level = LevelFormat::Load(contentDir / "levels" / (name + ".json"));
    if (!level.ok()) {
        Log::Warning(Log::Cat("RaceItems: no level file for '", name, "'; the default item tables serve"));
        return "default";
    }
    return std::string(WorldName(level.definition->world));
}

} // namespace

// The map lives for this call only, so models are shared between the items of this pack but not
// with other packs.
GameObject* RaceItems::MakePackTemplate(const ItemPackDefinition& pack) {
    std::map<ItemKind, Model> models;
    return MakePackTemplate(pack, models);
}

GameObject* RaceItems::MakePackTemplate(const ItemPackDefinition& pack, std::map<ItemKind, Model>& models) {
    GameObject* root = GameObject::CreateTemplate(pack.name);
    for (const PackItem& entry : pack.items) {
        auto found = models.find(entry.kind);
        // A kind's model is made the first time it turns up and then reused: a pack of five coins
        // makes one coin model and five templates from it.
        if (found == models.end())
            found = models.emplace(entry.kind, PickupModels::Pickup(ModelKind(entry.kind))).first;
        GameObject* item = found->second.CreateTemplate();
        // The pickup's shadow is drawn near the camera only (the race camera's "Detail" distance).
        if (Transform* shadow = item->transform()->Find("Shadow"))
            shadow->gameObject()->SetLayer(GameLayers::DETAIL);
        item->transform()->SetParent(root->transform(), false);
        item->transform()->SetLocalPosition(entry.offset);
        auto* trigger = item->AddComponent<BoxCollider>();
        const Vector3 size = entry.kind == ItemKind::Boost ? BOOST_TRIGGER : PICKUP_TRIGGER;
        trigger->SetSize(size);
        // Raises the box by half its height so it stands on the item's origin: 1.8 high gives a
        // centre at 0.9 and a span from 0 to 1.8.
        trigger->SetCenter({0.0f, size.y * 0.5f, 0.0f});
        if (GameItem* pickup = AddPickup(*item, entry.kind)) {
            pickup->Reset();
        } else {
            trigger->isTrigger = true;
            item->SetLayer(LayerMask::NameToLayer(GameItem::LAYER));
        }
        Animate(*item, entry.kind);
    }
    return root;
}

ItemSpawner* RaceItems::Start(GameObject* race, const std::filesystem::path& contentDir) {
    const ItemTables tables = ItemTables::Load((contentDir / "items.json").string());
    return Start(race, tables, WorldOfCurrentLevel(contentDir));
}

ItemSpawner* RaceItems::Start(GameObject* race, const ItemTables& tables, std::string_view world) {
    if (!race) return nullptr;
    // Pack templates by name, so a pack listed in several zones is built once.
    std::map<std::string, GameObject*, std::less<>> templates;
    // Every pack of the race shares one model (and so one set of meshes) per kind.
    std::map<ItemKind, Model> models;
    auto* spawner = race->AddComponent<ItemSpawner>();
    // The level's road is built of long world-space pieces: packs follow the curve instead.
    spawner->followCurve = true;
    for (const ItemZoneDefinition& z : tables.ZonesFor(world)) {
        SpawnZone zone;
        zone.minDistance = z.minDistance;
        zone.maxDistance = z.maxDistance;
        zone.minAmount = z.minAmount;
        zone.maxAmount = z.maxAmount;
        for (const ItemZoneDefinition::Entry& e : z.rates) {
            auto made = templates.find(e.pack);
            if (made == templates.end()) {
                const ItemPackDefinition* pack = tables.FindPack(e.pack);
                // A name the tables do not know is stored as null, so it is looked up just once;
                // the zone still lists it with its rate.
                made = templates.emplace(e.pack, pack ? MakePackTemplate(*pack, models) : nullptr).first;
            }
            zone.objectRates.push_back({made->second, e.rate});
        }
        spawner->spawnZones.push_back(std::move(zone));
    }
    return spawner;
}

} // namespace zorbel
