#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class Rigidbody;
struct JointProxy;

/// Ties the Rigidbody on its object to another body (or to the world, with none) at an anchor, with a cone
/// of swing around its twist axis and a range of twist about it: the joint of a ragdoll's bone. It takes part
/// while it is enabled and both bodies are in the physics world; the two joined bodies do not collide with
/// each other. The placement of both bodies when the joint comes into play is its rest pose.
class CharacterJoint : public Component {
public:
    CharacterJoint() = default;
    /// Copies the settings (for instantiating templates); the copy joins the world on its own.
    CharacterJoint(const CharacterJoint& other);
    ~CharacterJoint() override;

    /// The body this one hangs from; null ties it to the world.
    Ref<Rigidbody> connectedBody;
    /// Where the two meet, in this object's own frame.
    Vector3 anchor = Vector3::zero;
    /// The twist axis in this object's own frame (along the bone).
    Vector3 axis = Vector3::up;
    /// Half-angle of the cone the bone may swing in, and how far it may twist either way, degrees.
    float swingLimit = 40.0f;
    float twistLimit = 20.0f;

    /// Whether the joint is holding its bodies together in the simulation now.
    bool isActive() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletWorld;
    JointProxy* m_proxy = nullptr;
};

} // namespace zorbel
