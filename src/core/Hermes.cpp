/*
 * Holds the non-template half of the event bus: finding the running engine's tables, storing
 * handlers for keys without a slot in the flat array, and wording the log messages. The header's
 * templates try the array first and come here with a Key only when the event has no slot there.
 */
#include "core/Hermes.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/EngineContext.h"
#include "engine/Log.h"

namespace zorbel {

struct Hermes::OtherTable {
    struct Hash {
        std::size_t operator()(const Key& key) const {
            const std::size_t a = std::hash<const void*>{}(key.type);
            const std::size_t b = std::hash<int64_t>{}(key.value);
            // Mixes both hashes so equal numbers from different enums tend to spread out; a
            // collision costs only time, since Key's equality compares type and value.
            return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
        }
    };
    std::unordered_map<Key, std::unique_ptr<EntryBase>, Hash> entries;
};

// Constructor and destructor are defined here because the unique_ptr needs a complete OtherTable
// to delete it.
Hermes::Tables::Tables() : others(std::make_unique<OtherTable>()) {}
Hermes::Tables::~Tables() = default;

Hermes::Tables* Hermes::CurrentTables() {
    EngineContext* context = EngineContext::TryCurrent();
    return context ? &context->Get<Tables>() : nullptr;
}

// Lets a subscription notice that its engine's tables are gone instead of holding a dangling
// pointer.
std::weak_ptr<Hermes::Tables> Hermes::WatchTables() {
    EngineContext* context = EngineContext::TryCurrent();
    return context ? context->Watch<Tables>() : std::weak_ptr<Tables>();
}

Hermes::EntryBase* Hermes::FindOther(Tables& tables, const Key& key) {
    auto& entries = tables.others->entries;
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : it->second.get();
}

void Hermes::InsertOther(Tables& tables, const Key& key, std::unique_ptr<EntryBase> entry) {
    // emplace would keep an entry already present; Add gets here only after its lookup found none.
    tables.others->entries.emplace(key, std::move(entry));
}

void Hermes::EraseOther(Tables& tables, const Key& key) {
    tables.others->entries.erase(key);
}

void Hermes::Clear() {
    Tables* tables = CurrentTables();
    if (!tables) return;
    for (auto& entry : tables->events)
        entry.reset();
    tables->others->entries.clear();
}

void Hermes::LogUnassigned(const std::string& name) {
    Log::Warning("Evento no Asignado = " + name);
}

void Hermes::LogNotAssigned(const std::string& name) {
    Log::Info("Error Event not assigned : " + name);
}

void Hermes::LogRemoveFailed(std::string_view description, const std::string& name) {
    Log::Error(Log::Cat(description, " Evento: ", name));
}

void Hermes::LogRefused(std::string_view description, const std::string& name) {
    Log::Error(Log::Cat("Handler refused: ", description, " Evento: ", name));
}

// The kinds already reported live in the entry, so once its last handler leaves and the event is
// registered anew, a mistyped broadcast is logged again.
void Hermes::LogMistyped(EntryBase& entry, const void* kind, const std::string& name) {
    // A broadcaster that gets the type wrong usually does so every frame: once is enough to find it.
    if (std::find(entry.mistypedSeen.begin(), entry.mistypedSeen.end(), kind) != entry.mistypedSeen.end())
        return;
    entry.mistypedSeen.push_back(kind);
    Log::Error(
        Log::Cat("The broadcast's argument type differs from the event's handler type. Evento: ", name));
}

} // namespace zorbel
