/*
 * Retries on every update until a main camera exists, then sets its solid background once and
 * idles.
 */
#include "app/race/WorldCameraLook.h"

#include "engine/render/Camera.h"

namespace zorbel {

void WorldCameraLook::Update() {
    if (m_done) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    camera->SetClearFlags(Camera::ClearFlags::SolidColor);
    camera->SetBackgroundColor(sky);
    m_done = true;
}

} // namespace zorbel
