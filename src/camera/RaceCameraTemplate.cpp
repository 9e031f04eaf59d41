/*
 * Assembles the race camera as a template object, adding the parts that the camera scripts look up
 * before the scripts themselves.
 */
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
    // A negative index means the layer name is unknown; the camera is still built, with a warning.
    if (layer >= 0)
        go->SetLayer(layer);
    else
        Log::Warning("RaceCameraTemplate: no \"Camera\" layer, the camera stays on the default one");
    go->AddComponent<Camera>();
    go->AddComponent<SphereCollider>()->SetRadius(COLLIDER_RADIUS);
    go->AddComponent<Rigidbody>()->SetUseGravity(false);
    // Its Awake fetches the Camera and Rigidbody from this same object.
    go->AddComponent<CameraPlayerFollow>();
    go->AddComponent<CameraFov>();
    return go;
}

} // namespace zorbel
