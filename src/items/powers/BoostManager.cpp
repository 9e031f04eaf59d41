/*
 * Runs at most one power at a time and keeps the books on it: uses left in the slots, powers fired
 * and vehicles destroyed. FireSlot checks a slot and calls Active, which enables the power's
 * component and then has Charge take one use. Slots come from the race's own copy when one is set
 * and from the saved preferences otherwise, and reading and charging both follow that choice.
 * Whether a power runs is read from its component's enabled flag, so no second record of it can go
 * stale.
 */
#include "items/powers/BoostManager.h"

#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/powers/GodHandBoost.h"
#include "items/powers/NitroBoost.h"
#include "items/powers/TeleportBoost.h"
#include "items/powers/UFOBoost.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void BoostManager::Awake() {
    // A duplicate leaves before it subscribes, so it does not count crashes twice in the meantime.
    if (instance && instance != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
    Keep(Hermes::Subscribe(HermesEvent::StatsCrashEnemy,
                           Hermes::Callback::From<&BoostManager::OnTrafficCrash>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsCrashEnemyShield,
                           Hermes::Callback::From<&BoostManager::OnTrafficCrash>(this)));
}

void BoostManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager in use.
    if (instance == this) instance = nullptr;
}

bool BoostManager::IsActive() const {
    for (BoostType type : {BoostType::GodHand, BoostType::Nitro, BoostType::UFO, BoostType::Teleport})
        if (const Boost* boost = GetBoost(type); boost && boost->enabled()) return true;
    return false;
}

Boost* BoostManager::GetBoost(BoostType boost) const {
    switch (boost) {
    case BoostType::GodHand:
        return godHand.Get();
    case BoostType::Nitro:
        return nitro.Get();
    case BoostType::UFO:
        return ufo.Get();
    case BoostType::Teleport:
        return teleport.Get();
    }
    // Slot types are stored as plain integers, so a cast value may match no case; callers have to
    // handle null.
    return nullptr;
}

void BoostManager::Active(BoostType boost) {
    if (IsActive()) return;
    Boost* power = GetBoost(boost);
    if (!power) {
        Log::Warning(Log::Cat("BoostManager: no power ", static_cast<int>(boost), " to fire"));
        return;
    }
    power->SetEnabled(true);
    // A power that could not start (no rider, no race) ended at once: nothing was used, nothing is charged.
    if (!power->enabled()) return;
    // FireSlot compares this counter before and after to learn whether the power really started,
    // so it must rise only past the check above.
    ++m_fired;
    Charge(boost);
}

void BoostManager::Charge(BoostType boost) {
    const int type = static_cast<int>(boost);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const BoostData slot = Slot(i);
        // The first active slot holding this type pays, and the search ends there. When no slot
        // carries the power, it has run without charge.
        if (slot.type != type || !slot.isActive) continue;
        if (m_raceSlots)
            (*m_raceSlots)[static_cast<std::size_t>(i)].count -= 1;
        else
            GamePrefs::DecrementBoostCount(i, 1);
        return;
    }
}

// The result is a copy: changing it alters neither the race's slots nor the stored ones, which is
// why Charge writes to them directly.
BoostData BoostManager::Slot(int index) const {
    if (index < 0 || index >= SLOT_COUNT) return {};
    if (m_raceSlots) return (*m_raceSlots)[static_cast<std::size_t>(index)];
    return {static_cast<std::int32_t>(GamePrefs::GetBoostType(index)), GamePrefs::IsBoostActive(index),
            GamePrefs::GetBoostCount(index)};
}

bool BoostManager::FireSlot(int index) {
    const BoostData slot = Slot(index);
    if (!slot.isActive || slot.count <= 0 || IsActive()) return false;
    const int before = m_fired;
    // A type that matches no power ends in Active's warning, leaves the counter alone and gives
    // false here.
    Active(static_cast<BoostType>(slot.type));
    return m_fired != before;
}

void BoostManager::EndAll() {
    // Disabling goes through each power's own OnDisable, where its routines are stopped. The
    // counters and slots stay as they are.
    for (BoostType type : {BoostType::GodHand, BoostType::Nitro, BoostType::UFO, BoostType::Teleport})
        if (Boost* boost = GetBoost(type)) boost->SetEnabled(false);
}

void BoostManager::ResetCounts() {
    m_fired = 0;
    m_destroyed = 0;
}

void BoostManager::OnTrafficCrash() {
    const bool nitroOn = nitro && nitro->enabled();
    const bool teleportOn = teleport && teleport->enabled();
    // One crash adds one vehicle, even if both powers were on.
    if (nitroOn || teleportOn) ++m_destroyed;
}

// A missing power still gets an answer, here the default of 500 coins, so pages can ask before the
// powers are assigned.
int BoostManager::Price(BoostType boost) const {
    const Boost* power = GetBoost(boost);
    return power ? power->price : Boost::DEFAULT_PRICE;
}

zorbel::Color BoostManager::Color(BoostType boost) const {
    const Boost* power = GetBoost(boost);
    return power ? power->color : zorbel::Color::white;
}

std::string BoostManager::Logo(BoostType boost) const {
    const Boost* power = GetBoost(boost);
    return power ? power->logo : std::string();
}

GameObject* BoostManager::Button(BoostType boost) const {
    const Boost* power = GetBoost(boost);
    return power ? power->button.Get() : nullptr;
}

int BoostManager::Max(BoostType boost) const {
    const Boost* power = GetBoost(boost);
    return power ? power->max : Boost::DEFAULT_MAX;
}

} // namespace zorbel
