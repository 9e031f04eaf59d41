#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/StateBag.h"

namespace zorbel {

class CloneContext;
class Transform;

/// The engine's own running counts and logs, kept per engine so that every run numbers and stamps alike.
struct EngineBook {
    std::uint64_t nextInstanceId = 1;
    /// Transform change stamps, and the transforms changed since the mark (each once; destroyed ones read
    /// as null). The RenderSystem reads and empties the log.
    std::uint64_t transformStamp = 0;
    std::uint64_t touchMark = 0;
    std::vector<Transform*> touched;
    /// How many times any object's layer has changed.
    std::uint64_t layerChanges = 0;
    /// Version numbers handed to UI layouts.
    std::uint64_t layoutIds = 0;
    /// Moves on whenever any UI element's rectangle settings change, and once a frame before the UI is laid
    /// out: with the transform stamps, it tells a layout checked since that nothing it rests on has moved.
    std::uint64_t rectStamp = 0;
    /// The template copy under way, if any: copied refs are recorded for remapping.
    CloneContext* clone = nullptr;
};

/// Everything the running game keeps besides its objects and systems: the managers' `instance` slots, the
/// game's status and race clock, the event bus tables, the installed services, the random generator, layer
/// names, the screen. Each kind of state is a type of its own, made on first use and freed with its engine,
/// after every object is gone, in the reverse order of first use. A second engine (a test, a restarted game)
/// has a context of its own, so it starts clean with no reset code anywhere.
///
/// The static names the game uses (`Player::instance`, `Game::Status()`, `Hermes::Broadcast`) are facades
/// onto the current engine's context; see ContextValue.h.
class EngineContext {
public:
    EngineContext() = default;
    ~EngineContext() = default;
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    /// The context of the current engine; null while no engine runs.
    static EngineContext* TryCurrent() { return s_current; }
    /// The context of the current engine; there must be one.
    static EngineContext& Current();

    /// The state of type T, default-made on first use.
    template <typename T>
    T& Get() {
        return m_state.Get<T>();
    }
    /// The state of type T if it has been made, else null.
    template <typename T>
    T* Find() const {
        return m_state.Find<T>();
    }
    /// A weak handle on the state of type T (made if need be): for registrations that may outlive the engine
    /// and must then do nothing.
    template <typename T>
    std::weak_ptr<T> Watch() {
        return m_state.Watch<T>();
    }

    /// The engine's own counts and logs.
    EngineBook book;

private:
    friend class Engine;

    // Which engine is current: the one thing about the context that is process-wide. The engine sets it.
    static inline EngineContext* s_current = nullptr;

    StateBag m_state;
};

} // namespace zorbel
