/*
 * Returns the current engine's own settings by reference, or one shared static set when there is
 * no engine.
 */
#include "engine/render/RenderSettings.h"

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"

namespace zorbel {

RenderSettings::Values& RenderSettings::Current() {
    static Values standIn;
    if (Engine* engine = Engine::TryCurrent()) return engine->GetSystem<RenderSystem>().settings();
    return standIn;
}

} // namespace zorbel
