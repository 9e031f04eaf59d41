#include "camera/RaceCameraTemplate.h"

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
    go->AddComponent<Camera>()->SetFieldOfViewAspectLimit(16.0f / 9.0f);
    go->AddComponent<SphereCollider>()->SetRadius(COLLIDER_RADIUS);
    go->AddComponent<Rigidbody>()->SetUseGravity(false);
    // Low and close behind the bike, looking far down the road: the bike fills the lower middle of the
    // picture, the camera hardly looks down, so towers stand upright instead of leaning out.
    auto* follow = go->AddComponent<CameraPlayerFollow>();
    follow->distance = 5.4f;
    follow->height = 2.6f;
    follow->offsetLookAt = 14.0f;
    follow->distanceTorqueOffset = 1.6f;
    follow->jumpDistance = 6.5f;
    follow->jumpHeight = 3.4f;
    follow->jumpOffsetLookAt = 14.0f;
    follow->teleportDistance = 8.0f;
    follow->teleportHeight = 4.5f;
    follow->teleportOffset = 14.0f;
    // The view widens with the engine's torque band (60 to 70 degrees in the motorcycle tables) and more
    // under nitro; the framing above is close enough that the wide angles of a phone's view are not needed.
    auto* fov = go->AddComponent<CameraFov>();
    fov->minFOV = 66.0f;
    fov->nitroFOV = 82.0f;
    fov->jumpFOV = 62.0f;
    fov->breakFOV = 56.0f;
    fov->teleportFOV = 110.0f;
    go->AddComponent<CameraShake>();
    go->AddComponent<SpeedLines>();
    return go;
}

} // namespace zorbel
