#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

namespace zorbel {

InputState& Input::state() {
    return Engine::Current().GetSystem<InputSystem>().state();
}

const InputState& Input::reading() {
    if (Engine* engine = Engine::TryCurrent()) return engine->GetSystem<InputSystem>().state();
    static const InputState
        idle; // queries before an engine exists read "nothing pressed" instead of crashing
    return idle;
}

} // namespace zorbel
