// BulletWorld's joints: a CharacterJoint becomes a cone-twist constraint once both of its bodies are in the
// world, and loses it the moment either leaves, so Bullet never holds a constraint on a body that is gone.

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace zorbel {

void BulletWorld::AddJoint(CharacterJoint& joint) {
    if (joint.m_proxy) return;
    auto proxy = std::make_unique<JointProxy>(joint);
    joint.m_proxy = proxy.get();
    m_joints.push_back(std::move(proxy));
    m_jointsPending = true;
}

void BulletWorld::RemoveJoint(CharacterJoint& joint) {
    JointProxy* proxy = joint.m_proxy;
    if (!proxy) return;
    ReleaseJoint(*proxy);
    joint.m_proxy = nullptr;
    std::erase_if(m_joints, [proxy](const auto& p) { return p.get() == proxy; });
}

std::size_t BulletWorld::activeJointCount() const {
    return static_cast<std::size_t>(std::count_if(m_joints.begin(), m_joints.end(),
                                                  [](const auto& j) { return j->constraint != nullptr; }));
}

void BulletWorld::ReleaseJoint(JointProxy& joint) {
    if (!joint.constraint) return;
    m_world->removeConstraint(joint.constraint.get());
    // What the joint held still may be resting on it: let go, it falls.
    for (BodyProxy* b : {joint.body, joint.connected})
        if (b) b->body->activate(true);
    joint.constraint.reset();
    joint.body = joint.connected = nullptr;
    m_jointsPending = true; // it comes back when its bodies do
}

void BulletWorld::ReleaseJoints(const BodyProxy& body) {
    for (auto& joint : m_joints)
        if (joint->body == &body || joint->connected == &body) ReleaseJoint(*joint);
}

void BulletWorld::BuildJoints() {
    m_jointsPending = false;
    for (auto& j : m_joints) {
        JointProxy& joint = *j;
        if (joint.constraint) continue;
        CharacterJoint& c = *joint.joint;
        const Rigidbody* own = c.GetComponent<Rigidbody>();
        BodyProxy* body = own ? own->m_proxy : nullptr;
        Rigidbody* other = c.connectedBody.Get();
        BodyProxy* connected = other ? other->m_proxy : nullptr;
        if (!other && joint.hadConnected) continue; // its body was destroyed: never the world instead
        if (!body || (other && !connected) || other == own) {
            m_jointsPending = true; // waits for its bodies
            continue;
        }
        // The joint's frame in the world: at the anchor, its x axis (Bullet's twist axis) along the bone.
        const Transform& t = *c.transform();
        const Vector3 axis =
            t.TransformDirection(c.axis.sqrMagnitude() > 1e-8f ? c.axis.normalized() : Vector3::up);
        btTransform frame(ToBt(Quaternion::FromToRotation(Vector3::right, axis)),
                          ToBt(t.TransformPoint(c.anchor)));
        const btTransform inA = body->body->getWorldTransform().inverse() * frame;
        std::unique_ptr<btConeTwistConstraint> constraint;
        if (connected)
            constraint = std::make_unique<btConeTwistConstraint>(
                *body->body, *connected->body, inA, connected->body->getWorldTransform().inverse() * frame);
        else // the fixed body sits at the world's origin, so the world frame is the joint's own
            constraint = std::make_unique<btConeTwistConstraint>(
                *body->body, btTypedConstraint::getFixedBody(), inA, frame);
        const float swing = std::clamp(c.swingLimit, 0.0f, 180.0f) * Mathf::Deg2Rad;
        const float twist = std::clamp(c.twistLimit, 0.0f, 180.0f) * Mathf::Deg2Rad;
        constraint->setLimit(swing, swing, twist);
        m_world->addConstraint(constraint.get(), true); // the joined bodies do not collide
        body->body->activate(true);
        if (connected) connected->body->activate(true);
        joint.constraint = std::move(constraint);
        joint.body = body;
        joint.connected = connected;
        joint.hadConnected = connected != nullptr;
    }
}

} // namespace zorbel
