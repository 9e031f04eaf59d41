#include "camera/RaceCameraTemplate.h"

#include <array>
#include <cstddef>

#include "camera/CameraFov.h"
#include "camera/CameraPlayerFollow.h"
#include "camera/CameraShake.h"
#include "camera/SpeedLines.h"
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
    // On screens wider than 16:9 the view keeps its width: wider still, its edges stretch like a fisheye.
    auto* camera = go->AddComponent<Camera>();
    camera->SetFieldOfViewAspectLimit(16.0f / 9.0f);
    if (const int detail = LayerMask::NameToLayer("Detail"); detail >= 0) {
        std::array<float, Camera::LAYER_COUNT> distances = camera->layerCullDistances();
        distances[static_cast<std::size_t>(detail)] = DETAIL_DISTANCE;
        camera->SetLayerCullDistances(distances);
    }
    go->AddComponent<SphereCollider>()->SetRadius(COLLIDER_RADIUS);
    go->AddComponent<Rigidbody>()->SetUseGravity(false);
    // Close behind and low, so the motorcycle fills the lower middle of the picture and the road streams
    // past it; the camera hardly looks down, so towers stand upright instead of leaning out. Throttle and
    // flight pull back a little.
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
    // The view widens with the engine's torque band (60 to 70 degrees in the motorcycle tables) and more
    // under nitro, without shrinking the rider to a dot.
    auto* fov = go->AddComponent<CameraFov>();
    fov->minFOV = 66.0f;
    fov->nitroFOV = 86.0f;
    fov->jumpFOV = 62.0f;
    fov->breakFOV = 56.0f;
    fov->teleportFOV = 110.0f;
    go->AddComponent<CameraShake>();
    go->AddComponent<SpeedLines>();
    return go;
}

} // namespace zorbel
