/*
 * Each frame turns every listed object whose renderer is visible by the same step, scaled by the
 * frame time.
 */
#include "ui/MultiAnimatedObject.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"

namespace zorbel {

void MultiAnimatedObject::Update() {
    const Vector3 step = rotationSpeed * Time::deltaTime();
    for (const Ref<GameObject>& ref : gameObject) {
        GameObject* go = ref.Get();
        if (!go) continue;
        // The renderer must sit on the listed object itself; without one it isn't turned.
        const Renderer* renderer = go->GetComponent<Renderer>();
        if (renderer && renderer->isVisible()) go->transform()->Rotate(step, Space::Self);
    }
}

} // namespace zorbel
