/*
 * Holds the parts of the event bus that need no template: the hash map for keys outside the flat
 * array, the full reset, and the log and throw helpers. The map stores raw owning pointers, so
 * code that drops an entry must also delete it.
 */
#include "core/Hermes.h"

#include "engine/Log.h"

#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace zorbel {

struct Hermes::OtherTable {
    struct Hash {
        // Mixes both fields that Key's equality compares, so equal values of different enums tend
        // to hash apart.
        std::size_t operator()(const Key& key) const {
            const std::size_t a = std::hash<const void*>{}(key.type);
            const std::size_t b = std::hash<int64_t>{}(key.value);
            return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
        }
    };
    std::unordered_map<Key, EntryBase*, Hash> entries; // owning
};

Hermes::OtherTable& Hermes::Others() {
    // Never destroyed, like the fast array, so removal from objects torn down at exit stays safe.
    static auto* table = new OtherTable();
    return *table;
}

Hermes::EntryBase* Hermes::FindOther(const Key& key) {
    auto& entries = Others().entries;
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : it->second;
}

void Hermes::InsertOther(const Key& key, std::unique_ptr<EntryBase> entry) {
    Others().entries.emplace(key, entry.get());
    // Ownership passes only once emplace has succeeded; if it throws, the unique_ptr still frees
    // the entry. The key must be absent, which Add ensures by calling Find first.
    entry.release();
}

void Hermes::EraseOther(const Key& key) {
    auto& entries = Others().entries;
    const auto it = entries.find(key);
    if (it == entries.end()) return;
    delete it->second;
    entries.erase(it);
}

void Hermes::Clear() {
    for (EntryBase*& entry : s_events) {
        delete entry;
        // Find reads a null slot as an event without handlers, so a deleted pointer must not stay
        // here.
        entry = nullptr;
    }
    auto& entries = Others().entries;
    for (auto& [key, entry] : entries)
        delete entry;
    entries.clear();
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

void Hermes::ThrowInvalid(std::string_view description, const std::string& name) {
    // Add relies on this never returning: its cast to the typed entry directly follows the kind
    // check.
    throw std::invalid_argument(Log::Cat(description, " Evento: ", name));
}

} // namespace zorbel
