#include "camera/RaceCameraTemplate.h"

#include "camera/CameraFov.h"
#include "camera/CameraPlayerFollow.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

namespace zorbel {

GameObject* RaceCameraTemplate::Create() {
    GameObject* go = GameObject::CreateTemplate("GameCamera");
    go->SetTag("MainCamera");
    const int layer = LayerMask::NameToLayer("Camera");
    if (layer >= 0)
        go->SetLayer(layer);
    else
        Log::Warning("RaceCameraTemplate: no \"Camera\" layer, the camera stays on the default one");
    go->AddComponent<Camera>();
    go->AddComponent<SphereCollider>()->SetRadius(COLLIDER_RADIUS);
    go->AddComponent<Rigidbody>()->SetUseGravity(false);
    // Close behind and low, so the motorcycle fills the lower middle of the picture and the road streams
    // past it; throttle and flight pull back a little, nitro widens the view without shrinking the rider
    // to a dot.
    auto* follow = go->AddComponent<CameraPlayerFollow>();
    follow->distance = 4.4f;
    follow->height = 1.65f;
    follow->offsetLookAt = 10.0f;
    follow->targetOffsetUp = 0.4f;
    follow->distanceTorqueOffset = 1.2f;
    follow->jumpDistance = 5.5f;
    follow->jumpHeight = 3.0f;
    follow->jumpOffsetLookAt = 9.0f;
    follow->teleportDistance = 6.0f;
    follow->teleportHeight = 3.5f;
    follow->teleportOffset = 10.0f;
    go->AddComponent<CameraFov>()->nitroFOV = 88.0f;
    return go;
}

} // namespace zorbel
