/*
 * Gets the powers' numbers from a file and copies them into the live powers. LoadOrDefaults takes
 * the loader's tables whole or falls back to a default-built PowerTables, so the two are not
 * mixed. ApplyTo then writes the shop fields through the common Boost type and the remaining
 * numbers through each concrete type.
 */
#include "items/powers/PowerTables.h"

#include "engine/Log.h"
#include "items/powers/BoostManager.h"
#include "items/powers/GodHandBoost.h"
#include "items/powers/NitroBoost.h"
#include "items/powers/PowerTablesLoader.h"
#include "items/powers/TeleportBoost.h"
#include "items/powers/UFOBoost.h"

namespace zorbel {

PowerTables PowerTables::LoadOrDefaults(const std::string& path) {
    PowerTablesLoader loader;
    if (std::optional<PowerTables> tables = loader.LoadFile(path)) return *tables;
    for (const std::string& error : loader.Errors())
        Log::Error(error);
    Log::Error(Log::Cat(path, ": using the default powers"));
    return {};
}

void PowerTables::ApplyTo(BoostManager& manager) const {
    for (BoostType type : {BoostType::GodHand, BoostType::Nitro, BoostType::UFO, BoostType::Teleport}) {
        // A power the manager doesn't have is skipped, here and below, so the others still get
        // their numbers.
        if (Boost* boost = manager.GetBoost(type)) {
            const PowerShopRow& row = Row(type);
            boost->price = row.price;
            boost->max = row.max;
            boost->color = row.color;
            boost->logo = row.logo;
        }
    }
    if (GodHandBoost* hand = manager.godHand.Get()) {
        hand->duration = godHandDuration;
        hand->explotionEvent = godHandMissEvent;
    }
    if (NitroBoost* nitro = manager.nitro.Get()) {
        // NitroBoost reads its duration when a run begins, so a change made during a run counts
        // from the next one. Its speed numbers are returned as they currently stand, so those
        // count at once.
        nitro->duration = nitroDuration;
        nitro->SetAcceleration(nitroAcceleration);
        nitro->SetDeAcceleration(nitroDeAcceleration);
        nitro->SetMaxSpeed(nitroMaxSpeed);
    }
    if (UFOBoost* ufo = manager.ufo.Get()) {
        ufo->speed = ufoSpeed;
        ufo->animDuration = ufoAnimDuration;
    }
    if (TeleportBoost* teleport = manager.teleport.Get()) {
        teleport->distance = teleportDistance;
        teleport->delay = teleportDelay;
        teleport->duration = teleportDuration;
        teleport->audioStart = teleportStartEvent;
        teleport->audioEnd = teleportEndEvent;
    }
}

} // namespace zorbel
