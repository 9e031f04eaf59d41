#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "rider/IRiderRagdoll.h"

namespace zorbel {

class Animator;
class CharacterJoint;
class Collider;
class Rigidbody;
class Transform;

/// The rider's body as a ragdoll: each bone of the figure is a physics body with its colliders, held to its
/// parent bone by a joint. While the rider rides the animation moves the bones and none of the bodies, joints
/// or colliders is in the physics world; a death throws them, the impulse going to the hips, and a
/// resurrection takes them out of the world again and puts the bones back where they sat. While thrown, each
/// bone hangs from the scene's root, so the motorcycle flying off on its own does not carry its rider along.
class PlayerRagdoll : public Component, public IRiderRagdoll {
public:
    /// One bone: its body (on the bone's object), colliders and the joint to its parent bone (none on the
    /// hips).
    struct Bone {
        Ref<Rigidbody> body;
        std::vector<Ref<Collider>> colliders;
        Ref<CharacterJoint> joint;
    };

    /// The body that receives the death's impulse (the hips).
    Ref<Rigidbody> rigibody;
    std::vector<Bone> bones;
    /// The animation switched off while the ragdoll flies.
    Ref<Animator> animator;

    bool IsRagdoll() const { return m_on; }

    void EnableRagdoll(const Vector3& force) override;
    void DisableRagdoll() override;

    void Awake() override;
    /// Switched off or gone (a restart), the bones leave the world with it.
    void OnDisable() override;
    /// Thrown bones hang from the scene's root: they go with the rider.
    void OnDestroy() override;

private:
    void SetBones(bool ragdoll);

    bool m_on = false;
    // Where each bone sat on the figure, to put it back.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Ref<Transform> parent;
    };
    std::vector<Pose> m_poses;
};

} // namespace zorbel
