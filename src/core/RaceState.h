#pragma once

#include <optional>

#include "engine/EngineContext.h"
#include "engine/Scene.h"

namespace zorbel {

/// The scene that holds the race: the scene of the race's `Game` component while one lives, else the active
/// scene. State kept there (RaceValue) lasts one race: a restart or the next level loads a new race scene and
/// starts clean, with no reset code.
class RaceScene {
public:
    /// Null when no engine runs.
    static Scene* Current();
    /// Called by the race's Game component as it wakes (with its scene) and goes (with null).
    static void Set(Scene* scene);
};

/// A process-wide name for one value of the current race, kept by the race scene: `static constexpr
/// RaceValue<bool, CrashTag> crash{false};` (CrashTag a type declared in the owning class) reads and assigns
/// like a plain static and starts from its initial value in every race. Without a running engine, reads give
/// the initial value and writes are dropped.
template <typename T, typename Tag>
class RaceValue {
public:
    constexpr explicit RaceValue(T initial = T{}) : m_initial(initial) {}

    T Get() const {
        Scene* scene = RaceScene::Current();
        const Cell* cell = scene ? scene->state().Find<Cell>() : nullptr;
        return cell && cell->value ? *cell->value : m_initial;
    }
    operator T() const { return Get(); } // NOLINT: reads like the value

    const RaceValue& operator=(T value) const {
        if (T* slot = Slot()) *slot = std::move(value);
        return *this;
    }
    const RaceValue& operator+=(T value) const {
        if (T* slot = Slot()) *slot += value;
        return *this;
    }
    /// The stored value itself, for containers and records; null without a running engine.
    T* operator->() const { return Slot(); }

private:
    struct Cell {
        std::optional<T> value;
    };
    T* Slot() const {
        Scene* scene = RaceScene::Current();
        if (!scene) return nullptr;
        Cell& cell = scene->state().Get<Cell>();
        if (!cell.value) cell.value.emplace(m_initial);
        return &*cell.value;
    }

    T m_initial;
};

} // namespace zorbel
