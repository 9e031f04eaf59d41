#pragma once

#include "engine/Engine.h"
#include "engine/input/InputState.h"

namespace zorbel {

/// Holds the engine's input state, so each Engine (and each test) has its own keyboard, fingers and pads.
/// Made on first use by Input; it hooks nothing in the frame loop (the main loop calls BeginFrame itself).
/// The main loop touches it before the first frame, so it is never made from inside another system's hook,
/// where adding a system would upset the engine's walk over them.
class InputSystem : public EngineSystem {
public:
    InputState& state() { return m_state; }

private:
    InputState m_state;
};

} // namespace zorbel
