/*
 * Converts the hole's centre to world space once, at start, and writes it with the radii into
 * shared materials, so moving the object later does not move the hole.
 */
#include "items/Hole.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace zorbel {

void Hole::Start() {
    const Vector4 worldCenter(transform()->TransformPoint(center), 0.0f);
    const Vector4 radii(radio, 0.0f);
    for (const Ref<GameObject>& ref : meshRenders) {
        GameObject* go = ref.Get();
        Renderer* renderer = go ? go->GetComponent<Renderer>() : nullptr;
        // Entries without an object, renderer or material are skipped.
        if (!renderer || !renderer->sharedMaterial()) continue;
        Material& material = *renderer->sharedMaterial();
        material.SetVector(isFirstHole ? CENTER_A : CENTER_B, worldCenter);
        material.SetVector(isFirstHole ? RADIO_A : RADIO_B, radii);
    }
}

} // namespace zorbel
