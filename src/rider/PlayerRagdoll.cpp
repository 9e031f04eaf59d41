#include "rider/PlayerRagdoll.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace zorbel {

void PlayerRagdoll::Awake() {
    SetBones(false);
}

void PlayerRagdoll::SetBones(bool ragdoll) {
    for (const Bone& bone : bones) {
        if (Rigidbody* body = bone.body.Get()) {
            body->SetIsKinematic(!ragdoll);
            body->SetDetectCollisions(ragdoll);
        }
        for (const Ref<Collider>& c : bone.colliders)
            if (Collider* collider = c.Get()) collider->SetEnabled(ragdoll);
    }
}

void PlayerRagdoll::EnableRagdoll(const Vector3& force) {
    if (Animator* a = animator.Get()) a->SetEnabled(false);
    SetBones(true);
    m_on = true;
    if (Rigidbody* hips = rigibody.Get()) hips->AddForce(force, ForceMode::Impulse);
}

void PlayerRagdoll::DisableRagdoll() {
    SetBones(false);
    m_on = false;
    if (Animator* a = animator.Get()) a->SetEnabled(true);
}

} // namespace zorbel
