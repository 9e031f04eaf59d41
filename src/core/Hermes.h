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

namespace zorbel {

/// Anything that can key the bus: any enumeration. The race uses HermesEvent.
template <typename E>
concept HermesKey = std::is_enum_v<E>;

/// The game's process-wide publish/subscribe bus: producers broadcast an event, every handler registered for
/// it runs at once, on the calling thread, in registration order.
///
/// Handlers are `Hermes::Callback` (no argument) or `Hermes::CallbackT<T>` (one argument of type T). The kind
/// of an event is fixed by its first handler; the exact type counts, so int and float handlers never mix. A
/// key is the enumeration's type and value: `HermesEvent::TimeOut` and another enum's 0 are different events.
///
/// Errors:
/// - AddListener with a handler of another kind than the event's, or an empty delegate, throws
///   std::invalid_argument and leaves the event as it was: that is a bug at the registering site.
/// - RemoveListener never throws; it logs when the event has no handlers or has handlers of another kind.
/// - Broadcast of an event nobody listens to logs a warning; with an argument of another type it does
/// nothing.
///
/// A broadcast works on the handler list as it was when it began, so handlers may add or remove handlers (of
/// this event too) and even Clear(); such changes count from the next broadcast. An exception thrown by a
/// handler reaches the broadcaster and the handlers after it do not run. Main-loop only: no locking.
class Hermes {
public:
    /// A handler that takes no argument.
    using Callback = Delegate<>;
    /// A handler that takes the event's one argument.
    template <typename T>
    using CallbackT = Delegate<T>;

    Hermes() = delete;

    /// Appends a no-argument handler to the event; adding it twice makes it run twice.
    template <HermesKey E>
    static void AddListener(E eventId, Callback handler) {
        Add(eventId, std::move(handler));
    }
    /// Appends a one-argument handler; write `AddListener<float>(id, lambda)` when passing a lambda.
    template <typename T, HermesKey E>
    static void AddListener(E eventId, CallbackT<T> handler) {
        Add(eventId, std::move(handler));
    }

    /// Removes the most recent occurrence of the handler; an event left with no handlers stops existing.
    template <HermesKey E>
    static void RemoveListener(E eventId, const Callback& handler) {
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
        EntryBase* entry = Find(eventId);
        if (!entry) {
            LogUnassigned(EventName(eventId));
            return;
        }
        if (entry->kind != KindOf<>()) return;
        // A local copy shares the handler list, so a handler may drop this entry while we run it.
        const Event<> handlers = static_cast<Entry<>&>(*entry).handlers;
        handlers.Invoke();
    }
    /// Runs every handler of the event that takes exactly a T; `Broadcast<float>(id, 2)` forces the type.
    template <typename T, HermesKey E>
    static void Broadcast(E eventId, T arg) {
        EntryBase* entry = Find(eventId);
        if (!entry) {
            LogUnassigned(EventName(eventId));
            return;
        }
        if (entry->kind != KindOf<T>()) return;
        const Event<T> handlers = static_cast<Entry<T>&>(*entry).handlers;
        handlers.Invoke(std::move(arg));
    }

    /// True while the event has at least one handler.
    template <HermesKey E>
    static bool HasListeners(E eventId) {
        return Find(eventId) != nullptr;
    }
    /// How many handlers the event has (a handler added twice counts twice).
    template <HermesKey E>
    static std::size_t ListenerCount(E eventId) {
        const EntryBase* entry = Find(eventId);
        return entry ? entry->Count() : 0;
    }

    /// Forgets every handler of every event: a full reset between tests or game sessions.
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

    // One distinct address per type: names an enum type or a handler kind without RTTI. Not const, so the
    // linker never folds two of them into one.
    template <typename T>
    static inline char s_tag = 0;
    template <typename... Args>
    static const void* KindOf() {
        return &s_tag<Delegate<Args...>>;
    }
    template <typename E>
    static Key KeyOf(E eventId) {
        return {&s_tag<E>, static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(eventId))};
    }

    // The race's events live in a flat array: a broadcast is an index and a kind check. Raw owning pointers,
    // never destroyed at exit, so objects torn down at exit can still remove their handlers.
    static inline std::array<EntryBase*, HERMES_EVENT_COUNT> s_events{};

    template <typename E>
    static EntryBase** FastSlot(E eventId) {
        if constexpr (std::is_same_v<E, HermesEvent>) {
            const auto index = static_cast<uint32_t>(eventId);
            if (index < HERMES_EVENT_COUNT) return &s_events[index];
        }
        return nullptr;
    }
    template <typename E>
    static EntryBase* Find(E eventId) {
        if (EntryBase** slot = FastSlot(eventId)) return *slot;
        return FindOther(KeyOf(eventId));
    }

    template <typename E, typename... Args>
    static void Add(E eventId, Delegate<Args...> handler) {
        if (!handler) ThrowInvalid("Empty handler.", EventName(eventId));
        if (EntryBase* entry = Find(eventId)) {
            if (entry->kind != KindOf<Args...>()) ThrowInvalid(KIND_MISMATCH, EventName(eventId));
            static_cast<Entry<Args...>&>(*entry).handlers.Add(std::move(handler));
            return;
        }
        auto entry = std::make_unique<Entry<Args...>>();
        entry->handlers.Add(std::move(handler));
        if (EntryBase** slot = FastSlot(eventId))
            *slot = entry.release();
        else
            InsertOther(KeyOf(eventId), std::move(entry));
    }

    template <typename E, typename... Args>
    static void Remove(E eventId, Entry<Args...>& entry, const Delegate<Args...>& handler) {
        if (!entry.handlers.Remove(handler) || !entry.handlers.Empty()) return;
        if (EntryBase** slot = FastSlot(eventId)) {
            delete *slot;
            *slot = nullptr;
        } else {
            EraseOther(KeyOf(eventId));
        }
    }

    struct OtherTable; // a hash map from Key, kept out of this header
    static OtherTable& Others();
    static EntryBase* FindOther(const Key& key);
    static void InsertOther(const Key& key, std::unique_ptr<EntryBase> entry);
    static void EraseOther(const Key& key);

    static void LogUnassigned(const std::string& name);
    static void LogNotAssigned(const std::string& name);
    static void LogRemoveFailed(std::string_view description, const std::string& name);
    [[noreturn]] static void ThrowInvalid(std::string_view description, const std::string& name);
};

} // namespace zorbel
