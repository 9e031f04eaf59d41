#pragma once

#include <optional>
#include <string_view>

#include "engine/EngineContext.h"

namespace zorbel {

namespace context_detail {
/// Logs a write made while no engine runs (it is dropped).
void LogNoEngine(std::string_view what);
} // namespace context_detail

/// A process-wide name for one value whose storage lives in the current engine's context: `static constexpr
/// ContextValue<bool, FlagTag> flag{true};` (FlagTag a type declared in the owning class, so names never
/// collide) reads and assigns like a plain static, starts at its initial
/// value in every engine, and is gone with the engine. The name holds nothing but the initial value. Without
/// a running engine, reads give the initial value and writes are logged and dropped.
template <typename T, typename Tag>
class ContextValue {
public:
    constexpr explicit ContextValue(T initial = T{}) : m_initial(initial) {}

    T Get() const {
        EngineContext* context = EngineContext::TryCurrent();
        if (!context) return m_initial;
        const Cell* cell = context->Find<Cell>();
        return cell && cell->value ? *cell->value : m_initial;
    }
    operator T() const { return Get(); } // NOLINT: reads like the value

    const ContextValue& operator=(T value) const {
        if (T* slot = Slot()) *slot = std::move(value);
        return *this;
    }
    const ContextValue& operator+=(T value) const {
        if (T* slot = Slot()) *slot += value;
        return *this;
    }
    const ContextValue& operator-=(T value) const {
        if (T* slot = Slot()) *slot -= value;
        return *this;
    }
    /// The stored value itself, for containers and records; needs a running engine.
    T& operator*() const { return *Slot(); }
    T* operator->() const { return Slot(); }

private:
    struct Cell {
        std::optional<T> value;
    };
    T* Slot() const {
        EngineContext* context = EngineContext::TryCurrent();
        if (!context) {
            context_detail::LogNoEngine("a value");
            return nullptr;
        }
        Cell& cell = context->Get<Cell>();
        if (!cell.value) cell.value.emplace(m_initial);
        return &*cell.value;
    }

    T m_initial;
};

/// A manager's `instance`: reads and assigns like a pointer (`Player::instance = this`, `if
/// (Road::instance)`, `Road::instance->Rails()`), while the pointer itself lives in the current engine's
/// context. Null in every new engine and when no engine runs.
template <typename T>
class InstanceSlot {
public:
    constexpr InstanceSlot() = default;

    T* Get() const {
        EngineContext* context = EngineContext::TryCurrent();
        if (!context) return nullptr;
        const Cell* cell = context->Find<Cell>();
        return cell ? cell->pointer : nullptr;
    }
    operator T*() const { return Get(); } // NOLINT: reads like the pointer
    T* operator->() const { return Get(); }

    const InstanceSlot& operator=(T* value) const {
        if (EngineContext* context = EngineContext::TryCurrent())
            context->Get<Cell>().pointer = value;
        else if (value)
            context_detail::LogNoEngine("an instance");
        return *this;
    }

private:
    struct Cell {
        T* pointer = nullptr;
    };
};

} // namespace zorbel
