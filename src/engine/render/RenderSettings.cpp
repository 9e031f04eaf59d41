/*
 * Finds the static accessors' values in the current RenderSystem.
 */
#include "engine/render/RenderSettings.h"

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"

namespace zorbel {

RenderSettings::Values& RenderSettings::Current() {
    // A live reference: BuildFrame copies its values into each drawn frame.
    return Engine::Current().GetSystem<RenderSystem>().settings();
}

} // namespace zorbel
