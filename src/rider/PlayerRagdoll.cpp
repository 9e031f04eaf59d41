#include "rider/PlayerRagdoll.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace zorbel {

void PlayerRagdoll::Awake() {
    m_poses.clear();
    for (const Bone& bone : bones) {
        const Rigidbody* body = bone.body.Get();
        m_poses.push_back(body ? Pose{body->transform()->localPosition(), body->transform()->localRotation(),
                                      body->transform()->parent()}
                               : Pose{});
    }
    SetBones(false);
}

void PlayerRagdoll::OnDisable() {
    // Only out of the world: the hierarchy is not touched here, as this also runs while objects are being
    // destroyed. The bones go back on the figure when the ragdoll is switched off.
    if (m_on) SetBones(false);
}

void PlayerRagdoll::OnDestroy() {
    for (std::size_t i = 0; i < bones.size() && i < m_poses.size(); ++i) {
        Rigidbody* body = bones[i].body.Get();
        if (body && body->transform()->parent() != m_poses[i].parent.Get())
            Object::Destroy(body->gameObject());
    }
}

void PlayerRagdoll::SetBones(bool ragdoll) {
    // Off, a bone's body is switched off too, so it is out of the physics world altogether (a kinematic
    // body would still be in it, following the animation every step); the joints go first and come last.
    for (const Bone& bone : bones)
        if (CharacterJoint* joint = bone.joint.Get(); joint && !ragdoll) joint->SetEnabled(false);
    for (const Bone& bone : bones) {
        for (const Ref<Collider>& c : bone.colliders)
            if (Collider* collider = c.Get()) collider->SetEnabled(ragdoll);
        if (Rigidbody* body = bone.body.Get()) {
            body->SetIsKinematic(!ragdoll);
            body->SetDetectCollisions(ragdoll);
            body->SetEnabled(ragdoll);
        }
    }
    for (const Bone& bone : bones)
        if (CharacterJoint* joint = bone.joint.Get(); joint && ragdoll) joint->SetEnabled(true);
}

void PlayerRagdoll::EnableRagdoll(const Vector3& force) {
    if (Animator* a = animator.Get()) a->SetEnabled(false);
    for (const Bone& bone : bones)
        if (Rigidbody* body = bone.body.Get()) body->transform()->SetParent(nullptr, true);
    SetBones(true);
    m_on = true;
    if (Rigidbody* hips = rigibody.Get()) hips->AddForce(force, ForceMode::Impulse);
}

void PlayerRagdoll::DisableRagdoll() {
    SetBones(false);
    m_on = false;
    for (std::size_t i = 0; i < bones.size() && i < m_poses.size(); ++i)
        if (Rigidbody* body = bones[i].body.Get()) {
            if (Transform* parent = m_poses[i].parent.Get()) body->transform()->SetParent(parent, false);
            body->transform()->SetLocalPosition(m_poses[i].position);
            body->transform()->SetLocalRotation(m_poses[i].rotation);
        }
    if (Animator* a = animator.Get()) a->SetEnabled(true);
}

} // namespace zorbel
