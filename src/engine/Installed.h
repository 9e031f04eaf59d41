#pragma once

#include "engine/EngineContext.h"

namespace zorbel {

/// What a lower layer asks of an upper one, behind an interface: the upper layer installs its implementation
/// in the running engine, and until it does a stand-in serves. Both the installed pointer and the stand-in
/// belong to the engine, so every engine starts with the stand-in in a fresh state. Needs a running engine.
template <typename Interface, typename StandIn>
class Installed {
public:
    /// Makes `service` the one callers reach (null: back to the stand-in). The caller keeps ownership.
    static void Install(Interface* service) { Slot().installed = service; }
    /// The installed service, else the engine's stand-in.
    static Interface& Current() {
        State& s = Slot();
        return s.installed ? *s.installed : s.standIn;
    }
    /// The engine's stand-in itself (what it was asked, for tests and tools).
    static StandIn& standIn() { return Slot().standIn; }

private:
    struct State {
        Interface* installed = nullptr;
        StandIn standIn;
    };
    static State& Slot() { return EngineContext::Current().Get<State>(); }
};

} // namespace zorbel
