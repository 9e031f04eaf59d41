#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

namespace zorbel {

InputState& Input::state() {
    if (Engine* engine = Engine::TryCurrent()) return engine->GetSystem<InputSystem>().state();
    static InputState idle; // queries before an engine exists read "nothing pressed" instead of crashing
    return idle;
}

} // namespace zorbel
