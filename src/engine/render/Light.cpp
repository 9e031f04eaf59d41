/*
 * Adds the light to the current engine's RenderSystem when it awakes.
 */
#include "engine/render/Light.h"

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"

namespace zorbel {

void Light::Awake() {
    Engine::Current().GetSystem<RenderSystem>().Register(this);
}

} // namespace zorbel
