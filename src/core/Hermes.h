#pragma once

#include "core/HermesEvent.h"
#include "engine/Delegate.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace zorbel {

/// Anything that can key the bus: any enumeration. The race uses HermesEvent.
template <typename E>
concept HermesKey = std::is_enum_v<E>;

/// The game's publish/subscribe bus: producers broadcast an event, every handler registered for it runs at
/// once, on the calling thread, in registration order. The calls are static; the tables live in the running
/// engine's context, so every engine starts with an empty bus and its handlers go with it.
///
/// Handlers are `Hermes::Callback` (no argument) or `Hermes::CallbackT<T>` (one argument of type T). The kind
/// of an event is fixed by its first handler; the exact type counts, so int and float handlers never mix. A
/// key is the enumeration's type and value: `HermesEvent::TimeOut` and another enum's 0 are different events.
///
/// Components subscribe with `Keep(Hermes::Subscribe(id, handler))`: the subscription takes the handler off
/// again when the component is destroyed, so no add/remove pair can drift apart.
///
/// Errors never leave the bus:
/// - AddListener with a handler of another kind than the event's, or an empty delegate, is refused with an
///   error in the log and returns false; the event stays as it was. That is a bug at the registering site.
/// - RemoveListener logs when the event has no handlers or has handlers of another kind.
/// - Broadcast of an event nobody listens to logs a warning; with an argument of another type than the
///   event's handlers take it reaches nobody and logs an error (once per event and type).
///
/// A broadcast works on the handler list as it was when it began, so handlers may add or remove handlers (of
/// this event too) and even Clear(); such changes count from the next broadcast. An exception thrown by a
/// handler reaches the broadcaster (the engine's hook guard around it logs it) and the handlers after it do
/// not run. Main-loop only: no locking. With no engine running, nothing is registered and broadcasts do
/// nothing.
class Hermes {
public:
    /// A handler that takes no argument.
    using Callback = Delegate<>;
    /// A handler that takes the event's one argument.
    template <typename T>
    using CallbackT = Delegate<T>;

    Hermes() = delete;

    /// Appends a no-argument handler to the event; adding it twice makes it run twice. False (logged) when
    /// refused.
    template <HermesKey E>
    static bool AddListener(E eventId, Callback handler) {
        return Add(eventId, std::move(handler));
    }
    /// Appends a one-argument handler; write `AddListener<float>(id, lambda)` when passing a lambda.
    template <typename T, HermesKey E>
    static bool AddListener(E eventId, CallbackT<T> handler) {
        return Add(eventId, std::move(handler));
    }

    /// Adds a handler and hands back the subscription that removes it again when it goes (a refused handler
    /// gives an empty one). Handlers of this engine only: one that outlives it does nothing.
    template <HermesKey E>
    [[nodiscard]] static Subscription Subscribe(E eventId, Callback handler) {
        return SubscribeAs(eventId, std::move(handler));
    }
    template <typename T, HermesKey E>
    [[nodiscard]] static Subscription Subscribe(E eventId, CallbackT<T> handler) {
        return SubscribeAs(eventId, std::move(handler));
    }

    /// Removes the most recent occurrence of the handler; an event left with no handlers stops existing.
    template <HermesKey E>
    static void RemoveListener(E eventId, const Callback& handler) {
        if (!CurrentTables()) return;
        EntryBase* entry = Find(eventId);
        if (!entry || entry->kind != KindOf<>()) {
            LogNotAssigned(EventName(eventId));
            return;
        }
        Remove(eventId, static_cast<Entry<>&>(*entry), handler);
    }
    /// Removes the most recent occurrence of a one-argument handler.
    template <typename T, HermesKey E>
    static void RemoveListener(E eventId, const CallbackT<T>& handler) {
        if (!CurrentTables()) return;
        EntryBase* entry = Find(eventId);
        if (!entry) {
            LogRemoveFailed(NO_LISTENERS, EventName(eventId));
            return;
        }
        if (entry->kind != KindOf<T>()) {
            LogRemoveFailed(KIND_MISMATCH, EventName(eventId));
            return;
        }
        Remove(eventId, static_cast<Entry<T>&>(*entry), handler);
    }

    /// Runs every no-argument handler of the event.
    template <HermesKey E>
    static void Broadcast(E eventId) {
        if (!CurrentTables()) return;
        EntryBase* entry = Find(eventId);
        if (!entry) {
            LogUnassigned(EventName(eventId));
            return;
        }
        if (entry->kind != KindOf<>()) {
            LogMistyped(*entry, KindOf<>(), EventName(eventId));
            return;
        }
        // A local copy shares the handler list, so a handler may drop this entry while we run it.
        const Event<> handlers = static_cast<Entry<>&>(*entry).handlers;
        handlers.Invoke();
    }
    /// Runs every handler of the event that takes exactly a T; `Broadcast<float>(id, 2)` forces the type.
    template <typename T, HermesKey E>
    static void Broadcast(E eventId, T arg) {
        if (!CurrentTables()) return;
        EntryBase* entry = Find(eventId);
        if (!entry) {
            LogUnassigned(EventName(eventId));
            return;
        }
        if (entry->kind != KindOf<T>()) {
            LogMistyped(*entry, KindOf<T>(), EventName(eventId));
            return;
        }
        const Event<T> handlers = static_cast<Entry<T>&>(*entry).handlers;
        handlers.Invoke(std::move(arg));
    }

    /// True while the event has at least one handler.
    template <HermesKey E>
    static bool HasListeners(E eventId) {
        return CurrentTables() && Find(eventId) != nullptr;
    }
    /// How many handlers the event has (a handler added twice counts twice).
    template <HermesKey E>
    static std::size_t ListenerCount(E eventId) {
        if (!CurrentTables()) return 0;
        const EntryBase* entry = Find(eventId);
        return entry ? entry->Count() : 0;
    }

    /// Forgets every handler of every event of the running engine.
    static void Clear();

    /// The event's name for the log: the enum's own `ToString` when it has one, else its number.
    template <HermesKey E>
    static std::string EventName(E eventId) {
        if constexpr (requires { std::string(ToString(eventId)); }) {
            std::string name(ToString(eventId));
            if (!name.empty()) return name;
        }
        return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(eventId)));
    }

private:
    static constexpr std::string_view NO_LISTENERS = "The event has no listeners.";
    static constexpr std::string_view KIND_MISMATCH =
        "The handler type differs from the event's handler type.";

    // What the table holds per event: the handlers, behind a tag of their kind.
    struct EntryBase {
        explicit EntryBase(const void* k) : kind(k) {}
        virtual ~EntryBase() = default;
        virtual std::size_t Count() const = 0;
        const void* kind;
        std::vector<const void*> mistypedSeen; // argument kinds already reported as mistyped
    };
    template <typename... Args>
    struct Entry final : EntryBase {
        Entry() : EntryBase(KindOf<Args...>()) {}
        std::size_t Count() const override { return handlers.Count(); }
        Event<Args...> handlers;
    };

    // The table key for enums other than the race's own events (and out-of-range values of those).
    struct Key {
        const void* type;
        int64_t value;
        bool operator==(const Key&) const = default;
    };

    // One distinct address per type, for naming an enum type or a handler kind: its type_info.
    template <typename... Args>
    static const void* KindOf() {
        return &typeid(Delegate<Args...>);
    }
    template <typename E>
    static Key KeyOf(E eventId) {
        return {&typeid(E), static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(eventId))};
    }

    struct OtherTable; // a hash map from Key, kept out of this header

    // One engine's bus. The race's events live in a flat array: a broadcast is an index and a kind check.
    struct Tables {
        Tables();
        ~Tables();
        std::array<std::unique_ptr<EntryBase>, HERMES_EVENT_COUNT> events;
        std::unique_ptr<OtherTable> others;
    };
    static Tables* CurrentTables();

    template <typename E>
    static std::unique_ptr<EntryBase>* FastSlot(Tables& tables, E eventId) {
        if constexpr (std::is_same_v<E, HermesEvent>) {
            const auto index = static_cast<uint32_t>(eventId);
            if (index < HERMES_EVENT_COUNT) return &tables.events[index];
        }
        return nullptr;
    }
    template <typename E>
    static EntryBase* Find(E eventId) {
        return FindIn(*CurrentTables(), eventId);
    }
    template <typename E>
    static EntryBase* FindIn(Tables& tables, E eventId) {
        if (auto* slot = FastSlot(tables, eventId)) return slot->get();
        return FindOther(tables, KeyOf(eventId));
    }

    template <typename E, typename... Args>
    static bool Add(E eventId, Delegate<Args...> handler) {
        Tables* tables = CurrentTables();
        if (!tables) {
            LogRefused("No engine is running.", EventName(eventId));
            return false;
        }
        if (!handler) {
            LogRefused("Empty handler.", EventName(eventId));
            return false;
        }
        if (EntryBase* entry = FindIn(*tables, eventId)) {
            if (entry->kind != KindOf<Args...>()) {
                LogRefused(KIND_MISMATCH, EventName(eventId));
                return false;
            }
            static_cast<Entry<Args...>&>(*entry).handlers.Add(std::move(handler));
            return true;
        }
        auto entry = std::make_unique<Entry<Args...>>();
        entry->handlers.Add(std::move(handler));
        if (auto* slot = FastSlot(*tables, eventId))
            *slot = std::move(entry);
        else
            InsertOther(*tables, KeyOf(eventId), std::move(entry));
        return true;
    }

    template <typename E, typename... Args>
    static void Remove(E eventId, Entry<Args...>& entry, const Delegate<Args...>& handler) {
        RemoveFrom(*CurrentTables(), eventId, entry, handler);
    }
    template <typename E, typename... Args>
    static void RemoveFrom(Tables& tables, E eventId, Entry<Args...>& entry,
                           const Delegate<Args...>& handler) {
        if (!entry.handlers.Remove(handler) || !entry.handlers.Empty()) return;
        if (auto* slot = FastSlot(tables, eventId))
            slot->reset();
        else
            EraseOther(tables, KeyOf(eventId));
    }

    template <typename E, typename... Args>
    static Subscription SubscribeAs(E eventId, Delegate<Args...> handler) {
        if (!Add(eventId, handler)) return {};
        // Taken off the bus it was put on, even if another engine is current by then; nothing when that
        // engine has gone.
        std::weak_ptr<Tables> bus = WatchTables();
        return Subscription([bus, eventId, handler = std::move(handler)] {
            const std::shared_ptr<Tables> tables = bus.lock();
            if (!tables) return;
            EntryBase* entry = FindIn(*tables, eventId);
            if (entry && entry->kind == KindOf<Args...>())
                RemoveFrom(*tables, eventId, static_cast<Entry<Args...>&>(*entry), handler);
        });
    }
    static std::weak_ptr<Tables> WatchTables();

    static EntryBase* FindOther(Tables& tables, const Key& key);
    static void InsertOther(Tables& tables, const Key& key, std::unique_ptr<EntryBase> entry);
    static void EraseOther(Tables& tables, const Key& key);

    static void LogUnassigned(const std::string& name);
    static void LogNotAssigned(const std::string& name);
    static void LogRemoveFailed(std::string_view description, const std::string& name);
    static void LogRefused(std::string_view description, const std::string& name);
    static void LogMistyped(EntryBase& entry, const void* kind, const std::string& name);
};

} // namespace zorbel
