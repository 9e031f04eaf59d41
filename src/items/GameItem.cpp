#include "items/GameItem.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace zorbel {

void GameItem::Reset() {
    GameObject* go = gameObject();
    for (Collider* collider : go->GetComponents<Collider>())
        collider->isTrigger = true;
    // Bodies here have no continuous collision mode to switch off: discrete is all there is.
    if (auto* body = go->GetComponent<Rigidbody>()) body->SetUseGravity(false);
    go->SetTag(TAG);
    const int layer = LayerMask::NameToLayer(LAYER);
    if (layer >= 0) go->SetLayer(layer);
}

} // namespace zorbel
